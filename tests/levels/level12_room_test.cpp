// Level 12's rules and the end of the game: the placement grid's fills, place28 entered again,
// item 6 used both ways, the rules that name their view, the end window after the door, and the
// faults mended (a time of 0, the hit areas' scan, the clock cleared again).
#include "tests/levels/level12_game.h"

namespace {

using level12test::Level12Game;

std::string n(const char* prefix, int k) { return prefix + std::to_string(k); }

// Item 5's panel open on its grid, the sixteen pieces in the bar.
class Level12Grid : public ::testing::Test {
 protected:
  void SetUp() override {
    g.flag("open2") = true;
    g.press("hit3");
    g.press("place19.cu.thing5");
    g.back();
    g.gridPieces();
    g.open(5);
    g.click("panel5.objj.zs1");
    ASSERT_EQ(g.frameOf("panel5.objj"), "3");
    g.log();
  }
  std::string cell(int c) { return g.frameOf(n("panel5.objj.ss.s", c)); }
  std::string iconCell(int c) { return g.frameOf(n("storagedevice.stobj5.obj5.ss.s", c)); }
  void fill(int item, int cell) { g.use(item, n("panel5.objj.hitstobj", cell + 1)); }
  Level12Game g;
};

struct StarCase {
  const char* name;
  int first, second;  // the items put on cells 5 and 12
};

class GridStars : public Level12Grid, public ::testing::WithParamInterface<StarCase> {};

TEST_P(GridStars, EitherStarPieceFitsEitherStarCellAndAFilledCellRefusesTheOther) {
  const StarCase& c = GetParam();
  fill(c.first, 5);
  EXPECT_EQ(cell(5), "2");
  EXPECT_EQ(iconCell(5), "2");
  EXPECT_FALSE(g.inBar(c.first));
  fill(c.second, 5);  // filled already: refused, the piece stays
  EXPECT_TRUE(g.inBar(c.second));
  EXPECT_TRUE(g.shown(n("storagedevice.stobj", c.second)));
  fill(c.second, 12);
  EXPECT_EQ(cell(12), "2");
  EXPECT_EQ(iconCell(12), "2");
  EXPECT_FALSE(g.inBar(c.second));
}

INSTANTIATE_TEST_SUITE_P(Level12, GridStars,
                         ::testing::Values(StarCase{"Item24First", 24, 36}, StarCase{"Item36First", 36, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level12Grid, APieceOnAnotherCellIsRefused) {
  fill(22, 2);
  EXPECT_EQ(cell(2), "1");
  EXPECT_FALSE(g.flag("use3"));
  EXPECT_TRUE(g.inBar(22));
  EXPECT_FALSE(g.level().dummy);  // the selection dropped all the same
}

TEST_F(Level12Grid, TheSixteenthPieceAsksAtOnceAndTheBoxOpens300MsLaterAlsoWithThePanelClosed) {
  const int pieces[] = {22, 31, 33, 37, 24, 25, 34, 35, 23, 27, 32, 36, 26, 29, 28};
  for (int c = 0; c < 15; ++c) fill(pieces[c], c + 1);
  EXPECT_EQ(g.interstitials(), 0);
  fill(30, 16);
  EXPECT_EQ(g.interstitials(), 1);
  g.click("panel5.close");
  g.wait(300);
  EXPECT_EQ(g.frameOf("panel5.objj"), "2");
  EXPECT_EQ(g.frameOf("storagedevice.stobj5.obj5"), "2");
  g.wait(200);
  g.open(5);
  g.press("panel5.objj.thing8");
  g.press("panel5.objj.thing10");
  g.close(5);
  // Given back, its icon showing only the plugs still inside.
  EXPECT_TRUE(g.shown("storagedevice.stobj5"));
  EXPECT_FALSE(g.shown("storagedevice.stobj5.obj5.thing8"));
  EXPECT_TRUE(g.shown("storagedevice.stobj5.obj5.thing9"));
  EXPECT_FALSE(g.shown("storagedevice.stobj5.obj5.thing10"));
  g.open(5);
  g.press("panel5.objj.thing9");
  g.press("panel5.objj.thing11");
  g.close(5);
  EXPECT_FALSE(g.inBar(5));
  EXPECT_TRUE(g.flag("fr4"));
}

// place28 entered again: the faces placed so far, all six hot spots, a filled cell taking more.
TEST(Level12Board, Place28EnteredAgainShowsItsFacesAndAFilledCellTakesAnotherPiece) {
  Level12Game g;
  g.flag("use19") = true;
  g.press("hit3");
  for (int k = 16; k <= 21; ++k) g.press(n("place19.cup1.thing", k));
  g.back();
  g.press("hit4");
  g.click("zss1");
  for (int k = 0; k < 3; ++k) g.use(16 + k, n("place28.hitstobj", 28 + k));
  EXPECT_FALSE(g.shown("place28.hitstobj28"));
  g.back();
  g.click("zss1");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.frameOf(n("place28.puz.s", k)), std::to_string(k + 1)) << k;
  EXPECT_EQ(g.frameOf("place28.puz.s4"), "1");
  for (int k = 7; k <= 12; ++k) EXPECT_EQ(g.frameOf(n("place28.puz.s", k)), std::to_string(k - 5)) << k;
  for (int k = 28; k <= 33; ++k) EXPECT_TRUE(g.shown(n("place28.hitstobj", k))) << k;
  g.use(19, "place28.hitstobj28");  // onto the sun
  EXPECT_EQ(g.frameOf("place28.puz.s1"), "5");
  EXPECT_EQ(g.count("pyvar1"), 5);
  EXPECT_EQ(g.count("mcc"), 4);
  g.use(20, "place28.hitstobj32");
  g.log();
  g.use(21, "place28.hitstobj33");
  EXPECT_EQ(g.count("mcc"), 6);
  EXPECT_EQ(g.frameOf("place28"), "2");  // the board at once, one cell never filled
  EXPECT_EQ(g.interstitials(), 1);
}

// Item 6 serves hot spot 1 in item 2's panel and hot spot 27 in the strongbox, in either order.
struct ItemSixCase {
  const char* name;
  bool strongboxFirst;
};

class ItemSix : public ::testing::TestWithParam<ItemSixCase> {};

TEST_P(ItemSix, StaysInTheBarAfterItsFirstUseAndLeavesAtTheSecond) {
  Level12Game g;
  g.give(2);
  g.give(6);
  for (int k = 23; k <= 26; ++k) g.flag(n("use", k)) = true;
  auto strongbox = [&] {
    g.press("hit15");
    g.click("place27.zs1");
    g.click("place27.zs1");
    g.use(6, "place27.hitstobj27");
    EXPECT_TRUE(g.flag("use27"));
    g.back();
  };
  auto radio = [&] {
    g.open(2);
    g.use(6, "panel2.hitstobj1");
    EXPECT_TRUE(g.flag("use1"));
    EXPECT_FALSE(g.shown("panel2.hitstobj1"));
    g.close(2);
  };
  if (GetParam().strongboxFirst)
    strongbox();
  else
    radio();
  EXPECT_TRUE(g.inBar(6));
  EXPECT_TRUE(g.shown("storagedevice.stobj6"));
  EXPECT_FALSE(g.level().dummy);
  if (GetParam().strongboxFirst)
    radio();
  else
    strongbox();
  EXPECT_FALSE(g.inBar(6));
  EXPECT_FALSE(g.shown("storagedevice.stobj6"));
}

INSTANTIATE_TEST_SUITE_P(Level12, ItemSix,
                         ::testing::Values(ItemSixCase{"StrongboxFirst", true}, ItemSixCase{"RadioFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rules that name a view act only there, though both copies of the cabinet arm both hot spots.
struct ViewRuleCase {
  const char* name;
  int item;
  const char* hit;  // the room's hit area of the wrong view (none: the room view itself)
  const char* spot;
  const char* used;
};

class ViewRules : public ::testing::TestWithParam<ViewRuleCase> {};

TEST_P(ViewRules, DoNothingInTheOtherView) {
  const ViewRuleCase& c = GetParam();
  Level12Game g;
  g.give(c.item);
  if (c.hit) g.press(c.hit);
  EXPECT_TRUE(g.shown(c.spot));
  g.use(c.item, c.spot);
  EXPECT_FALSE(g.flag(c.used));
  EXPECT_TRUE(g.inBar(c.item));
  EXPECT_TRUE(g.shown(c.spot));
  EXPECT_FALSE(g.level().dummy);
}

INSTANTIATE_TEST_SUITE_P(
    Level12, ViewRules,
    ::testing::Values(ViewRuleCase{"CrankInTheRightCabinet", 12, "hit5", "place20.hitstobj19", "use19"},
                      ViewRuleCase{"BrassKeyInTheLeftCabinet", 14, "hit3", "place19.hitstobj20", "use20"},
                      ViewRuleCase{"DoorKeyOnTheRoomViewsDoor", 15, nullptr, "place22.hitstobj22", "use22"}),
    [](const auto& info) { return std::string(info.param.name); });

// The end: the room view is live 10 ms after its entry; a hit area within the 300 ms cancels the
// end, and the next entry scores again.
TEST(Level12End, AHitAreaWithin300MsOfTheScoreCancelsTheEndAndTheNextEntryScoresAgain) {
  Level12Game g;
  g.wait(3000);
  g.flag("use22") = true;
  g.press("hit1");
  g.back();
  EXPECT_EQ(g.frameOf("place22"), "25");
  EXPECT_FALSE(g.shell().clockRunning(12));
  std::string score = g.get("gameScore12");
  EXPECT_EQ(score, std::to_string(static_cast<int>(50000.0 / 3 * 100)));
  g.wait(10);
  EXPECT_FALSE(g.shown("panel_stop_mc"));
  g.wait(280);
  g.press("hit1");
  g.wait(2000);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.back();
  EXPECT_EQ(g.get("gameScore12"), score);  // the same time: the clock is stopped
  g.wait(300);
  g.press("hit2");  // after the end routine: the close-up opens, the totals page still follows
  EXPECT_EQ(g.label(), "zoom3");
  g.wait(499);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "scorepage");
}

TEST(Level12End, AnEndWithinTheFirstSecondScoresNothing) {
  Level12Game g;
  g.flag("use22") = true;
  g.press("hit1");
  g.back();
  EXPECT_EQ(g.get("timeCount12"), "0");
  EXPECT_EQ(g.get("gameScore12"), "0");
  g.wait(800);
  EXPECT_EQ(g.get("root.label"), "scorepage");
  EXPECT_EQ(g.get("totaltime_mc.text"), "00:00");
  EXPECT_EQ(g.get("totalscore_mc.text"), "0");
}

TEST(Level12End, ClearingLevel12sClockAgainLeavesAnotherClockRunning) {
  Level12Game g;
  g.flag("use22") = true;
  g.press("hit1");
  g.back();
  g.wait(300);
  g.shell().startLevelClock(5);
  g.level().tweeningFunc();  // a later end clears tId12 once more
  g.shell().scoreFunc(12);
  EXPECT_TRUE(g.shell().clockRunning(5));
  g.wait(1000);
  EXPECT_TRUE(g.shell().clockRunning(5));
}

// The hit areas' numbers are read from their names; anything else leads nowhere.
TEST(Level12Views, AHitAreaNameWithoutANumberOfTheTableLeadsNowhere) {
  Level12Game g;
  for (const char* name : {"hit", "hit0", "hit17", "hit30", "hitx", "hit-1", "hit99999999999"}) {
    tr::Node spot;
    spot.name = name;
    tr::Event e{.type = tr::Ev::Press, .target = &spot, .currentTarget = &spot};
    g.level().hitfun(e);
    EXPECT_EQ(g.label(), "bg1") << name;
  }
  g.press("hit16");
  EXPECT_EQ(g.label(), "zoom24");
}

TEST(Level12Views, BackLeadsFromEachSubViewToItsHolderAndElsewhereToTheRoom) {
  Level12Game g;
  const std::vector<std::pair<const char*, const char*>> subViews{
      {"hit4", "zoom6"}, {"hit9", "zoom12"}, {"hit15", "zoom22"}};
  for (const auto& [hit, holder] : subViews) {
    g.press(hit);
    g.click("zss1");
    g.back();
    EXPECT_EQ(g.label(), holder);
    g.back();
    EXPECT_EQ(g.label(), "bg1");
  }
  // A second entry of the room view starts no second clock and leaves the bar as it was.
  g.give(13);
  g.wait(1000);
  std::string seconds = g.get("timeCount12");
  g.press("hit6");
  g.back();
  g.wait(10);
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "13");
  g.wait(990);
  EXPECT_EQ(std::stoi(g.get("timeCount12")), std::stoi(seconds) + 1);
}

TEST(Level12Views, TheFourthSocketTakesTheLevelToTheStrongbox300MsLaterWhereverThePlayerIs) {
  Level12Game g;
  for (int item : {10, 8, 9}) g.give(item);
  g.give(11);
  g.press("hit15");
  g.click("zss1");
  g.use(10, "place23.hitstobj23");
  g.use(8, "place23.hitstobj24");
  g.use(9, "place23.hitstobj25");
  g.log();
  g.use(11, "place23.hitstobj26");
  EXPECT_EQ(g.interstitials(), 1);
  g.back();
  g.back();
  g.press("hit6");
  g.wait(300);
  EXPECT_EQ(g.label(), "zoom22");
  EXPECT_FALSE(g.shown("zss1"));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.frameOf(n("place27.box.s", k)), "2") << k;
}

}  // namespace
