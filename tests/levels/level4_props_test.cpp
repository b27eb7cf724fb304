// Level 4's props: the mixer's two runs and its switch, the door lock and the shirt, the locker
// button, the remote, and the exit door's end sequence.
#include "tests/levels/level4_game.h"

namespace {

using level4test::Level4Game;

// The mixer of "zoom5" with item 3 in, as the hot spot's rule leaves it.
void mixerWithStrawberries(Level4Game& g) {
  g.go("zoom5");
  g.run("press bgClip.mixi.ab");
  g.take(3);
  g.use(3, "mixi.hitstobj1");
}

TEST(Level4Mixer, TheMilkGoesInOnlyAfterTheStrawberries) {
  Level4Game g;
  g.take(1);
  g.go("zoom5");
  g.run("press bgClip.mixi.ab");
  g.use(1, "mixi.hitstobj1");
  EXPECT_FALSE(g.flag("use2"));
  EXPECT_TRUE(g.bar().holdsItsSlot(1));
  EXPECT_EQ(g.level().selected, nullptr);
  EXPECT_NE(g.refused("press bgClip.mixi.hitstobj2"), "");
  g.take(3);
  g.use(3, "mixi.hitstobj1");
  g.use(1, "mixi.hitstobj2");
  EXPECT_TRUE(g.flag("use2"));
  EXPECT_FALSE(g.bar().holdsItsSlot(1));
}

struct RunCase {
  const char* view;
  int restsOn;   // the first run's last frame
  int coveredMs; // from item 1's use to the cover lifted
};

class FirstRun : public ::testing::TestWithParam<RunCase> {};

// The copy in the hub runs one step longer than the mixer of "zoom5".
TEST_P(FirstRun, RunsCoveredToItsRestingFrame) {
  const RunCase& c = GetParam();
  Level4Game g;
  g.flag("open2") = true;
  g.take(3);
  g.take(1);
  g.go(c.view);
  EXPECT_EQ(g.frameOf("mixi"), "2");
  g.use(3, "mixi.hitstobj1");
  g.use(1, "mixi.hitstobj2");
  EXPECT_TRUE(g.covered());
  g.wait(c.coveredMs - 1);
  EXPECT_TRUE(g.covered());
  g.wait(1);
  EXPECT_FALSE(g.covered());
  EXPECT_EQ(g.frameOf("mixi"), std::to_string(c.restsOn));
  g.wait(2000);
  EXPECT_EQ(g.frameOf("mixi"), std::to_string(c.restsOn));
}

INSTANTIATE_TEST_SUITE_P(Level4, FirstRun, ::testing::Values(RunCase{"zoom5", 15, 4400}, RunCase{"zoom2", 16, 4800}),
                         [](const auto& info) { return std::string(info.param.view); });

TEST(Level4Mixer, TheHubCopyEnteredMidwayStepsOnToItsRest) {
  Level4Game g;
  for (const char* f : {"open2", "use1", "use2"}) g.flag(f) = true;
  g.go("zoom2");
  EXPECT_EQ(g.frameOf("mixi"), "15");
  g.wait(400);
  EXPECT_EQ(g.frameOf("mixi"), "16");
  EXPECT_FALSE(g.covered());
}

TEST(Level4Mixer, TheSwitchIsDeadUntilItsViewIsEnteredAfterTheFirstRunStarted) {
  Level4Game g;
  g.go("zoom6");
  g.run("press bgClip.switchboard.btn.ac3");
  EXPECT_FALSE(g.flag("open5"));
  g.take(1);
  mixerWithStrawberries(g);
  g.use(1, "mixi.hitstobj2");
  g.wait(4400);
  g.go("zoom6");
  g.run("press bgClip.switchboard.btn.ac3");
  EXPECT_TRUE(g.flag("open5"));
  EXPECT_TRUE(g.covered());
  g.wait(400);
  EXPECT_EQ(g.level().currentLabel(), "zoom5");
  EXPECT_FALSE(g.flag("open5"));
  EXPECT_EQ(g.frameOf("mixi"), "16");
  g.wait(3200);
  EXPECT_EQ(g.frameOf("mixi"), "24");
  EXPECT_TRUE(g.flag("open6"));
  EXPECT_FALSE(g.covered());
  // Entered again, the second run does not start over.
  g.go("zoom2");
  g.go("zoom5");
  EXPECT_EQ(g.frameOf("mixi"), "24");
  g.wait(400);
  EXPECT_EQ(g.frameOf("mixi"), "24");
}

// The switch pressed again once the mixer is done: 16 then 24 at once, and frame 16's step
// plays 17 to 24 again uncovered.
TEST(Level4Mixer, TheSwitchPressedAfterTheMixerIsDoneReplaysUncovered) {
  Level4Game g;
  for (const char* f : {"open2", "use1", "use2", "open6", "th4"}) g.flag(f) = true;
  g.go("zoom6");
  g.run("press bgClip.switchboard.btn.ac3");
  g.wait(400);
  EXPECT_EQ(g.frameOf("mixi"), "24");
  EXPECT_FALSE(g.covered());
  g.wait(400);
  EXPECT_EQ(g.frameOf("mixi"), "17");
  EXPECT_FALSE(g.covered());
  g.wait(2800);
  EXPECT_EQ(g.frameOf("mixi"), "24");
  EXPECT_TRUE(g.flag("open6"));
  EXPECT_EQ(g.get("bgClip.mixi.thing4.visible"), "false");
}

TEST(Level4Bottle, ThePourFillsTheItemAndLiftsTheCoverBeforeItEnds) {
  Level4Game g;
  g.take(5);
  g.take(4);
  g.run("press bgClip.storagedevice.stobj5");
  g.wait(540);
  g.use(4, "panel2.bottle.hitstobj3");
  EXPECT_TRUE(g.covered());
  g.wait(4400);  // frame 13
  EXPECT_FALSE(g.covered());
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj5.frame"), "13");
  g.wait(800);
  EXPECT_EQ(g.frameOf("panel2.bottle"), "15");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj5.frame"), "15");
  EXPECT_FALSE(g.covered());
}

TEST(Level4DoorLock, EveryLaterEntryReplaysTheTurnAndReturnsToTheDoor) {
  Level4Game g;
  g.take(6);
  g.go("zoom13");
  g.use(6, "door1.lock1.hitstobj4");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(1200);
  EXPECT_EQ(g.level().currentLabel(), "zoom14");
  g.wait(400);
  EXPECT_EQ(g.frameOf("door"), "3");
  EXPECT_FALSE(g.covered());
  g.go("bg1");
  g.go("zoom13");
  EXPECT_TRUE(g.covered());
  g.wait(1199);
  EXPECT_EQ(g.level().currentLabel(), "zoom13");
  g.wait(1);
  EXPECT_EQ(g.level().currentLabel(), "zoom14");
  EXPECT_EQ(g.frameOf("door"), "3");
  EXPECT_FALSE(g.covered());
}

TEST(Level4Shirt, TheOpenedDoorShowsThePaperAtTheStageReached) {
  Level4Game g;
  for (const char* f : {"open15", "open16", "tk1", "tk2"}) g.flag(f) = true;
  g.go("zoom14");
  EXPECT_EQ(g.frameOf("door.shirt"), "7");
  g.run("press bgClip.door.shirt.ca8");
  g.wait(800);
  EXPECT_TRUE(g.flag("tk3"));
  g.run("press bgClip.door.shirt.ca11");
  EXPECT_FALSE(g.covered());  // the last unfolding has no cover
  g.wait(800);
  EXPECT_TRUE(g.flag("open17"));
}

TEST(Level4Locker, ItsButtonReachesTheAirConditionerEvenAfterBack) {
  Level4Game g;
  g.flag("use5") = true;
  g.go("zoom19");
  EXPECT_EQ(g.frameOf("locker"), "8");
  g.run("press bgClip.locker.onbtn.ga");
  EXPECT_FALSE(g.covered());
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.level().currentLabel(), "bg1");
  g.wait(500);
  EXPECT_EQ(g.level().currentLabel(), "zoom20");
  g.wait(400);
  EXPECT_TRUE(g.flag("open22"));
  g.go("zoom19");
  EXPECT_EQ(g.frameOf("locker.onbtn"), "3");
}

TEST(Level4Remote, PressedBeforeThePowerItAnswersOnlyOnALaterVisit) {
  Level4Game g;
  g.flag("use7") = true;
  g.go("zoom26");
  g.run("press bgClip.remote.ra1");
  EXPECT_FALSE(g.flag("open26"));
  g.go("zoom25");
  g.run("press bgClip.btn.nk");
  EXPECT_TRUE(g.flag("open30"));
  g.run("press bgClip.tv.ra");
  g.run("press bgClip.remote.ra1");
  EXPECT_TRUE(g.flag("open26"));
  EXPECT_TRUE(g.covered());
  g.wait(400);
  EXPECT_EQ(g.level().currentLabel(), "zoom25");
  EXPECT_EQ(g.frameOf("tv"), "3");
  EXPECT_FALSE(g.covered());
}

struct Mark {
  int atMs;  // after the jump to the exit door
  bool clockRunning;
  const char* page;
};

// From the exit frame the cover swallows every press (the open inner door's copy in that view
// leaves it shown); 400 ms later the level is scored and saved, 1000 ms after that the result.
TEST(Level4Exit, RunsOnItsTimesFromTheCodeToTheResultPage) {
  Level4Game g;
  for (const char* f : {"open7", "open16", "open26"}) g.flag(f) = true;
  g.wait(5000);  // seconds on the clock to score
  g.go("zoom28");
  g.wait(100);
  for (int k = 1; k <= 7; ++k) g.setDial("bgClip.numberpuzsol.g" + std::to_string(k), std::vector{6, 3, 4, 7, 8, 5, 2}[k - 1]);
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  ASSERT_EQ(g.level().currentLabel(), "zoom29");
  EXPECT_EQ(g.frameOf("escapedoor"), "2");
  EXPECT_EQ(g.frameOf("escapedoor.g1"), "5");
  EXPECT_EQ(g.frameOf("escapedoor.g7"), "1");
  EXPECT_TRUE(g.covered());
  EXPECT_FALSE(g.shell().node("options")->visible);
  EXPECT_FALSE(g.level().node("back_btn")->visible);
  EXPECT_NE(g.refused("press bgClip.escapedoor"), "");
  EXPECT_NE(g.refused("press bgClip.storagedevice.pos1"), "");
  const Mark marks[] = {{0, true, "addlevel"}, {399, true, "addlevel"}, {400, false, "addlevel"},
                        {1399, false, "addlevel"}, {1400, false, "escapepage"}};
  int now = 0;
  for (const Mark& m : marks) {
    g.wait(m.atMs - now);
    now = m.atMs;
    EXPECT_EQ(g.shell().clockRunning(4), m.clockRunning) << m.atMs << " ms";
    EXPECT_EQ(g.shell().currentLabel(), m.page) << m.atMs << " ms";
    if (m.atMs == 400) {
      int seconds = g.shell().timeCount[4];
      EXPECT_EQ(g.shell().gameScore[4], static_cast<int>(50000.0 / seconds * 100));
      EXPECT_EQ(g.get("store.gameScore4"), std::to_string(g.shell().gameScore[4]));
    }
  }
  EXPECT_EQ(g.interstitials(), 0);
}

}  // namespace
