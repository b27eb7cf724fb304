// Level 4's dial locks, each with its own rows: pieces, targets, gate and success step.
#include "tests/levels/level4_game.h"

namespace {

using level4test::Level4Game;

struct LockCase {
  const char* name;
  const char* view;
  std::vector<int> targets;
  const char* gate;
  const char* solved;
  int clue;           // the item its success step drops, 0 none
  const char* after;  // the view after the success step
};

class Level4DialLock : public ::testing::TestWithParam<LockCase> {
 protected:
  void SetUp() override {
    const LockCase& c = GetParam();
    if (c.clue) g.take(c.clue);
    g.take(1);
    g.go(c.view);
    g.wait(100);
    g.log();
  }
  std::string piece(std::size_t k) { return std::string("bgClip.") + GetParam().name + ".g" + std::to_string(k); }
  void setTargets() {
    const auto& t = GetParam().targets;
    for (std::size_t k = 1; k <= t.size(); ++k) g.setDial(piece(k), t[k - 1]);
  }
  Level4Game g;
};

// The right setting made with the gate shut opens nothing; with the gate open a full turn of a
// piece brings it back, and that press opens the lock.
TEST_P(Level4DialLock, OpensOnThePressThatFindsTargetsAndGateTogether) {
  const LockCase& c = GetParam();
  setTargets();
  g.wait(300);
  EXPECT_FALSE(g.flag(c.solved));
  g.flag(c.gate) = true;
  for (int press = 1; press <= 10; ++press) g.run("press " + piece(1));
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(299);
  EXPECT_FALSE(g.flag(c.solved));
  g.wait(1);
  EXPECT_TRUE(g.flag(c.solved));
  EXPECT_EQ(g.level().currentLabel(), c.after);
  if (c.clue) {
    EXPECT_FALSE(g.bar().holdsItsSlot(c.clue));
  }
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
}

// Leaving the view in the 300 ms before the step loses the solve: no flag, no drop, no jump; the
// lock is built anew on the next entry and opens again.
TEST_P(Level4DialLock, LeavingDuringTheDelayLosesTheSolve) {
  const LockCase& c = GetParam();
  g.flag(c.gate) = true;
  setTargets();
  g.wait(100);
  g.go("bg1");
  g.wait(300);
  EXPECT_FALSE(g.flag(c.solved));
  EXPECT_EQ(g.level().currentLabel(), "bg1");
  if (c.clue) {
    EXPECT_TRUE(g.bar().holdsItsSlot(c.clue));
  }
  g.go(c.view);
  g.wait(100);
  setTargets();
  g.wait(300);
  EXPECT_TRUE(g.flag(c.solved));
  EXPECT_EQ(g.level().currentLabel(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Level4, Level4DialLock,
    ::testing::Values(LockCase{"nopuzsol", "zoom10", {6, 6, 7, 9}, "open8", "open9", 5, "zoom11"},
                      LockCase{"window", "zoom16", {5, 9, 4, 6}, "open17", "open19", 0, "zoom17"},
                      LockCase{"numberpuzsol", "zoom28", {6, 3, 4, 7, 8, 5, 2}, "open26", "open31", 0, "zoom29"}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawer lock's gate opened from the bar without leaving the lock's view.
TEST(Level4DrawerLock, OpensAfterTheBottlesPanelWasOpenedOverIt) {
  Level4Game g;
  g.take(5);
  g.go("zoom10");
  g.wait(100);
  const int targets[] = {6, 6, 7, 9};
  for (int k = 1; k <= 4; ++k) g.setDial("bgClip.nopuzsol.g" + std::to_string(k), targets[k - 1]);
  g.run("press bgClip.storagedevice.stobj5");
  EXPECT_TRUE(g.flag("open8"));
  g.wait(540);
  g.run("click bgClip.panel2.close2");
  g.wait(1000);
  for (int press = 1; press <= 10; ++press) g.run("press bgClip.nopuzsol.g4");
  g.wait(300);
  EXPECT_TRUE(g.flag("open9"));
  EXPECT_TRUE(g.flag("fr13"));
  EXPECT_FALSE(g.bar().holdsItsSlot(5));
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj5.visible"), "false");
  EXPECT_EQ(g.frameOf("draw1.g3"), "7");
}

// No gate: the press that completes the sixteen targets opens the small box, also when its
// panel was closed in the 300 ms that follow.
TEST(Level4SmallBoxLock, OpensAtTheCompletingPressAndEvenWithThePanelClosed) {
  const std::vector<int> targets = {16, 15, 14, 13, 9, 10, 12, 11, 8, 1, 2, 3, 7, 6, 5, 4};
  Level4Game g;
  g.take(9);
  g.run("press bgClip.storagedevice.stobj9");
  g.wait(540);
  g.run("press bgClip.panel3.box.gk");
  g.wait(100);
  g.log();
  for (int k = 1; k <= 16; ++k) {
    std::string piece = "bgClip.panel3.box.flowersol.g" + std::to_string(k);
    int presses = targets[static_cast<std::size_t>(k - 1)] - 1;
    if (k == 16) --presses;
    for (int p = 0; p < presses; ++p) g.run("press " + piece);
  }
  EXPECT_EQ(g.interstitials(), 0);
  g.run("press bgClip.panel3.box.flowersol.g16");
  EXPECT_EQ(g.interstitials(), 1);
  g.run("click bgClip.panel3.close3");
  g.wait(300);
  EXPECT_TRUE(g.flag("open25"));
  EXPECT_EQ(g.frameOf("panel3.box"), "3");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj9.frame"), "2");
  EXPECT_TRUE(g.bar().holdsItsSlot(9));
  g.wait(1000);
  g.run("press bgClip.storagedevice.stobj9");
  g.wait(540);
  g.run("press bgClip.panel3.box.thing10");
  EXPECT_TRUE(g.flag("th10"));
}

}  // namespace
