// Level 2's props across views: the clock's faces, the yellow lamp, the button and system1, the
// picture book, and the states that view sync gives them on re-entry.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

// Plays one face: two presses in order, then the 400 ms after which the clock stands on its next
// frame. Callers press the next face right away and rely on that wait.
void playFace(RoomGame& g, const std::string& face, const std::string& first, const std::string& second) {
  g.run("press bgClip.clock." + face + "." + first);
  g.run("press bgClip.clock." + face + "." + second);
  g.wait(400);
}

TEST(Clock, ItsFourFacesSetTheirFlagsAndTheClockComesBackToFrameTwo) {
  RoomGame g;
  g.take(7);
  g.go("zoom14");
  // Item 7 is selected in the bar and used on the clock's hot spot, and ag2 then starts the faces.
  g.runAll({"press bgClip.storagedevice.stobj7", "press bgClip.clock.hitstobj1", "press bgClip.clock.ag2"});
  EXPECT_TRUE(g.flag("open11"));
  playFace(g, "face1", "ar", "ar1");
  playFace(g, "face2", "ba", "ba1");
  // Face 1 leaves the clock on frame 4 and face 2 on frame 5, where face 3 is played.
  EXPECT_EQ(g.get("bgClip.clock.frame"), "5");
  // Re-entered after face 2, the clock shows face 3, untouched.
  g.runAll({"press bgClip.back_btn", "press bgClip.hit10"});
  EXPECT_EQ(g.get("bgClip.clock.frame"), "5");
  EXPECT_EQ(g.get("bgClip.clock.face3.frame"), "1");
  playFace(g, "face3", "bb", "bb1");
  EXPECT_TRUE(g.flag("open14"));
  playFace(g, "face4", "bc", "bc2");
  EXPECT_TRUE(g.flag("open15"));
  EXPECT_EQ(g.get("bgClip.clock.frame"), "2");
  // And it can be played again.
  g.run("press bgClip.clock.ag2");
  playFace(g, "face1", "ar", "ar1");
  EXPECT_EQ(g.get("bgClip.clock.frame"), "4");
  // Left in the middle of the second round: bgClip is now the room view, whose clock shows frame 2
  // and not the 4 just reached.
  g.runAll({"press bgClip.back_btn"});
  EXPECT_EQ(g.get("bgClip.clock.frame"), "2");
}

TEST(YellowLamp, LightsFourHundredMillisecondsAfterTheFirstEntryEvenWhenLeftMeanwhile) {
  RoomGame g;
  g.flag("open8") = true;
  g.go("zoom11");
  EXPECT_EQ(g.get("bgClip.yellowlamp.frame"), "2");
  // Left at once, so the 400 ms run out in another view; open9 must be set all the same.
  g.run("press bgClip.back_btn");
  g.wait(400);
  EXPECT_TRUE(g.flag("open9"));
  // Later entries pass frame 2 on the way to frame 3; its late step lands on frame 3 again.
  g.run("press bgClip.hit8");
  EXPECT_EQ(g.get("bgClip.yellowlamp.frame"), "3");
  EXPECT_EQ(g.get("bgClip.yellowlamp.g2.frame"), "2");
  g.wait(400);
  EXPECT_EQ(g.get("bgClip.yellowlamp.frame"), "3");
}

TEST(WallUnit, TheButtonsCoverIsLiftedBySystem1AtTheEndOfTheirAnimation) {
  RoomGame g;
  g.go("zoom7");
  g.run("press bgClip.button.af");
  // Each round waits 400 ms; the listed times are totals for the message. The cover has to hold
  // through 800 ms, with system1 on frame 2, and is gone at 1200 ms, with system1 on frame 3.
  for (int ms : {400, 800}) {
    g.wait(400);
    EXPECT_TRUE(g.level().node("stop_mc")->visible) << ms << " ms";
  }
  EXPECT_EQ(g.get("bgClip.system1.frame"), "2");
  g.wait(400);
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
  EXPECT_EQ(g.get("bgClip.system1.frame"), "3");
  g.run("press bgClip.system1.ag");
  EXPECT_EQ(g.level().currentLabel(), "zoom8");
}

struct UnitCase {
  const char* flag;
  const char* system1Frame;
  const char* armed;  // the child of system1 that takes a press there
};

class WallUnitOnReentry : public ::testing::TestWithParam<UnitCase> {};

TEST_P(WallUnitOnReentry, ShowsTheStateReached) {
  RoomGame g;
  // Flags are set cumulatively, in the order play reaches them: the open5 case sets open2 and
  // open5 and stops before open6.
  for (const char* f : {"open2", "open5", "open6"}) {
    g.flag(f) = true;
    if (std::string(f) == GetParam().flag) break;
  }
  g.go("zoom7");
  EXPECT_EQ(g.get("bgClip.button.frame"), "4");
  EXPECT_EQ(g.get("bgClip.system1.frame"), GetParam().system1Frame);
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
  // run() fails the test if the press cannot be made, so this proves that the named child is
  // within reach on that frame.
  g.run(std::string("press bgClip.system1.") + GetParam().armed);
}

INSTANTIATE_TEST_SUITE_P(Level2, WallUnitOnReentry,
                         ::testing::Values(UnitCase{"open2", "3", "ag"}, UnitCase{"open5", "4", "kl"},
                                           UnitCase{"open6", "5", "ag"}),
                         [](const auto& info) { return std::string(info.param.flag); });

TEST(WallUnit, TheButtonCopyAtTheExitDoorSetsOpen2WithoutCover) {
  RoomGame g;
  g.go("zoom39");
  g.run("press bgClip.button.af");
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
  g.wait(400);
  EXPECT_TRUE(g.flag("open2"));
  g.wait(400);
  // The animation was played at zoom39; entering zoom7 must show its end state, button on 4 and
  // system1 on 3, without playing it there.
  g.go("zoom7");
  EXPECT_EQ(g.get("bgClip.button.frame"), "4");
  EXPECT_EQ(g.get("bgClip.system1.frame"), "3");
  g.run("press bgClip.system1.ag");
}

TEST(PictureBook, ShowsNinePicturesAndClosesHalfASecondAfterTheLast) {
  RoomGame g;
  g.take(13);
  g.run("press bgClip.storagedevice.stobj13");
  g.wait(540);
  g.run("press bgClip.panel4.picture.bh");
  // With bh before them these make nine presses, from frame 1 to frame 10.
  for (int k = 1; k <= 8; ++k) g.run("press bgClip.panel4.picture.bh" + std::to_string(k));
  EXPECT_EQ(g.get("bgClip.panel4.picture.frame"), "10");
  g.wait(499);
  EXPECT_EQ(g.get("bgClip.panel4.picture.frame"), "10");
  g.wait(1);
  EXPECT_EQ(g.get("bgClip.panel4.picture.frame"), "1");
  g.run("press bgClip.panel4.picture.bh");
  // The book's icon in the bar is still on frame 1 after a whole reading.
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj13.frame"), "1");
}

TEST(PanelContents, KeepTheirStateAndTheItemsIconWhileTheLevelLives) {
  RoomGame g;
  g.take(15);
  g.run("press bgClip.storagedevice.stobj15");
  g.wait(540);
  g.runAll({"press bgClip.panel5.fan.ha", "press bgClip.panel5.fan.ha1"});
  g.run("click bgClip.panel5.close5");
  // Here the icon does change with the panel: the two fan presses leave it on frame 3.
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj15.frame"), "3");
  // Leaving the room view and coming back enters it afresh, yet the panel's fan must keep its
  // frame.
  g.runAll({"press bgClip.hit1", "press bgClip.back_btn"});
  g.wait(1000);
  g.run("press bgClip.storagedevice.stobj15");
  EXPECT_EQ(g.get("bgClip.panel5.fan.frame"), "3");
}

}  // namespace
