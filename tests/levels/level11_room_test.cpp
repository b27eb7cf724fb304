// Level 11's room on the late generation: back targets, the socket check of `black`, the bird's
// three instances, the clock's long play, the panels over several openings, and the end window.
#include "tests/levels/level11_game.h"

namespace {

using level11test::Level11Game;

// Item N put into the bar as taking its thing does.
void take(Level11Game& g, int n) {
  g.flag("th" + std::to_string(n)) = true;
  g.level().addstorage(n);
  g.level().move_inv();
}

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct BackCase {
  const char* name;
  std::vector<std::string> road;   // views entered in turn
  std::vector<std::string> backs;  // where each back press lands
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class Level11Back : public ::testing::TestWithParam<BackCase> {};

TEST_P(Level11Back, EachViewGoesBackToItsTarget) {
  Level11Game g;
  for (const auto& v : GetParam().road) g.level().goView(v);
  for (const auto& b : GetParam().backs) {
    g.back();
    EXPECT_EQ(g.label(), b);
  }
  EXPECT_FALSE(g.shown("back_btn"));
}

INSTANTIATE_TEST_SUITE_P(
    Level11, Level11Back,
    ::testing::Values(BackCase{"exit_lock_to_room_not_to_the_way_out", {"zoom30", "zoom27"}, {"bg1"}},
                      BackCase{"sockets_to_box_to_room", {"zoom4", "zoom14"}, {"zoom4", "bg1"}},
                      BackCase{"bird_to_box_to_room", {"zoom4", "zoom28"}, {"zoom4", "bg1"}},
                      BackCase{"drawer_lock_to_drawers", {"zoom7", "zoom8"}, {"zoom7", "bg1"}},
                      BackCase{"cupboard_lock_to_cupboard", {"zoom23", "zoom24"}, {"zoom23", "bg1"}}),
    caseName<BackCase>);

TEST(Level11Room, HitAreasLeadToTheirViewsAndTheClockStartsOnce) {
  Level11Game g;
  const char* views[] = {"",       "zoom1",  "zoom2",  "zoom4",  "zoom23", "zoom7",  "zoom17", "zoom16",
                         "zoom19", "zoom17", "zoom30", "zoom10", "zoom11", "zoom12", "zoom13"};
  for (int n = 1; n <= 14; ++n) {
    g.press("hit" + std::to_string(n));
    EXPECT_EQ(g.label(), views[n]) << "hit" << n;
    g.back();
  }
  g.wait(2000);
  EXPECT_EQ(g.get("timeCount11"), "2");  // one clock, however often the room view was entered
}

// The four plugs go into the sockets in any order; each fill checks 100 ms later.
struct SocketCase {
  const char* name;
  std::vector<int> spots;  // hot spots 3..6, in the order filled
  std::vector<int> items;  // the plug used on each
  int apartMs;             // between two fills
  bool leaves;             // the player goes back to "zoom4" right after the last fill
  int adverts;             // interstitials asked for by the checks
};

void PrintTo(const SocketCase& c, std::ostream* os) { *os << c.name; }

class Level11Sockets : public ::testing::TestWithParam<SocketCase> {};

TEST_P(Level11Sockets, BlackOpensAHundredMillisecondsAfterTheFourthFill) {
  const auto& c = GetParam();
  Level11Game g;
  for (int n = 6; n <= 9; ++n) take(g, n);
  g.level().goView("zoom4");
  g.click("ccc");
  for (std::size_t i = 0; i < c.spots.size(); ++i) {
    if (i) g.wait(c.apartMs);
    g.use(c.items[i], "hitstobj" + std::to_string(c.spots[i]));
    EXPECT_EQ(g.frameOf("black.s" + std::to_string(c.spots[i] - 2)), "2");
  }
  if (c.leaves) g.press("back_btn");
  g.wait(99);
  EXPECT_EQ(g.interstitials(), 0);
  if (!c.leaves) {
    EXPECT_EQ(g.frameOf("black"), "1");
  }
  g.wait(1);
  EXPECT_EQ(g.interstitials(), c.adverts);
  if (c.leaves) {
    EXPECT_EQ(g.label(), "zoom4");
    g.click("ccc");  // the view sync opens it, without an advert
    EXPECT_EQ(g.interstitials(), 0);
  }
  EXPECT_EQ(g.frameOf("black"), "2");
  for (int k = 3; k <= 6; ++k) EXPECT_FALSE(g.shown("hitstobj" + std::to_string(k)));
  EXPECT_EQ(g.slot(1), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Level11, Level11Sockets,
    ::testing::Values(SocketCase{"in_order", {3, 4, 5, 6}, {6, 7, 8, 9}, 150, false, 1},
                      SocketCase{"reversed_other_plugs", {6, 5, 4, 3}, {7, 9, 6, 8}, 150, false, 1},
                      // Checks that pile up each find all four and each asks.
                      SocketCase{"all_at_one_instant", {4, 6, 3, 5}, {9, 8, 7, 6}, 0, false, 4},
                      SocketCase{"left_before_the_check", {3, 4, 5, 6}, {6, 7, 8, 9}, 150, true, 1}),
    caseName<SocketCase>);

// The bird's three instances share one count: the third tap anywhere makes the jump.
struct BirdCase {
  const char* name;
  std::vector<std::string> taps;  // the view of each tap
};

void PrintTo(const BirdCase& c, std::ostream* os) { *os << c.name; }

class Level11Bird : public ::testing::TestWithParam<BirdCase> {};

TEST_P(Level11Bird, TheThirdTapShowsItemFourInZoom4) {
  Level11Game g;
  g.flag("use2") = true;
  g.level().goView("bg1");  // the room view's bird fed too
  g.wait(20);
  for (const auto& view : GetParam().taps) {
    if (g.label() != view) g.level().goView(view);
    g.click(view == "zoom28" ? "agbird.bd" : "cup1.bd");
  }
  EXPECT_EQ(g.get("bgClip.cnt1"), "3");
  EXPECT_TRUE(g.flag("gap"));
  EXPECT_EQ(g.label(), "zoom4");
  EXPECT_EQ(g.frameOf("cup1"), "3");
  EXPECT_TRUE(g.shown("cup1.thing4"));
  EXPECT_FALSE(g.shown("ccp"));
  // A fourth tap only sings.
  g.level().goView("bg1");
  g.wait(20);
  g.level().goView("zoom28");
  g.click("agbird.bd");
  EXPECT_EQ(g.get("bgClip.cnt1"), "4");
  EXPECT_EQ(g.label(), "zoom28");
  EXPECT_EQ(g.frameOf("agbird.bb.cc"), "2");
}

INSTANTIATE_TEST_SUITE_P(Level11, Level11Bird,
                         ::testing::Values(BirdCase{"all_in_its_close_up", {"zoom28", "zoom28", "zoom28"}},
                                           BirdCase{"third_in_the_room_view", {"zoom28", "zoom28", "bg1"}},
                                           BirdCase{"third_in_zoom4_itself", {"zoom28", "zoom28", "zoom4"}},
                                           BirdCase{"one_in_each", {"bg1", "zoom4", "zoom28"}}),
                         caseName<BirdCase>);

TEST(Level11Room, TheClockPlaysOnceUnderTheCoverAndShowsItsEndOnLaterEntries) {
  Level11Game g;
  take(g, 21);
  g.wait(20);
  g.use(21, "hitstobj13");
  EXPECT_TRUE(g.shown("stop_mc"));
  EXPECT_EQ(g.frameOf("hep"), "2");
  // 173 display frames at 30 a second: 5767 ms.
  g.wait(5700);
  EXPECT_NE(g.frameOf("hep"), "175");
  EXPECT_TRUE(g.shown("stop_mc"));
  g.wait(100);
  EXPECT_EQ(g.frameOf("hep"), "175");
  EXPECT_FALSE(g.shown("stop_mc"));
  EXPECT_TRUE(g.flag("gap20"));
  g.click("hep.ky");
  EXPECT_EQ(g.label(), "zoom26");
  EXPECT_EQ(g.frameOf("pep"), "3");
  g.press("pep.thing20");
  g.back();
  EXPECT_EQ(g.frameOf("hep"), "175");
  EXPECT_EQ(g.frameOf("hep.ky"), "2");  // the key is gone: only the little door is left to see
  EXPECT_FALSE(g.shown("hitstobj13"));
}

TEST(Level11Room, TheClocksEndFlagAloneShowsItsLastFrame) {
  Level11Game g;
  g.flag("gap20") = true;
  g.level().goView("zoom1");
  g.back();
  EXPECT_EQ(g.frameOf("hep"), "175");
  EXPECT_TRUE(g.shown("hitstobj13"));  // still armed: item 21 was never used
  g.click("hep.ky");
  EXPECT_EQ(g.label(), "zoom26");
}

// A view entered after its props' uses shows their end frames at once, with no cover and no
// steps, and the things they hold offered (or hidden once taken).
struct SyncCase {
  const char* name;
  std::vector<std::string> flags;
  std::string view, prop, frame, thing;
  bool thingShown;
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class Level11Syncs : public ::testing::TestWithParam<SyncCase> {};

TEST_P(Level11Syncs, AViewEnteredLaterShowsTheEndAtOnce) {
  const auto& c = GetParam();
  Level11Game g;
  for (const auto& f : c.flags) g.flag(f) = true;
  g.level().goView(c.view);
  g.wait(20);
  EXPECT_EQ(g.frameOf(c.prop), c.frame);
  EXPECT_FALSE(g.shown("stop_mc"));
  if (!c.thing.empty()) {
    EXPECT_EQ(g.shown(c.prop + "." + c.thing), c.thingShown);
  }
  g.wait(2000);
  EXPECT_EQ(g.frameOf(c.prop), c.frame);  // no step follows
}

INSTANTIATE_TEST_SUITE_P(
    Level11, Level11Syncs,
    ::testing::Values(
        SyncCase{"caddy_in_its_close_up", {"use1"}, "zoom2", "cup", "4", "thing2", true},
        SyncCase{"caddy_in_the_room_view", {"use1"}, "bg1", "cup", "4", "thing2", true},
        SyncCase{"caddy_emptied_seen_from_the_way_out", {"use1", "th2"}, "zoom30", "cup", "4", "thing2", false},
        SyncCase{"bird_fed", {"use2"}, "zoom28", "agbird", "2", "bd", true},
        SyncCase{"bird_emptied_in_the_room_view", {"use2", "gap", "th4"}, "bg1", "cup1", "4", "", false},
        SyncCase{"socket_box_open_in_the_room_view", {"open2"}, "bg1", "cup2", "2", "thing10", true},
        SyncCase{"socket_box_emptied", {"open2", "th10"}, "zoom4", "cup2", "3", "", false},
        SyncCase{"right_drawer_open", {"use7"}, "zoom7", "draw2", "5", "thing12", true},
        SyncCase{"right_drawer_emptied_in_the_room_view", {"use7", "th12"}, "bg1", "draw2", "6", "", false},
        SyncCase{"drum_half_emptied", {"use8", "th13"}, "zoom16", "drum", "8", "thing13", false},
        SyncCase{"drum_in_the_room_view", {"use8", "th13"}, "bg1", "dram", "8", "thing14", true},
        SyncCase{"chest_open_in_the_room_view", {"use9"}, "bg1", "box", "5", "thing16", true},
        SyncCase{"cupboard_open", {"open3"}, "zoom23", "bero", "2", "thing19", true},
        SyncCase{"little_cupboard_open", {"use13"}, "zoom26", "pep", "3", "thing20", true},
        SyncCase{"clock_played", {"use13"}, "bg1", "hep", "175", "ky", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level11Timings, TheStartComes20MsAfterTheTileAndTheClockTicksASecondLater) {
  testsupport::PlayedGame g;
  g.wait(4500);
  g.pressTile(11);
  g.wait(19);
  EXPECT_NE(g.get("bgClip.gamestart"), "true");
  g.wait(1);
  EXPECT_EQ(g.get("bgClip.gamestart"), "true");
  g.wait(999);
  EXPECT_EQ(g.get("timeCount11"), "0");
  g.wait(1);
  EXPECT_EQ(g.get("timeCount11"), "1");
}

TEST(Level11Timings, APanelSlidesInAndOutInHalfASecond) {
  Level11Game g;
  take(g, 5);
  g.press("storagedevice.stobj5");
  // The tween moves with the display's frames: in place on the first frame from 500 ms on.
  g.wait(450);
  EXPECT_NE(g.get("bgClip.panel5.x"), "640");
  g.wait(84);
  EXPECT_EQ(g.get("bgClip.panel5.x"), "640");
  g.click("panel5.close5");
  g.wait(450);
  EXPECT_NE(g.get("bgClip.panel5.x"), "-1789.4");
  g.wait(84);
  EXPECT_EQ(g.get("bgClip.panel5.x"), "-1789.4");
}

// A use starts its prop's steps under stop_mc, 300 ms a step, to the frame that offers its item.
struct StepCase {
  const char* name;
  int item;
  std::string view, spot, prop;
  int end, ms;
  std::string thing;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Level11Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Level11Steps, TheEndFrameComesOnTimeAndLiftsTheCover) {
  const auto& c = GetParam();
  Level11Game g;
  take(g, c.item);
  if (!c.view.empty()) g.level().goView(c.view);
  if (c.item == 16) {
    g.open(16);
    g.click(c.spot);
  } else {
    g.use(c.item, c.spot);
  }
  EXPECT_EQ(g.frameOf(c.prop), "2");
  g.wait(c.ms - 1);
  EXPECT_TRUE(g.shown("stop_mc"));
  EXPECT_EQ(g.frameOf(c.prop), std::to_string(c.end - 1));
  g.wait(1);
  EXPECT_EQ(g.frameOf(c.prop), std::to_string(c.end));
  EXPECT_FALSE(g.shown("stop_mc"));
  g.press(c.prop + "." + c.thing);
  EXPECT_TRUE(g.flag("th" + c.thing.substr(5)));
}

INSTANTIATE_TEST_SUITE_P(
    Level11, Level11Steps,
    ::testing::Values(StepCase{"tea_caddy", 1, "zoom2", "hitstobj1", "cup", 4, 600, "thing2"},
                      StepCase{"right_drawer", 11, "zoom7", "hitstobj7", "draw2", 5, 900, "thing12"},
                      StepCase{"drum", 12, "zoom16", "hitstobj8", "drum", 8, 1800, "thing13"},
                      StepCase{"chest", 14, "zoom19", "hitstobj9", "box", 5, 900, "thing16"},
                      StepCase{"puzzle_box", 16, "", "panel16.obj16.ket", "panel16.obj16", 6, 1200, "thing17"}),
    [](const auto& info) { return std::string(info.param.name); });

// The close of item N's panel after `flags`: content and icon frames, and the item kept or not.
struct StageCase {
  const char* name;
  int item;
  std::vector<std::string> flags;
  std::string content, icon;
  bool kept;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class Level11PanelStages : public ::testing::TestWithParam<StageCase> {};

TEST_P(Level11PanelStages, EveryCloseOverThreeOpeningsShowsTheLastStageAndDropsOnce) {
  const auto& c = GetParam();
  Level11Game g;
  take(g, c.item);
  take(g, 1);  // a later item, which moves up when the item is dropped
  for (const auto& f : c.flags) g.flag(f) = true;
  for (int k = 1; k <= 3; ++k) {
    g.open(c.item);
    EXPECT_FALSE(g.shown("storagedevice.stobj" + std::to_string(c.item)));
    EXPECT_TRUE(g.get("bgClip.panelvar1") == "true");
    g.close(c.item);  // k close handlers run
    std::string panel = "panel" + std::to_string(c.item);
    EXPECT_EQ(g.frameOf(panel + ".obj" + std::to_string(c.item)), c.content) << "opening " << k;
    EXPECT_EQ(g.frameOf("storagedevice.stobj" + std::to_string(c.item)), c.icon) << "opening " << k;
    EXPECT_EQ(g.shown("storagedevice.stobj" + std::to_string(c.item)), c.kept) << "opening " << k;
    EXPECT_EQ(g.slot(1), c.kept ? std::to_string(c.item) : "1");
    EXPECT_EQ(g.slot(2), c.kept ? "1" : "0");
    EXPECT_FALSE(g.shown("panel_stop_mc"));
    if (!c.kept) break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Level11, Level11PanelStages,
    ::testing::Values(
        StageCase{"pouch_given_back_before_the_seed", 2, {}, "1", "1", true},
        StageCase{"pouch_dropped_once_the_seed_is_taken", 2, {"th3"}, "1", "1", false},
        StageCase{"radio_back_on_its_front_after_the_lid", 4, {"gap22"}, "1", "1", true},
        StageCase{"radio_back_on_its_front_after_its_back", 4, {"gap77"}, "1", "1", true},
        StageCase{"radio_unlocked_stays_unlocked", 4, {"gap22", "gap17"}, "3", "3", true},
        StageCase{"radio_open", 4, {"gap22", "gap77", "gap17", "gap18"}, "4", "4", true},
        StageCase{"radio_dropped_once_the_fuse_is_taken", 4, {"gap22", "gap17", "gap18", "th18"}, "4", "4", false},
        StageCase{"card_always_given_back", 5, {"gap11"}, "1", "1", true},
        StageCase{"tin_open", 10, {"gap14"}, "2", "2", true},
        StageCase{"tin_dropped", 10, {"gap14", "th11"}, "2", "2", false},
        StageCase{"tablet_back_on_its_first_page", 13, {"gap13", "gap21"}, "2", "2", true},
        StageCase{"puzzle_box_open", 16, {"gap15"}, "6", "6", true},
        StageCase{"puzzle_box_dropped", 16, {"gap15", "th17"}, "6", "6", false},
        StageCase{"postcard_always_given_back", 17, {"gap12"}, "1", "1", true},
        StageCase{"lamp_dropped_once_the_gear_is_taken", 19, {"gap16", "th21"}, "2", "2", false}),
    caseName<StageCase>);

TEST(Level11Panels, TheTabletsPagesComeBackOnlyByTappingAgain) {
  Level11Game g;
  take(g, 13);
  take(g, 15);
  g.open(13);
  g.use(15, "panel13.hitstobj10");
  EXPECT_TRUE(g.flag("gap13"));
  EXPECT_FALSE(g.shown("panel13.hitstobj10"));
  g.click("panel13.obj13.nk");
  g.click("panel13.obj13.nk1");
  EXPECT_TRUE(g.flag("gap21"));
  EXPECT_EQ(g.frameOf("panel13.obj13.hr.pz"), "2");  // the clue plays
  g.close(13);
  g.open(13);
  EXPECT_EQ(g.frameOf("panel13.obj13"), "2");
  EXPECT_FALSE(g.shown("panel13.hitstobj10"));  // used once, for good
  EXPECT_TRUE(g.flag("gap21"));
}

// The end window, from item 20's use: "zoom30" at 900 ms, the end routine at 1200, the result
// page at 1700; a clock cleared twice stops nothing else, and a time of 0 scores 0.
struct EndGame : Level11Game {
  EndGame() {
    take(*this, 20);
    level().goView("zoom27");
    use(20, "hitstobj12");
  }
};

TEST(Level11End, TheSecondClearOfTheClockStopsNoOtherClock) {
  EndGame g;
  g.wait(900);
  EXPECT_EQ(g.frameOf("door"), "5");
  EXPECT_FALSE(g.shell().clockRunning(11));
  g.shell().startLevelClock(10);  // another clock, started between the two clears
  g.wait(300);
  EXPECT_TRUE(g.shell().clockRunning(10));
  g.wait(499);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "escapepage");
  EXPECT_TRUE(g.shell().clockRunning(10));
}

TEST(Level11End, ATimeOfNoSecondsScoresNothing) {
  EndGame g;
  g.shell().timeCount[11] = 0;
  g.wait(900);
  EXPECT_EQ(g.get("gameScore11"), "0");
  g.wait(800);
  EXPECT_EQ(g.get("levelscore_txt.text"), "0");
}

TEST(Level11End, TheDoorsLastStepDoesNothingOnceItsLevelIsGone) {
  EndGame g;
  g.wait(900);
  // The shell builds a new level 11 before the door's 300 ms have passed.
  g.shell().gotoAndStop("levelpage");
  g.shell().gotoAndStop("addlevel");
  g.wait(20);
  ASSERT_TRUE(g.shell().clockRunning(11));
  g.wait(1000);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  EXPECT_TRUE(g.shell().clockRunning(11));
  EXPECT_EQ(g.label(), "bg1");
}

TEST(Level11End, ThePropsStepDoesNothingOnceItsViewWasLeft) {
  Level11Game g;
  take(g, 11);
  g.level().goView("zoom7");
  g.use(11, "hitstobj7");
  EXPECT_TRUE(g.shown("stop_mc"));
  g.level().goView("bg1");  // a jump no finger could make under the cover
  g.wait(20);
  EXPECT_FALSE(g.shown("stop_mc"));
  g.wait(1000);
  EXPECT_FALSE(g.shown("stop_mc"));  // no step of the left drawer reached the level
  EXPECT_EQ(g.frameOf("draw2"), "5");
}

}  // namespace
