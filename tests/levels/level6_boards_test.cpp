// Level 6's tile boards: the pair-swap boards of the picture frame and the small chest, and the
// gear box's button swap board, played through presses on their tiles and buttons.
#include <algorithm>
#include <numeric>

#include "tests/levels/level6_game.h"

namespace {

using level6test::Level6Game;

const std::string kPicture = "place1.apsol5";
const std::string kChest = "panel4.objj.apsol1";
const std::string kGears = "place3.apsol6";

std::string tile(const std::string& board, int i) { return board + ".s" + std::to_string(i); }

// The tiles' frames from tile 1 on.
std::vector<int> frames(Level6Game& g, const std::string& board, int n) {
  std::vector<int> f;
  for (int i = 1; i <= n; ++i) f.push_back(g.frame(tile(board, i)));
  return f;
}

// The board laid out sorted, as a sorted deal would come.
void sortOut(Level6Game& g, const std::string& board, int n) {
  for (int i = 1; i <= n; ++i) g.level().clip(tile(board, i))->gotoAndStop(i);
}

// "zoom8" with all fifteen pieces placed: the picture's board dealt.
void toPicture(Level6Game& g) {
  g.flag("use1") = true;
  g.level().count("kj9") = 15;
  g.go("zoom8");
  g.log();
}

// Item 4's panel with its chest's tiles shown, item 3 examined or not.
void toChest(Level6Game& g, bool mapRead) {
  g.take(3);
  g.take(4);
  if (mapRead) g.level().clip("storagedevice.stobj3.obj3")->gotoAndStop(2);
  g.openPanel(4);
  g.click("panel4.objj.zs1");
  g.log();
}

// The gear box with its board, the letter read or not.
void toGears(Level6Game& g, bool letterRead) {
  g.take(2);
  if (letterRead) g.level().clip("storagedevice.stobj2.obj2")->gotoAndStop(2);
  g.flag("use3") = true;
  g.go("zoom12");
  g.log();
}

TEST(PairSwapBoard, DealsEveryPieceOnceAndStartsWithNoPressWaiting) {
  for (std::uint64_t seed : {1u, 5u, 9u}) {
    Level6Game g(seed);
    toPicture(g);
    std::vector<int> f = frames(g, kPicture, 15);
    std::sort(f.begin(), f.end());
    for (int i = 0; i < 15; ++i) EXPECT_EQ(f[static_cast<std::size_t>(i)], i + 1) << "seed " << seed;
    EXPECT_EQ(g.get("bgClip." + kPicture + ".count"), "false");
  }
}

TEST(PairSwapBoard, TwoPressesExchangeTheTilesAndAThirdStartsANewPair) {
  Level6Game g;
  toPicture(g);
  std::vector<int> before = frames(g, kPicture, 15);
  g.press(tile(kPicture, 2));
  EXPECT_EQ(frames(g, kPicture, 15), before);  // the first of a pair shows nothing
  g.press(tile(kPicture, 7));
  std::vector<int> after = before;
  std::swap(after[1], after[6]);
  EXPECT_EQ(frames(g, kPicture, 15), after);
  g.press(tile(kPicture, 4));
  EXPECT_EQ(g.get("bgClip." + kPicture + ".count"), "true");
  EXPECT_EQ(g.get("bgClip." + kPicture + ".st"), "4");
  EXPECT_EQ(frames(g, kPicture, 15), after);
}

TEST(PairSwapBoard, TheSameTileTwiceEndsThePairWithNothingChanged) {
  Level6Game g;
  toPicture(g);
  std::vector<int> before = frames(g, kPicture, 15);
  g.press(tile(kPicture, 5));
  g.press(tile(kPicture, 5));
  EXPECT_EQ(frames(g, kPicture, 15), before);
  EXPECT_EQ(g.get("bgClip." + kPicture + ".count"), "false");
}

TEST(PairSwapBoard, ASortedDealOpensAtItsFirstPressAndTakesNoMore) {
  Level6Game g;
  toPicture(g);
  sortOut(g, kPicture, 15);
  g.press(tile(kPicture, 9));
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(499);
  EXPECT_FALSE(g.flag("open5"));
  // Solved, the tiles take no press; the advert is not asked again.
  g.press(tile(kPicture, 1));
  g.press(tile(kPicture, 2));
  EXPECT_EQ(g.frame(tile(kPicture, 1)), 1);
  EXPECT_EQ(g.get("bgClip." + kPicture + ".count"), "true");  // the solving press, still waiting
  EXPECT_EQ(g.interstitials(), 0);
  g.wait(1);
  EXPECT_TRUE(g.flag("open5"));
  EXPECT_EQ(g.level().currentLabel(), "zoom7");
}

TEST(PairSwapBoard, LeavingThePictureBeforeItsStepLosesTheSolveAndDealsAgain) {
  Level6Game g;
  toPicture(g);
  sortOut(g, kPicture, 15);
  g.press(tile(kPicture, 1));
  g.wait(200);
  g.back();
  g.wait(400);
  EXPECT_FALSE(g.flag("open5"));
  EXPECT_EQ(g.level().currentLabel(), "zoom7");
  g.click("zss1");
  EXPECT_EQ(g.frame("place1"), 2);
  EXPECT_EQ(g.get("bgClip." + kPicture + ".count"), "false");
  std::vector<int> sorted(15);
  std::iota(sorted.begin(), sorted.end(), 1);
  EXPECT_NE(frames(g, kPicture, 15), sorted);  // a fresh deal (this seed's is not sorted)
}

TEST(PairSwapBoard, TheChestWaitsForTheMapBeforeItOpens) {
  Level6Game g;
  toChest(g, false);
  sortOut(g, kChest, 9);
  g.press(tile(kChest, 3));
  EXPECT_EQ(g.interstitials(), 0);
  // The map read in its own panel; the chest reopened keeps its board, a press waiting.
  g.closePanel(4);
  g.openPanel(3);
  g.click("panel3.objj.zs1");
  g.closePanel(3);
  g.openPanel(4);
  EXPECT_EQ(g.frame("panel4.objj"), 3);
  EXPECT_EQ(g.get("bgClip." + kChest + ".count"), "true");
  // The second press on the waiting tile leaves the board sorted: it opens.
  g.press(tile(kChest, 3));
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(500);
  EXPECT_TRUE(g.flag("fr7"));
  EXPECT_EQ(g.frame("panel4.objj"), 2);
}

TEST(PairSwapBoard, TheChestsStepRunsWithItsPanelClosed) {
  Level6Game g;
  toChest(g, true);
  sortOut(g, kChest, 9);
  g.press(tile(kChest, 1));
  g.click("panel4.close1");
  g.wait(500);
  EXPECT_TRUE(g.flag("fr7"));
  EXPECT_FALSE(g.bar().holdsItsSlot(3));
  EXPECT_EQ(g.bar().slot(1).objectId, 4);  // item 4 moved down into item 3's slot
  EXPECT_EQ(g.frame("panel4.objj"), 2);
}

struct PartnerCase {
  const char* name;
  int selected;
  int button;
  int partner;
};

void PrintTo(const PartnerCase& c, std::ostream* os) { *os << c.name; }

class ButtonPartner : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(ButtonPartner, ExchangesTheSelectedTileWithItsNeighbour) {
  const PartnerCase& c = GetParam();
  Level6Game g;
  toGears(g, false);
  std::vector<int> before = frames(g, kGears, 16);
  g.press(tile(kGears, c.selected));
  g.press(kGears + ".bt" + std::to_string(c.button));
  std::vector<int> after = before;
  std::swap(after[static_cast<std::size_t>(c.selected - 1)], after[static_cast<std::size_t>(c.partner - 1)]);
  EXPECT_EQ(frames(g, kGears, 16), after);
  EXPECT_EQ(g.get("bgClip." + kGears + ".stt"), "0");  // every exchange ends the selection
  EXPECT_FALSE(g.level().node(tile(kGears, c.selected))->glow().has_value());
  EXPECT_EQ(g.frame(kGears + ".bt" + std::to_string(c.button)), 2);  // its press face
  g.run("frames 3");
  EXPECT_EQ(g.frame(kGears + ".bt" + std::to_string(c.button)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Gears, ButtonPartner,
    ::testing::Values(PartnerCase{"RightOfTheFirstTile", 1, 1, 2}, PartnerCase{"LastColumnGoesLeft", 4, 1, 3},
                      PartnerCase{"LastColumnOfTheThirdRow", 12, 1, 11}, PartnerCase{"BelowTheFirstTile", 1, 2, 5},
                      PartnerCase{"BottomRowGoesUp", 13, 2, 9}, PartnerCase{"BottomRightGoesUp", 16, 2, 12},
                      PartnerCase{"BottomRightGoesLeft", 16, 1, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonSwapBoard, AButtonWithNoTileSelectedDoesNothingAtAll) {
  Level6Game g;
  toGears(g, true);
  std::vector<int> before = frames(g, kGears, 16);
  g.press(kGears + ".bt1");
  g.press(kGears + ".bt2");
  EXPECT_EQ(frames(g, kGears, 16), before);
  EXPECT_EQ(g.frame(kGears + ".bt1"), 1);
  EXPECT_EQ(g.frame(kGears + ".bt2"), 1);
}

TEST(ButtonSwapBoard, TheSelectedTileGlowsOverItsNeighboursAndTheSelectionMoves) {
  Level6Game g;
  toGears(g, false);
  g.press(tile(kGears, 6));
  tr::Clip& board = *g.level().clip(kGears).get();
  EXPECT_EQ(board.children().back()->name, "s6");
  EXPECT_TRUE(board.node("s6")->glow().has_value());
  g.press(tile(kGears, 11));
  EXPECT_EQ(g.get("bgClip." + kGears + ".stt"), "11");
  EXPECT_FALSE(board.node("s6")->glow().has_value());
  EXPECT_TRUE(board.node("s11")->glow().has_value());
  // Raised, every tile still takes the presses aimed at it.
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(g.refused("press bgClip." + tile(kGears, i)), "") << i;
}

TEST(ButtonSwapBoard, ASortedBoardOpensOnlyAtAnExchangeThatLeavesItSortedWithTheLetterRead) {
  Level6Game g;
  toGears(g, false);
  sortOut(g, kGears, 16);
  g.press(tile(kGears, 1));  // a tile press tests nothing
  g.press(kGears + ".bt1");
  g.press(tile(kGears, 1));
  g.press(kGears + ".bt1");
  EXPECT_EQ(g.interstitials(), 0);  // sorted again, but the letter is unread
  g.level().clip("storagedevice.stobj2.obj2")->gotoAndStop(2);
  g.press(tile(kGears, 1));
  EXPECT_EQ(g.interstitials(), 0);
  g.press(kGears + ".bt2");
  g.press(tile(kGears, 1));
  g.press(kGears + ".bt2");
  EXPECT_EQ(g.interstitials(), 1);
  // Solved: no tile can be selected, the buttons do nothing.
  g.press(tile(kGears, 2));
  EXPECT_EQ(g.get("bgClip." + kGears + ".stt"), "0");
  g.run("frames 3");  // the last exchange's press face has played
  g.press(kGears + ".bt1");
  EXPECT_EQ(g.frame(kGears + ".bt1"), 1);
  EXPECT_EQ(g.interstitials(), 0);
  g.wait(500);
  EXPECT_TRUE(g.flag("open6"));
  EXPECT_TRUE(g.flag("fr9"));
  EXPECT_FALSE(g.bar().holdsItsSlot(2));
  EXPECT_EQ(g.level().currentLabel(), "zoom7");
}

TEST(ButtonSwapBoard, LeavingTheGearBoxBeforeItsStepLosesTheSolve) {
  Level6Game g;
  toGears(g, true);
  sortOut(g, kGears, 16);
  g.press(tile(kGears, 2));
  g.press(kGears + ".bt1");
  g.press(tile(kGears, 2));
  g.press(kGears + ".bt1");
  EXPECT_EQ(g.interstitials(), 1);
  g.back();
  g.wait(600);
  EXPECT_FALSE(g.flag("open6"));
  EXPECT_TRUE(g.bar().holdsItsSlot(2));
  g.click("zss2");
  EXPECT_EQ(g.get("bgClip." + kGears + ".stt"), "0");
}

}  // namespace
