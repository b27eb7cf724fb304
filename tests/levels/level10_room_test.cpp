// Level 10's room on the late generation: back targets, panels and their drops, the reusable
// item 10, the socket box, and numbers out of range.
#include "tests/levels/level10_game.h"

namespace {

using level10test::Level10Game;

// Item N put into the bar as taking its thing does.
void take(Level10Game& g, int n) {
  g.flag("th" + std::to_string(n)) = true;
  g.level().addstorage(n);
  g.level().move_inv();
}

struct BackCase {
  const char* name;
  std::vector<std::string> road;  // views entered in turn
  std::vector<std::string> backs;  // where each back press lands
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class Level10Back : public ::testing::TestWithParam<BackCase> {};

TEST_P(Level10Back, EachViewGoesBackToItsTarget) {
  Level10Game g;
  for (const auto& v : GetParam().road) g.level().goView(v);
  for (const auto& b : GetParam().backs) {
    g.press("back_btn");
    EXPECT_EQ(g.get("bgClip.label"), b);
  }
  EXPECT_EQ(g.shown("back_btn"), GetParam().backs.back() != "bg1");
}

INSTANTIATE_TEST_SUITE_P(Level10, Level10Back,
                         ::testing::Values(BackCase{"table_lock_to_tables_to_room", {"zoom6", "zoom7"}, {"zoom6", "bg1"}},
                                           BackCase{"clockwork_to_room", {"zoom3", "zoom13"}, {"bg1"}},
                                           BackCase{"locker_to_room", {"zoom3", "zoom4"}, {"bg1"}},
                                           BackCase{"unreached_view_to_room", {"zoom9"}, {"bg1"}},
                                           BackCase{"socket_box_to_tables", {"zoom6", "zoom12"}, {"zoom6", "bg1"}}),
                         [](const auto& info) { return std::string(info.param.name); });


TEST(Level10Panels, AClosedPanelDropsItsItemOnceWhateverItsOpenings) {
  Level10Game g;
  take(g, 5);
  for (int k = 0; k < 3; ++k) {
    g.open(5);
    g.close(5);
    EXPECT_TRUE(g.shown("storagedevice.stobj5"));
  }
  g.open(5);
  g.flag("gap15") = true;
  g.flag("th7") = true;
  take(g, 6);
  g.close(5);  // four close handlers run; the guard keeps the drop single
  EXPECT_TRUE(g.flag("a5"));
  EXPECT_FALSE(g.shown("storagedevice.stobj5"));
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "6");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.free"), "0");
  EXPECT_EQ(g.frameOf("storagedevice.stobj5"), "8");
}

struct StageCase {
  const char* name;
  int item;
  std::vector<std::string> flags;
  std::string content, icon;
  bool kept;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class Level10PanelStages : public ::testing::TestWithParam<StageCase> {};

TEST_P(Level10PanelStages, TheCloseShowsTheLastStageReached) {
  const auto& c = GetParam();
  Level10Game g;
  take(g, c.item);
  g.open(c.item);
  for (const auto& f : c.flags) g.flag(f) = true;
  g.close(c.item);
  std::string n = std::to_string(c.item);
  EXPECT_EQ(g.frameOf("panel" + n + ".obj" + n), c.content);
  EXPECT_EQ(g.frameOf("storagedevice.stobj" + n), c.icon);
  EXPECT_EQ(g.shown("storagedevice.stobj" + n), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Level10, Level10PanelStages,
    ::testing::Values(StageCase{"music_box_at_its_card", 3, {"gap9", "gap10", "gap11", "gap12"}, "5", "5", true},
                      // The crank used, the lid opened again by the close: the next stage is recorded.
                      StageCase{"music_box_with_its_crank", 3, {"gap9", "use4"}, "3", "3", true},
                      StageCase{"tin_box_with_three_plugs_taken", 4, {"gap17", "th11", "th12", "th13"}, "3", "3", true},
                      StageCase{"tin_box_emptied", 4, {"gap17", "th11", "th12", "th13", "th14"}, "3", "3", false},
                      StageCase{"clock_case_open", 9, {"gap18"}, "22", "22", true},
                      StageCase{"wooden_box_emptied", 8, {"gap19", "th16"}, "3", "3", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level10Panels, TheTinBoxIconHidesThePlugsAlreadyTaken) {
  Level10Game g;
  take(g, 4);
  g.open(4);
  g.flag("gap17") = true;
  g.flag("th12") = true;
  g.close(4);
  EXPECT_FALSE(g.shown("storagedevice.stobj4.thing12"));
  EXPECT_TRUE(g.shown("storagedevice.stobj4.thing11"));
}

// The wheel lock's step drops item 3 while item 3's panel is open: the close keeps it out.
TEST(Level10Panels, AnItemDroppedWhileItsPanelIsOpenStaysOut) {
  Level10Game g;
  for (int n : {3, 4}) take(g, n);
  g.flag("gap13") = true;
  g.open(4);
  g.click("panel4.obj4.vg");
  g.wait(10);
  g.turn("panel4.obj4.boy2.s1", 2);
  g.turn("panel4.obj4.boy2.s2", 3);
  g.turn("panel4.obj4.boy2.s3", 1);
  g.click("panel4.close4");
  g.press("storagedevice.stobj3");
  g.wait(100);
  EXPECT_TRUE(g.flag("fr2"));
  g.wait(400);
  g.close(3);
  EXPECT_FALSE(g.shown("storagedevice.stobj3"));
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "4");
  EXPECT_TRUE(g.shown("storagedevice.stobj4"));
}

// Item 10 stays through four uses and leaves 300 ms after the fifth.
TEST(Level10ItemTen, LeavesTheBarOnlyAfterItsFifthUse) {
  Level10Game g;
  take(g, 10);
  take(g, 1);
  g.level().goView("zoom13");
  for (int k = 9; k <= 12; ++k) {
    g.use(10, "hitstobj" + std::to_string(k));
    g.wait(300);
    EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "10") << k;
    EXPECT_FALSE(g.shown("storagedevice.stobj10"));
    g.wait(k == 9 ? 4200 : 3300);
    EXPECT_TRUE(g.shown("storagedevice.stobj10")) << k;
  }
  take(g, 9);
  g.open(9);
  g.use(10, "panel9.hitstobj13");
  g.close(9);
  g.press("storagedevice.stobj1");  // a selection made before the check keeps its item
  g.wait(300);
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "1");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos3.free"), "0");
  EXPECT_FALSE(g.shown("storagedevice.stobj10"));
  EXPECT_EQ(g.level().dummy.get(), g.level().bar().itemClip(1).get());
}

TEST(Level10Sockets, AnyPlugFitsAnySocketAndTheLastOpensTheMazeAtOnce) {
  Level10Game g;
  for (int n = 11; n <= 14; ++n) take(g, n);
  g.level().goView("zoom12");
  g.use(13, "hitstobj5");
  g.use(11, "hitstobj8");
  g.level().goView("zoom6");
  EXPECT_EQ(g.frameOf("table2.s1"), "2");
  EXPECT_EQ(g.frameOf("table2.s2"), "1");
  EXPECT_EQ(g.frameOf("table2"), "1");
  g.level().goView("zoom12");
  EXPECT_FALSE(g.shown("hitstobj5"));
  EXPECT_TRUE(g.shown("hitstobj6"));
  EXPECT_EQ(g.frameOf("black.s4"), "2");
  g.use(12, "hitstobj6");
  g.log();
  g.use(14, "hitstobj7");
  EXPECT_EQ(g.frameOf("black"), "2");
  EXPECT_TRUE(g.flag("gap35"));
  EXPECT_EQ(g.interstitials(), 0);
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.free"), "0");
}

TEST(Level10Room, NumbersOutOfRangeChangeNothing) {
  Level10Game g;
  for (const char* name : {"hit8", "hit0", "hit", "hitx"}) {
    auto fake = std::make_shared<tr::Clip>();
    fake->name = name;
    tr::Event e;
    e.currentTarget = fake.get();
    g.level().hitfun(e);
    EXPECT_EQ(g.get("bgClip.label"), "bg1") << name;
  }
  // A full bar places nothing.
  for (int i = 1; i <= 30; ++i) g.level().bar().slot(i) = {1, 0};
  g.level().addstorage(5);
  EXPECT_EQ(g.level().bar().item(5).refid, 0);
  g.level().move_inv();
}

// A play left before its rest frame: the chair's later steps do nothing once its view is gone,
// and the sync shows its rest frame on the next entry; a panel's content plays on out of sight.
TEST(Level10Plays, LeftBeforeTheirRestFrame) {
  Level10Game g;
  take(g, 16);
  g.level().goView("zoom17");
  g.use(16, "hitstobj15");
  g.wait(1000);
  g.level().goView("bg1");
  g.wait(3000);
  EXPECT_EQ(g.frameOf("chair"), "14");  // the room view's copy, by the sync
  g.level().goView("zoom17");
  EXPECT_EQ(g.frameOf("chair"), "14");
  EXPECT_FALSE(g.shown("stop_mc"));
  g.press("chair.thing17");
  EXPECT_TRUE(g.flag("th17"));

  take(g, 9);
  take(g, 10);
  for (const char* f : {"use9", "use10", "use11", "use12"}) g.flag(f) = true;
  g.open(9);
  g.use(10, "panel9.hitstobj13");
  g.wait(1000);
  g.close(9);
  g.wait(2500);
  EXPECT_TRUE(g.flag("gap18"));
  EXPECT_EQ(g.frameOf("panel9.obj9"), "22");
}

// The exit scores a level left at once as 0, never as a division by no time.
TEST(Level10Exit, AtZeroSecondsTheScoreIsZero) {
  Level10Game g;
  g.flag("use16") = true;
  g.level().goView("zoom19");
  EXPECT_EQ(g.frameOf("ddr"), "5");
  EXPECT_EQ(g.get("gameScore10"), "0");
  g.wait(800);
  EXPECT_EQ(g.get("root.label"), "escapepage");
}

}  // namespace
