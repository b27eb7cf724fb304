// Level 9's room: its two halves, the tile board, the five sockets, the pair in item 11's panel,
// and the steps lost or kept around its panels.
#include "tests/levels/level9_game.h"

namespace {

using level9test::Level9Game;

// Gives a test item n by direct calls instead of presses, so a case can start in the middle of the
// level. Positions in the bar follow the order of these calls.
void take(Level9Game& g, int n) {
  g.flag("th" + std::to_string(n)) = true;
  g.level().addstorage(n);
  g.level().move_inv();
}

// Clicking room1 leads to the second half and room2 back to the first, so second has to agree with
// the last entry of clicks; an empty list means the first half.
struct HalfCase {
  const char* name;
  std::vector<int> clicks;  // room1 / room2 clicked in turn, each slide let finish
  bool leaveAndReturn;
  bool second;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.name; }

class Level9Halves : public ::testing::TestWithParam<HalfCase> {};

TEST_P(Level9Halves, TheHalfChosenLastIsShownWithItsSevenHitAreas) {
  const auto& c = GetParam();
  Level9Game g;
  for (int b : c.clicks) g.half(b);
  if (c.leaveAndReturn) {
    g.press(c.second ? "hit8" : "hit1");
    g.press("back_btn");
  }
  EXPECT_EQ(g.flag("myvar"), c.second);
  EXPECT_EQ(g.at("bgg.y"), c.second ? "640.95" : "-15.05");
  EXPECT_EQ(g.at("room1.visible"), c.second ? "false" : "true");
  EXPECT_EQ(g.at("room2.visible"), c.second ? "true" : "false");
  // Areas 1 to 7 belong to the first half and 8 to 14 to the second. For k = 8, k > 7 is true, so
  // the area is expected visible just when second is true; for k = 7 it is the reverse.
  for (int k = 1; k <= 14; ++k)
    EXPECT_EQ(g.at("hit" + std::to_string(k) + ".visible"), (k > 7) == c.second ? "true" : "false") << k;
  // Visibility alone is not enough: an area of the other half must also turn a press away, which
  // shows as a non-empty answer.
  EXPECT_NE(g.refused(c.second ? "press bgClip.hit1" : "press bgClip.hit8"), "");
}

INSTANTIATE_TEST_SUITE_P(Level9, Level9Halves,
                         ::testing::Values(HalfCase{"first_at_start", {}, false, false},
                                           HalfCase{"second_after_room1", {1}, false, true},
                                           HalfCase{"second_again_after_a_close_up", {1}, true, true},
                                           HalfCase{"first_after_room2", {1, 2}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses click rather than half(), which would wait out the slide. The checks at 900 and 1100 ms
// bracket the moment the cover goes.
TEST(Level9Halves, TheSlideCoversTheRoomForASecondAndArmsTheNewHalfAtOnce) {
  Level9Game g;
  g.click("room1");
  EXPECT_EQ(g.at("stop_mc.visible"), "true");
  EXPECT_EQ(g.at("hit8.visible"), "true");
  EXPECT_EQ(g.at("hit1.visible"), "false");
  g.wait(900);
  EXPECT_EQ(g.at("stop_mc.visible"), "true");
  g.wait(200);
  EXPECT_EQ(g.at("stop_mc.visible"), "false");
}

// The board in the cabinet at "zoom13", its deal replaced by one a test chooses.
class Board : public Level9Game {
 public:
  // Flag use2 is set before the view opens, so the board is reached without item 8, which the
  // walkthrough spends on hitstobj2.
  Board() {
    flag("use2") = true;
    level().goView("zoom12");
    click("ccc6");
  }
  // Entry i - 1 is the frame of tile s<i>, and the board is in order when tile i shows frame i.
  // The list needs nine entries, as the index is not checked.
  void deal(const std::vector<int>& frames) {
    for (int i = 1; i <= 9; ++i)
      level().clip("sww.puz.s" + std::to_string(i))->gotoAndStop(frames[static_cast<std::size_t>(i - 1)]);
  }
  int tile(int i) { return std::stoi(at("sww.puz.s" + std::to_string(i) + ".frame")); }
};

// A single press, with nothing swapped, gets the order checked. The advert is asked for at once,
// while open4 and the return to zoom12 come 300 ms later; waiting 299 and then 1 pins that delay.
TEST(Level9Board, ASortedDealIsSolvedByAnyPress) {
  Board g;
  g.deal({1, 2, 3, 4, 5, 6, 7, 8, 9});
  g.log();
  g.press("sww.puz.s5");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(299);
  EXPECT_FALSE(g.flag("open4"));
  g.wait(1);
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_EQ(g.at("label"), "zoom12");
  EXPECT_EQ(g.at("sww.frame"), "3");
}

TEST(Level9Board, APairSwapsExactlyItsTwoTilesAndTheSameTileTwiceChangesNothing) {
  Board g;
  // Two pairs are out of place, 1 with 2 and 8 with 9, so the first swap leaves the board unsolved
  // and the second completes it.
  g.deal({2, 1, 3, 4, 5, 6, 7, 9, 8});
  g.press("sww.puz.s3");
  g.press("sww.puz.s3");
  EXPECT_EQ(g.tile(3), 3);
  // The repeated press has dropped the pending choice, so s1 below starts a new pair instead of
  // swapping with s3.
  EXPECT_EQ(g.at("sww.puz.count"), "false");
  g.press("sww.puz.s1");
  g.press("sww.puz.s2");
  EXPECT_EQ(g.tile(1), 1);
  EXPECT_EQ(g.tile(2), 2);
  EXPECT_FALSE(g.flag("open4"));
  g.press("sww.puz.s9");
  g.press("sww.puz.s8");
  g.press("back_btn");  // left within the board's 300 ms
  g.wait(300);
  EXPECT_FALSE(g.flag("open4"));
  EXPECT_EQ(g.at("label"), "zoom12");
}

struct SocketCase {
  const char* name;
  int item;
  int spot;
  bool fits;
};

void PrintTo(const SocketCase& c, std::ostream* os) { *os << c.name; }

class Level9Sockets : public ::testing::TestWithParam<SocketCase> {};

TEST_P(Level9Sockets, EachTakesOnlyItsItems) {
  const auto& c = GetParam();
  Level9Game g;
  take(g, c.item);
  g.level().goView("zoom25");
  g.use(c.item, "hitstobj" + std::to_string(c.spot));
  EXPECT_EQ(g.flag("use" + std::to_string(c.spot)), c.fits);
  // Spots 4 to 8 show their stones in clips s1 to s5, hence the offset: spot 4 checks s1 and spot
  // 8 checks s5.
  EXPECT_EQ(g.at("s" + std::to_string(c.spot - 3) + ".alpha"), c.fits ? "1" : "0");
  // The single item held sits at pos1, where free reads 1 while the item is still there and 0 once
  // a socket has taken it.
  EXPECT_EQ(g.at("storagedevice.pos1.free"), c.fits ? "0" : "1");
}

// Each refused row offers an item to a socket that another row fills with a different one.
INSTANTIATE_TEST_SUITE_P(Level9, Level9Sockets,
                         ::testing::Values(SocketCase{"red_stone_in_the_red_socket", 3, 4, true},
                                           SocketCase{"white_stone_in_the_second", 6, 5, true},
                                           SocketCase{"white_pebble_in_the_fourth", 10, 7, true},
                                           SocketCase{"green_stone_in_the_third", 5, 6, true},
                                           SocketCase{"blue_stone_in_the_fifth", 4, 8, true},
                                           SocketCase{"red_stone_in_the_fifth", 3, 8, false},
                                           SocketCase{"white_stone_in_the_third", 6, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level9Sockets, OnlyTheCheckAfterTheFifthMovesTheLevel) {
  Level9Game g;
  for (int n : {3, 4, 5, 6, 10}) take(g, n);
  g.level().goView("zoom25");
  g.use(3, "hitstobj4");
  g.use(6, "hitstobj5");
  g.use(5, "hitstobj6");
  g.use(10, "hitstobj7");
  // Long enough for a check started by the fourth stone to have acted, so the unchanged view shows
  // that four are not enough.
  g.wait(300);
  EXPECT_EQ(g.at("label"), "zoom25");
  g.use(4, "hitstobj8");
  g.press("back_btn");  // the level's own check acts wherever the player is
  g.wait(300);
  EXPECT_EQ(g.at("label"), "zoom15");
  EXPECT_EQ(g.at("man1.frame"), "2");
  EXPECT_EQ(g.at("ccc10.visible"), "false");
}

TEST(Level9Panels, BothGearsOnOneHotSpotMoveTheBoxOnAndTheCloseRecordsIt) {
  Level9Game g;
  for (int n : {11, 14, 15}) take(g, n);
  g.open(11);
  g.click("panel11.obj11.sps");
  g.click("panel11.obj11.sps1");
  g.use(15, "panel11.obj11.hitstobj14");
  EXPECT_EQ(g.at("panel11.obj11.s2.alpha"), "1");
  // The spot has to stay visible after the first gear, because item 14 goes onto the same one
  // next.
  EXPECT_EQ(g.at("panel11.obj11.hitstobj14.visible"), "true");
  g.use(14, "panel11.obj11.hitstobj14");
  g.wait(300);
  EXPECT_EQ(g.at("panel11.obj11.frame"), "4");
  // The box is already at frame 4, but gap9 and the frame of the bar's icon follow only when the
  // panel closes.
  EXPECT_FALSE(g.flag("gap9"));
  g.close(11);
  EXPECT_TRUE(g.flag("gap9"));
  EXPECT_EQ(g.at("storagedevice.stobj11.frame"), "4");
  EXPECT_EQ(g.at("storagedevice.stobj11.visible"), "true");
}

// The lock's step drops item 1 while item 1's panel is open: the close keeps it out.
TEST(Level9Panels, AnItemDroppedWhileItsPanelIsOpenStaysOut) {
  Level9Game g;
  take(g, 1);
  take(g, 5);
  g.flag("gap1") = true;
  g.level().goView("zoom19");
  g.click("ccc7");
  // Presses s1 once, s2 not at all, s3 twice and s4 three times; the lock's step is still pending
  // when this returns.
  g.turn("shw2", {1, 0, 2, 3});
  // A bare press, since open() would first wait 500 ms. The lock's step then falls within the next
  // 100 ms, with the panel already opening, and the later 400 ms completes the usual wait.
  g.press("storagedevice.stobj1");
  g.wait(100);
  EXPECT_TRUE(g.flag("fr2"));
  EXPECT_EQ(g.at("label"), "zoom19");
  g.wait(400);
  g.close(1);
  EXPECT_EQ(g.at("storagedevice.stobj1.visible"), "false");
  // Item 5, taken second, has moved up into the first position, so the close has not put item 1
  // back there.
  EXPECT_EQ(g.at("storagedevice.pos1.objectId"), "5");
}

}  // namespace
