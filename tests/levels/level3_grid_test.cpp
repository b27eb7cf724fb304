// The colour-bar grid: the bars' geometry, which lengths join a colour group, and the grid as it
// stands in level 3's view "zoom13" (group steps, adverts, the reset and the success step).
#include <functional>

#include "levels/puzzles/ColourBarGrid.h"
#include "tests/levels/room_game.h"

namespace {

using puzzles::BarLengths;

const std::array<std::array<int, 4>, 4> kGroups = {{{5, 10, 13, 21}, {2, 11, 18, 22}, {6, 9, 14, 19}, {3, 8, 16, 23}}};

// Grows the bars one cell at a time, as presses do; false when a cell was taken on the way.
bool grow(BarLengths& l, const std::array<int, 4>& bars, const std::array<int, 4>& lengths) {
  for (std::size_t i = 0; i < 4; ++i)
    for (int k = 0; k < lengths[i]; ++k) {
      if (!l.canGrow(bars[i])) return false;
      ++l[bars[i]];
    }
  return true;
}

// Every combination of lengths that the grid can reach and accepts, per group: 9, 14, 9 and 10.
TEST(ColourGroups, AcceptTheirCountOfReachableLengthCombinations) {
  const int expected[] = {9, 14, 9, 10};
  for (std::size_t g = 0; g < 4; ++g) {
    int accepted = 0;
    for (int a = 1; a <= 6; ++a)
      for (int b = 1; b <= 6; ++b)
        for (int c = 1; c <= 6; ++c)
          for (int d = 1; d <= 6; ++d) {
            BarLengths l;
            if (grow(l, kGroups[g], {a, b, c, d}) && l.joined(kGroups[g])) ++accepted;
          }
    EXPECT_EQ(accepted, expected[g]) << "group " << g + 1;
  }
}

struct JoinCase {
  const char* name;
  std::array<int, 4> lengths;  // group 1: g5, g10, g13, g21
  bool joined;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class GroupOne : public ::testing::TestWithParam<JoinCase> {};

TEST_P(GroupOne, IsJoinedOnlyAsOneEdgeConnectedShape) {
  BarLengths l;
  ASSERT_TRUE(grow(l, kGroups[0], GetParam().lengths));
  EXPECT_EQ(l.joined(kGroups[0]), GetParam().joined);
}

INSTANTIATE_TEST_SUITE_P(Grid, GroupOne,
                         ::testing::Values(JoinCase{"rowAcrossTouchesAll", {6, 1, 1, 4}, true},
                                           // g13's cell (6, 6) meets g5's (5, 5) at a corner only
                                           JoinCase{"cornerOnly", {5, 1, 1, 4}, false},
                                           // one shape, but g10 is empty
                                           JoinCase{"oneBarEmpty", {4, 0, 3, 4}, false},
                                           JoinCase{"fromTheCard", {3, 1, 2, 5}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each bar's first cell lies at its edge of the grid; g1's first cell is g24's.
TEST(Bars, BlockEachOtherAtACellTheyShare) {
  EXPECT_EQ(puzzles::barCell(1, 1), (std::pair{1, 1}));
  EXPECT_EQ(puzzles::barCell(24, 1), (std::pair{1, 1}));
  EXPECT_EQ(puzzles::barCell(7, 1), (std::pair{6, 1}));
  EXPECT_EQ(puzzles::barCell(13, 6), (std::pair{6, 1}));
  for (auto [grown, blocked] : {std::pair{24, 1}, std::pair{1, 24}}) {
    BarLengths l;
    l[grown] = 1;
    EXPECT_FALSE(l.canGrow(blocked)) << "g" << grown << " blocks g" << blocked;
  }
  BarLengths full;
  full[3] = 6;
  EXPECT_FALSE(full.canGrow(3));  // a full bar stays full
  EXPECT_FALSE(full.canGrow(16));
}

// The grid in its view.
struct Game3 : roomtest::RoomGame {
  Game3() : RoomGame(1, 3) {
    go("zoom13");
    wait(100);
    log();
  }
  void bars(const std::array<int, 4>& which, const std::array<int, 4>& lengths) {
    for (std::size_t i = 0; i < 4; ++i)
      for (int k = 0; k < lengths[i]; ++k) run("press bgClip.color.g" + std::to_string(which[i]));
  }
  std::string barSays(int n, const std::string& what) { return get("bgClip.color.g" + std::to_string(n) + "." + what); }
};

TEST(Grid, TakesNoPressInItsFirst100Ms) {
  Game3 g;
  g.go("bg1");
  g.go("zoom13");
  g.wait(99);
  g.run("press bgClip.color.g5");
  EXPECT_EQ(g.barSays(5, "frame"), "1");
  g.wait(1);
  g.run("press bgClip.color.g5");
  EXPECT_EQ(g.barSays(5, "frame"), "2");
}

struct GroupCase {
  int group;
  std::array<int, 4> lengths;
  int adverts;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << "group " << c.group; }

class GridGroup : public ::testing::TestWithParam<GroupCase> {};

// The joining press sets tN at once; 400 ms later the four bars are empty and glowing, and the
// steps of groups 2 to 4 ask for an interstitial. A press on another bar while the group still
// stands joined steps it once more.
TEST_P(GridGroup, JoinsEmptiesAndGlows) {
  const GroupCase& c = GetParam();
  const auto& bars = kGroups[static_cast<std::size_t>(c.group - 1)];
  Game3 g;
  g.bars(bars, c.lengths);
  EXPECT_EQ(g.get("bgClip.color.t" + std::to_string(c.group)), "true");
  g.wait(399);
  EXPECT_EQ(g.barSays(bars[3], "frame"), std::to_string(c.lengths[3] + 1));
  g.run("press bgClip.color.g7");  // a blocking bar
  g.wait(1);
  for (int b : bars) {
    EXPECT_EQ(g.barSays(b, "frame"), "1");
    EXPECT_NE(g.barSays(b, "glow"), "none");
  }
  EXPECT_EQ(g.interstitials(), c.adverts);
  g.wait(400);
  EXPECT_EQ(g.interstitials(), c.adverts);  // the second step
  EXPECT_FALSE(g.flag("ts1"));
}

INSTANTIATE_TEST_SUITE_P(Level3, GridGroup,
                         ::testing::Values(GroupCase{1, {3, 1, 2, 5}, 0}, GroupCase{2, {2, 5, 3, 2}, 1},
                                           GroupCase{3, {1, 1, 6, 4}, 1}, GroupCase{4, {1, 1, 4, 5}, 1}),
                         [](const auto& info) { return "group" + std::to_string(info.param.group); });

// The reset empties the bars but keeps the groups joined and glowing; the fourth group then leads
// to the success step 800 ms after its press: ts1, item 7 dropped, the colour box's view.
TEST(Grid, ResetKeepsJoinedGroupsAndTheLastGroupSolvesIt) {
  Game3 g;
  g.take(7);
  g.take(17);
  g.bars(kGroups[0], {3, 1, 2, 5});
  g.wait(400);
  g.run("press bgClip.color.g1");  // a blocking bar
  g.run("press bgClip.color.btn");
  EXPECT_EQ(g.barSays(1, "frame"), "1");
  EXPECT_EQ(g.get("bgClip.color.t1"), "true");
  EXPECT_NE(g.barSays(5, "glow"), "none");
  g.bars(kGroups[1], {2, 5, 3, 2});
  g.wait(400);
  g.bars(kGroups[2], {1, 1, 6, 4});
  g.wait(400);
  g.bars(kGroups[3], {1, 1, 4, 5});
  g.wait(799);
  EXPECT_FALSE(g.flag("ts1"));
  EXPECT_EQ(g.get("bgClip.label"), "zoom13");
  g.wait(1);
  EXPECT_TRUE(g.flag("ts1"));
  EXPECT_EQ(g.get("bgClip.label"), "zoom14");
  EXPECT_EQ(g.get("bgClip.colorpuz.frame"), "2");
  EXPECT_FALSE(g.bar().occupied(2));
  EXPECT_EQ(g.bar().item(17).refid, 1);
  // Entered again, the grid is empty with no group joined.
  g.go("zoom13");
  EXPECT_EQ(g.get("bgClip.color.t1"), "false");
  EXPECT_EQ(g.barSays(5, "glow"), "none");
}

// The success step falls due after the player has left the grid: it still drops item 7 and
// shows the colour box's view.
TEST(Grid, SuccessStepRunsAfterTheViewWasLeft) {
  Game3 g;
  g.take(7);
  for (std::size_t n = 0; n < 4; ++n) {
    const std::array<std::array<int, 4>, 4> lengths = {{{3, 1, 2, 5}, {2, 5, 3, 2}, {1, 1, 6, 4}, {1, 1, 4, 5}}};
    g.bars(kGroups[n], lengths[n]);
    if (n < 3) g.wait(400);
  }
  g.run("press bgClip.back_btn");
  g.wait(800);
  EXPECT_TRUE(g.flag("ts1"));
  EXPECT_TRUE(g.flag("fr14"));
  EXPECT_FALSE(g.bar().occupied(1));
  EXPECT_EQ(g.get("bgClip.label"), "zoom14");
}

}  // namespace
