// Level 2's seven dial locks (and the second curve lock in the room view's desk drawer), each
// through the puzzle protocol: arming, stepping and wrapping, the gate read at each press, the
// success order and the delayed success step.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

struct LockCase {
  const char* name;
  const char* view;
  const char* lock;  // path in the view
  int states;
  std::vector<int> targets;
  const char* gate;
  const char* solved;
  int clue;           // the item its success step drops, 0 none
  const char* after;  // the view the level shows after the success step
};

class DialLock : public ::testing::TestWithParam<LockCase> {
 protected:
  void SetUp() override {
    const LockCase& c = GetParam();
    for (const char* f : {"br1", "br2", "br3", "br4", "br5"}) g.flag(f) = true;  // the flower shows its lock
    if (c.clue) g.take(c.clue);
    g.take(1);
    g.go("zoom6");  // so that the lock's view is entered afresh, the room view too
    g.go(c.view);
    g.log();
  }
  std::string piece(std::size_t i) { return std::string("bgClip.") + GetParam().lock + ".g" + std::to_string(i); }
  int frame(std::size_t i) { return std::stoi(g.get(piece(i) + ".frame")); }
  void setTargets() {
    const auto& t = GetParam().targets;
    for (std::size_t i = 1; i <= t.size(); ++i) g.setDial(piece(i), t[i - 1]);
  }
  // The last piece whose target is not its first frame: the press that completes the targets.
  std::size_t lastSetPiece() {
    const auto& t = GetParam().targets;
    std::size_t last = t.size();
    while (t[last - 1] == 1) --last;
    return last;
  }
  void expectSolved() {
    const LockCase& c = GetParam();
    EXPECT_TRUE(g.flag(c.solved));
    if (c.clue) {
      EXPECT_FALSE(g.bar().holdsItsSlot(c.clue));
    }
    EXPECT_EQ(g.bar().slot(1).objectId, 1);
  }
  RoomGame g;
};

TEST_P(DialLock, APieceTurnedFullCircleIsBackOnItsFirstFrame) {
  g.wait(100);
  int states = GetParam().states;
  for (int press = 1; press <= states; ++press) {
    g.run("press " + piece(1));
    EXPECT_EQ(frame(1), press % states + 1);
  }
  EXPECT_EQ(g.interstitials(), 0);
}

TEST_P(DialLock, APressBeforeItIsArmedMovesNothing) {
  g.run("press " + piece(1));
  g.wait(99);
  g.run("press " + piece(1));
  EXPECT_EQ(frame(1), 1);
  g.wait(1);
  g.run("press " + piece(1));
  EXPECT_EQ(frame(1), 2);
}

// The right setting made while the gate is shut opens nothing; once the gate is open a press is
// still needed, and a full turn of a piece brings the setting back on its last press.
TEST_P(DialLock, OpensOnlyOnAPressThatFindsTargetsAndGateTogether) {
  const LockCase& c = GetParam();
  g.flag(c.gate) = false;  // (taking item 13 set the flower lock's gate)
  g.wait(100);
  setTargets();
  g.wait(300);
  EXPECT_FALSE(g.flag(c.solved));
  EXPECT_EQ(g.interstitials(), 0);
  g.flag(c.gate) = true;
  std::size_t k = lastSetPiece();
  for (int press = 1; press < c.states; ++press) g.run("press " + piece(k));
  EXPECT_EQ(g.interstitials(), 0);
  g.run("press " + piece(k));
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  expectSolved();
  EXPECT_EQ(g.level().currentLabel(), c.after);
}

TEST_P(DialLock, OnceSolvedItTakesNoPressAndActsThreeHundredMillisecondsLater) {
  const LockCase& c = GetParam();
  g.flag(c.gate) = true;
  g.wait(100);
  setTargets();
  EXPECT_EQ(g.interstitials(), 1);
  g.run("press " + piece(1));
  EXPECT_EQ(frame(1), c.targets[0]);
  g.wait(299);
  EXPECT_FALSE(g.flag(c.solved));
  EXPECT_EQ(g.level().currentLabel(), c.view);
  g.wait(1);
  expectSolved();
  EXPECT_EQ(g.level().currentLabel(), c.after);
  EXPECT_EQ(g.interstitials(), 0);
}

TEST_P(DialLock, LeavingItsViewDuringTheDelayStillSolvesIt) {
  const LockCase& c = GetParam();
  g.flag(c.gate) = true;
  g.wait(100);
  setTargets();
  g.run(g.level().currentLabel() == "bg1" ? "press bgClip.hit1" : "press bgClip.back_btn");
  EXPECT_NE(g.level().currentLabel(), c.view);
  g.wait(300);
  expectSolved();
  if (std::string(c.lock) == "flower.flower") {
    // The step moves the flower of the view shown then: the room view's copy.
    ASSERT_EQ(g.level().currentLabel(), "bg1");
    EXPECT_EQ(g.level().currentLabel(), "bg1");
    EXPECT_EQ(g.get("bgClip.flower.frame"), "3");
  } else {
    EXPECT_EQ(g.level().currentLabel(), c.after);
  }
}

TEST_P(DialLock, SolvedAgainItRepeatsTheAdvertAndTheJumpButRemovesNothing) {
  const LockCase& c = GetParam();
  g.flag(c.gate) = true;
  g.wait(100);
  setTargets();
  g.wait(300);
  g.interstitials();
  if (std::string(c.lock) == "flower.flower") g.go("bg1");  // the lock is gone with the flower open
  g.go(c.view);
  if (std::string(c.lock) == "flower.flower") g.level().clip("flower")->gotoAndStop(2);
  g.wait(100);
  if (std::string(c.view) == "bg1") {
    // The room view's drawer shows its lock solved: a full turn of a piece opens it again.
    for (int press = 0; press < c.states; ++press) g.run("press " + piece(1));
  } else {
    for (std::size_t i = 1; i <= c.targets.size(); ++i) EXPECT_EQ(frame(i), 1) << "a fresh lock";
    setTargets();
  }
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_EQ(g.level().currentLabel(), c.after);
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  EXPECT_TRUE(g.bar().itemClip(1)->visible);
}

INSTANTIATE_TEST_SUITE_P(
    Level2, DialLock,
    ::testing::Values(
        LockCase{"systempuzzle", "zoom8", "systempuzzle", 10, {9, 6, 2, 5}, "open4", "open5", 6, "zoom7"},
        LockCase{"nopuz", "zoom15", "nopuz", 10, {7, 6, 4, 3}, "open14", "open16", 0, "zoom16"},
        LockCase{"puzsol1", "zoom19", "puzsol1", 10, {9, 6, 10, 3}, "open17", "open18", 10, "zoom20"},
        LockCase{"puzsol2", "zoom25", "puzsol2", 10, {4, 2, 3, 4}, "open20", "open21", 15, "zoom26"},
        LockCase{"puzsol3", "zoom34", "puzsol3", 10, {3, 1, 2, 4}, "open24", "open25", 17, "zoom35"},
        LockCase{"curve", "zoom12", "curve", 3, {3, 2, 3, 2, 3, 2}, "open9", "open10", 0, "zoom13"},
        LockCase{"curve_in_the_room", "bg1", "draw1.puz", 3, {3, 2, 3, 2, 3, 2}, "open9", "open10", 0, "zoom13"},
        LockCase{"flower", "zoom22", "flower.flower", 6, {1, 3, 2, 5, 6, 4, 4, 4, 1}, "th13", "open26", 13, "zoom22"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlowerLock, ItsSuccessOpensTheFlowerOnThingFourteen) {
  RoomGame g;
  for (const char* f : {"br1", "br2", "br3", "br4", "br5", "th13"}) g.flag(f) = true;
  g.take(13);
  g.go("zoom22");
  g.wait(100);
  const std::vector<int> targets = {1, 3, 2, 5, 6, 4, 4, 4, 1};
  for (std::size_t i = 1; i <= 8; ++i) g.setDial("bgClip.flower.flower.g" + std::to_string(i), targets[i - 1]);
  g.wait(300);
  EXPECT_EQ(g.get("bgClip.flower.frame"), "3");
  for (std::size_t i = 1; i <= 9; ++i)
    EXPECT_EQ(g.get("bgClip.flower.g" + std::to_string(i) + ".frame"), std::to_string(targets[i - 1]));
  g.run("press bgClip.flower.thing14");
  EXPECT_TRUE(g.flag("th14"));
}

}  // namespace
