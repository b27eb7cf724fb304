// Level 1's three wheel locks: targets, the gate read only in the delayed step, the 100 ms
// success step, and a lock solved again after its view was entered again.
#include <functional>
#include <vector>

#include "tests/levels/level1_game.h"

namespace {

using level1test::Level1Game;
using level1::Level;

struct LockRow {
  const char* name;
  const char* view;
  const char* lock;    // path of the lock in its view
  const char* prefix;  // its wheels
  int states;
  std::vector<int> target;
  std::function<void(Level1Game&)> reach;  // opens the way to the lock
  std::function<bool&(Level&)> gate;
  std::function<bool(Level&)> solved;
  const char* display;  // the clip the success step sends on
  int displayFrame;
  int clue;  // the item the success removes (0: none)
};

const std::vector<LockRow>& locks() {
  static const std::vector<LockRow> rows = {
      {"digits",
       "s14",
       "puzzle",
       "n",
       10,
       {9, 6, 2},
       [](Level1Game& g) { g.click("paint.paint_mc"); },
       [](Level& l) -> bool& { return l.a[16]; },
       [](Level& l) { return l.p1; },
       "paint.paint_mc",
       3,
       1},
      {"letters",
       "s12",
       "berow_mc.berow1",
       "num",
       26,
       {2, 12, 21, 5},
       [](Level1Game&) {},
       [](Level& l) -> bool& { return l.p4; },
       [](Level& l) { return l.c2; },
       "berow_mc.berow1",
       3,
       15},
      {"colours",
       "s3",
       "coloring",
       "n",
       4,
       {3, 3, 4},
       [](Level1Game&) {},
       [](Level& l) -> bool& { return l.a[17]; },
       [](Level& l) { return l.p2; },
       "lamp_mc",
       2,
       0},
  };
  return rows;
}

std::string wheel(const LockRow& r, int k) { return std::string(r.lock) + "." + r.prefix + std::to_string(k); }

// Clicks every wheel onto its target, wheel 1 first, and tells whether the lock asked for an
// advert before the last click.
bool setTarget(Level1Game& g, const LockRow& r) {
  bool early = false;
  for (std::size_t k = 1; k <= r.target.size(); ++k) {
    g.clickTimes(wheel(r, static_cast<int>(k)), r.target[k - 1] - 1);
    if (k < r.target.size() && g.log().find("Interstitial") != std::string::npos) early = true;
  }
  return early;
}

void enter(Level1Game& g, const LockRow& r) {
  g.go(r.view);
  r.reach(g);
}

// The strip before a solve: the clue item among others.
void holdClue(Level1Game& g, const LockRow& r) {
  g.give(3);
  if (r.clue) g.give(r.clue);
  g.give(6);
}

// Clue item held, clue met, the lock's view entered; true when it asked for an advert early.
bool solveWithClue(Level1Game& g, const LockRow& r) {
  holdClue(g, r);
  r.gate(g.level()) = true;
  enter(g, r);
  g.log();
  return setTarget(g, r);
}

TEST(Level1Locks, EveryWheelStepsOnAndWrapsFromItsLastState) {
  for (const auto& r : locks()) {
    SCOPED_TRACE(r.name);
    Level1Game g;
    enter(g, r);
    for (int click = 1; click <= r.states; ++click) {
      g.click(wheel(r, 1));
      EXPECT_EQ(g.field(wheel(r, 1) + ".frame"), std::to_string(click == r.states ? 1 : click + 1));
    }
  }
}

TEST(Level1Locks, TheClickOntoTheLastTargetSolvesAnd100MsLaterTheStepOpens) {
  for (const auto& r : locks()) {
    SCOPED_TRACE(r.name);
    Level1Game g;
    EXPECT_FALSE(solveWithClue(g, r));
    EXPECT_NE(g.log().find("Interstitial"), std::string::npos);
    // Disarmed at once: the wheels take no more clicks.
    EXPECT_EQ(g.field(wheel(r, 1) + ".frame"), std::to_string(r.target[0]));
    g.click(wheel(r, 1));
    EXPECT_EQ(g.field(wheel(r, 1) + ".frame"), std::to_string(r.target[0]));
    g.wait(99);
    EXPECT_FALSE(r.solved(g.level()));
    g.wait(1);
    EXPECT_TRUE(r.solved(g.level()));
    EXPECT_EQ(g.field(std::string(r.display) + ".frame"), std::to_string(r.displayFrame));
    if (r.clue) {
      EXPECT_EQ(g.field("invantory.obj" + std::to_string(r.clue) + ".visible"), "false");
      EXPECT_EQ(g.slotItem(1), 3);
      EXPECT_EQ(g.slotItem(2), 6);
      EXPECT_EQ(g.slotItem(3), 0);
    }
  }
}

// A right setting while the clue is not met is spent: advert asked, wheels disarmed, nothing
// opened; the lock must be set again after its view was entered again.
TEST(Level1Locks, ASolveWithoutTheClueIsSpent) {
  for (const auto& r : locks()) {
    SCOPED_TRACE(r.name);
    Level1Game g;
    holdClue(g, r);
    enter(g, r);
    g.log();
    setTarget(g, r);
    EXPECT_NE(g.log().find("Interstitial"), std::string::npos);
    r.gate(g.level()) = true;  // the clue met during the 100 ms counts: the step reads it then
    g.wait(100);
    EXPECT_TRUE(r.solved(g.level()));
  }
  for (const auto& r : locks()) {
    SCOPED_TRACE(std::string(r.name) + ", clue never met");
    Level1Game g;
    holdClue(g, r);
    enter(g, r);
    std::string before = g.field(std::string(r.display) + ".frame");
    setTarget(g, r);
    g.wait(200);
    EXPECT_FALSE(r.solved(g.level()));
    EXPECT_EQ(g.field(std::string(r.display) + ".frame"), before);
    if (r.clue) {
      EXPECT_EQ(g.slotItem(2), r.clue);
    }
    g.click(wheel(r, 1));  // disarmed
    EXPECT_EQ(g.field(wheel(r, 1) + ".frame"), std::to_string(r.target[0]));
    r.gate(g.level()) = true;
    g.go("s1");
    enter(g, r);
    EXPECT_EQ(g.field(wheel(r, 1) + ".frame"), "1");
    setTarget(g, r);
    g.wait(100);
    EXPECT_TRUE(r.solved(g.level()));
  }
}

// The success step runs even when the view was left in the 100 ms; its display move waits for
// the view's next entry.
TEST(Level1Locks, LeavingTheViewWithin100MsStillSolves) {
  for (const auto& r : locks()) {
    SCOPED_TRACE(r.name);
    Level1Game g;
    solveWithClue(g, r);
    g.click("bck_btn");
    g.wait(100);
    EXPECT_TRUE(r.solved(g.level()));
    if (r.clue) {
      EXPECT_EQ(g.slotItem(2), 6);
    }
    enter(g, r);
    EXPECT_EQ(g.field(std::string(r.display) + ".frame"), std::to_string(r.displayFrame));
  }
}

// A lock solved again after its view was entered again asks for the advert again but removes
// its clue item only once: the second removal would have freed another item's slot.
TEST(Level1Locks, SolvingAgainRemovesNothingMore) {
  for (const auto& r : locks()) {
    if (!r.clue) continue;
    SCOPED_TRACE(r.name);
    Level1Game g;
    solveWithClue(g, r);
    g.wait(100);
    g.give(9);  // moves into the slot the clue item left
    ASSERT_EQ(g.slotItem(3), 9);
    g.go("s1");
    g.go(r.view);
    // The opened cabinet shows no wheels; the digit lock stays beside the moved painting.
    if (g.field(wheel(r, 1) + ".exists") != "true") continue;
    g.log();
    setTarget(g, r);
    EXPECT_NE(g.log().find("Interstitial"), std::string::npos);
    g.wait(100);
    EXPECT_EQ(g.slotItem(1), 3);
    EXPECT_EQ(g.slotItem(2), 6);
    EXPECT_EQ(g.slotItem(3), 9);
    EXPECT_EQ(g.field("invantory.obj9.visible"), "true");
  }
}

}  // namespace
