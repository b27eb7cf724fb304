// Level 6's dial locks: the drawers' lock, the compartment lock and the lock box in item 6's
// panel, each with its targets, gate and success step.
#include "tests/levels/level6_game.h"

namespace {

using level6test::Level6Game;

struct LockCase {
  const char* name;
  std::string view;  // where it stands ("" for item 6's panel)
  std::string lock;  // its path in the level
  std::vector<int> targets;
  std::string gate;
  std::string solved;   // the flag its step sets ("" none)
  std::string landsOn;  // the view its step shows
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

const LockCase kLocks[] = {
    {"DrawersLock", "zoom11", "apsol3", {2, 6, 8}, "pan2", "open3", "zoom10"},
    {"CompartmentLock", "zoom16", "apsol4", {4, 8, 3, 6}, "use5", "open4", "zoom7"},
    {"LockBox", "", "panel6.objj.apsol2", {7, 7, 8, 6}, "cl1", "", "bg1"},
};

// The lock shown: its view entered, or item 6's panel opened on its dials.
void show(Level6Game& g, const LockCase& c) {
  if (c.view.empty()) {
    g.take(6);
    g.openPanel(6);
    g.click("panel6.objj.zs1");
  } else {
    g.go(c.view);
  }
  g.log();
}

class Level6Lock : public ::testing::TestWithParam<LockCase> {};

TEST_P(Level6Lock, TakesPressesAtOnceAndOpensOnItsTargetsOnlyWithItsGate) {
  const LockCase& c = GetParam();
  Level6Game g;
  show(g, c);
  // Armed when built: the first press steps a dial.
  g.press(c.lock + ".s1");
  EXPECT_EQ(g.frame(c.lock + ".s1"), 2);
  for (int i = 0; i < 9; ++i) g.press(c.lock + ".s1");  // round to frame 1 again
  EXPECT_EQ(g.frame(c.lock + ".s1"), 1);
  g.dial(c.lock, c.targets);
  EXPECT_EQ(g.interstitials(), 0);
  // The gate is read at a press: a full turn of a dial brings it back with the gate set.
  g.flag(c.gate) = true;
  for (int i = 0; i < 10; ++i) g.press(c.lock + ".s2");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(299);
  if (!c.solved.empty()) {
    EXPECT_FALSE(g.flag(c.solved));
  }
  g.wait(1);
  if (!c.solved.empty()) {
    EXPECT_TRUE(g.flag(c.solved));
  }
  EXPECT_EQ(g.level().currentLabel(), c.landsOn);
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6Lock, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level6DialLocks, TheLockBoxOpensItsContentWithNoFlagAndOffersTheJar) {
  Level6Game g;
  g.flag("cl1") = true;
  show(g, kLocks[2]);
  g.dial("panel6.objj.apsol2", {7, 7, 8, 6});
  g.wait(300);
  EXPECT_EQ(g.frame("panel6.objj"), 2);
  EXPECT_EQ(g.frame("storagedevice.stobj6.obj6"), 2);
  EXPECT_TRUE(g.shown("panel6.objj.thing7"));
  EXPECT_FALSE(g.flag("open1") || g.flag("open2"));
}

TEST(Level6DialLocks, TheLockBoxStepRunsWithItsPanelClosed) {
  Level6Game g;
  g.flag("cl1") = true;
  show(g, kLocks[2]);
  g.dial("panel6.objj.apsol2", {7, 7, 8, 6});
  g.click("panel6.close1");
  g.wait(300);
  EXPECT_EQ(g.frame("panel6.objj"), 2);
}

TEST(Level6DialLocks, ALockLeftBeforeItsStepStaysShutAndIsBuiltAfresh) {
  Level6Game g;
  g.flag("pan2") = true;
  g.go("zoom10");
  g.click("zss1");
  g.dial("apsol3", {2, 6, 8});
  g.wait(100);
  g.back();
  g.wait(300);
  EXPECT_FALSE(g.flag("open3"));
  EXPECT_EQ(g.level().currentLabel(), "zoom10");
  g.click("zss1");
  EXPECT_EQ(g.frame("apsol3.s1"), 1);
}

}  // namespace
