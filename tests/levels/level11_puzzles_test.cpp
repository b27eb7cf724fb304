// Level 11's puzzles: the three dial locks (targets, a late gate, arming, leaving within the step)
// and the six switches of item 4's close-up.
#include "tests/levels/level11_game.h"

namespace {

using level11test::Level11Game;

// Puts item n in the bar without a visit to its view. Items fill the slots in the order taken, so
// after 4 and then 17 the tests find 17 in slot 2.
void take(Level11Game& g, int n) {
  g.flag("th" + std::to_string(n)) = true;
  g.level().addstorage(n);
  g.level().move_inv();
}

// One dial lock as the tests see it. Targets are frames counted from 1, and `states` is how many
// presses bring a piece round to where it began: of 6 states, target 5 takes 4 presses from frame
// 1.
struct Lock {
  const char* name;
  std::string view;              // where the lock stands
  std::string path;              // the lock, in that view
  std::vector<std::string> way;  // flags that show it there
  std::string gate;
  std::vector<int> targets;
  int states;
  std::string solved, after;  // its flag, and the view its step goes to
  int clue;                   // the item its step drops (0: none)
};

// A target of 1 needs no press, so the solving press is not always on s4: the cupboard lock's {3,
// 2, 4, 1} takes 2, 1, 3 and 0 presses and is solved by the third press on s3.
const Lock kLocks[] = {
    {"drawer_lock", "zoom8", "puv1", {}, "th4", {1, 4, 3, 2}, 4, "open1", "zoom7", 0},
    {"socket_lock",
     "zoom14",
     "black.puv2",
     {"use3", "use4", "use5", "use6"},
     "gap11",
     {6, 5, 5, 4},
     6,
     "open2",
     "zoom4",
     5},
    {"cupboard_lock", "zoom24", "puv3", {}, "gap21", {3, 2, 4, 1}, 4, "open3", "zoom23", 13},
};

// Prepares a level in which the lock can be reached but its gate is still unset; each test sets
// the gate when it needs it. The clue item is the only one taken, so it stands in slot 1.
struct LockGame : Level11Game {
  explicit LockGame(const Lock& l) : lock(l) {
    if (l.clue) take(*this, l.clue);
    for (const auto& f : l.way) flag(f) = true;
  }
  // Without the wait the first press would be lost and the whole setting would end one press
  // short.
  void enter() {
    level().goView(lock.view);
    wait(1);  // armed 0 ms after the build
  }
  // The presses are counted from frame 1, so this reaches the targets only on a lock just built
  // and not yet turned.
  void set() { dial(lock.path, lock.targets, lock.states); }
  std::vector<std::string> frames() {
    std::vector<std::string> f;
    for (int k = 1; k <= 4; ++k) f.push_back(frameOf(lock.path + ".s" + std::to_string(k)));
    return f;
  }
  // Refers to the test's parameter, which outlives the game built in the test body.
  const Lock& lock;
};

// GoogleTest finds this by argument type and names the case in a failure instead of dumping its
// bytes.
void PrintTo(const Lock& c, std::ostream* os) { *os << c.name; }

class Level11Locks : public ::testing::TestWithParam<Lock> {};

// The advert is asked for at the solving press, the flag and the change of view come 100 ms later.
// Reading `interstitials()` starts its count again, so the last 0 means that the step asked for no
// second advert.
TEST_P(Level11Locks, OpensOnThePressThatSetsTheLastPieceWithItsGate) {
  LockGame g(GetParam());
  g.flag(g.lock.gate) = true;
  g.enter();
  g.set();
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_FALSE(g.flag(g.lock.solved));
  g.wait(99);
  EXPECT_FALSE(g.flag(g.lock.solved));
  g.wait(1);
  EXPECT_TRUE(g.flag(g.lock.solved));
  EXPECT_EQ(g.label(), g.lock.after);
  if (g.lock.clue) {
    EXPECT_FALSE(g.shown("storagedevice.stobj" + std::to_string(g.lock.clue)));
    EXPECT_EQ(g.slot(1), "0");
  }
  EXPECT_EQ(g.interstitials(), 0);
}

TEST_P(Level11Locks, PressesBeforeItIsArmedTurnNothing) {
  LockGame g(GetParam());
  // Goes to the view directly, since `enter()` would let the arming pass.
  g.level().goView(g.lock.view);
  g.press(g.lock.path + ".s2");
  EXPECT_EQ(g.frames(), std::vector<std::string>(4, "1"));
  g.wait(1);
  g.press(g.lock.path + ".s2");
  EXPECT_EQ(g.frameOf(g.lock.path + ".s2"), "2");
}

TEST_P(Level11Locks, ASettingMadeBeforeTheGateOpensOnlyOnALaterFullTurn) {
  LockGame g(GetParam());
  g.enter();
  g.set();
  g.wait(200);
  EXPECT_FALSE(g.flag(g.lock.solved));
  g.flag(g.lock.gate) = true;
  // Setting the gate's flag opens nothing by itself: the lock is checked on a press. With 4
  // states, three presses keep s1 off its target and the fourth brings it back.
  g.turn(g.lock.path + ".s1", g.lock.states - 1);
  EXPECT_EQ(g.interstitials(), 0);
  g.press(g.lock.path + ".s1");  // back on target
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(100);
  EXPECT_TRUE(g.flag(g.lock.solved));
}

TEST_P(Level11Locks, LeftWithinItsStepItStaysShutAndIsBuiltAnew) {
  LockGame g(GetParam());
  g.flag(g.lock.gate) = true;
  g.enter();
  g.set();
  // `back()` lets 20 ms pass, well inside the 100 ms step; the wait after it runs beyond the
  // step's end.
  g.back();
  g.wait(200);
  EXPECT_EQ(g.interstitials(), 1);  // asked at the solving press
  EXPECT_FALSE(g.flag(g.lock.solved));
  if (g.lock.clue) {
    EXPECT_TRUE(g.shown("storagedevice.stobj" + std::to_string(g.lock.clue)));
  }
  g.enter();
  EXPECT_EQ(g.frames(), std::vector<std::string>(4, "1"));
}

INSTANTIATE_TEST_SUITE_P(Level11, Level11Locks, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// The six switches: built on the radio's frame 2, armed 300 ms later, lit in order.
struct SwitchCase {
  const char* name;
  bool gate;                 // item 17's clue read
  int armedAfterMs;          // from the tap on `car` to the first press
  std::vector<int> presses;  // switches pressed in turn
  std::vector<int> lit;      // lit afterwards
  // Also tells which flag to expect: with 1 `open4` must be set 200 ms later, with 0 it must stay
  // unset.
  int adverts;
};

struct SwitchGame : Level11Game {
  // Ends right at the tap on `car` with no wait, so each test measures the arming time from there.
  explicit SwitchGame(bool gate) {
    take(*this, 4);
    take(*this, 17);
    flag("gap12") = gate;
    open(4);
    click("panel4.obj4.car");
  }
  std::string sw(int k) { return "panel4.obj4.puv4.s" + std::to_string(k); }
  std::vector<int> lit() {
    std::vector<int> l;
    for (int k = 1; k <= 6; ++k) {
      bool on = frameOf(sw(k)) == "2";
      // A switch shows its light by both frame and glow; a mismatch is reported here, whatever
      // list the test expects.
      EXPECT_EQ(on, level().node(sw(k))->glow().has_value()) << "switch " << k;
      if (on) l.push_back(k);
    }
    return l;
  }
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class Level11Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Level11Switches, LightInTheirOrder) {
  const auto& c = GetParam();
  SwitchGame g(c.gate);
  g.wait(c.armedAfterMs);
  for (int k : c.presses) g.run("press bgClip." + g.sw(k));
  EXPECT_EQ(g.lit(), c.lit);
  EXPECT_EQ(g.interstitials(), c.adverts);
  g.wait(200);
  EXPECT_EQ(g.flag("open4"), c.adverts == 1);
}

// A wrong press puts out the whole row and does not count as a new first press: 1, 2, 3, 1 leaves
// nothing lit, and only the next 1 and 2 light again. Without the clue the full row lights but
// stays unsolved, so a seventh press clears it.
INSTANTIATE_TEST_SUITE_P(
    Level11, Level11Switches,
    ::testing::Values(SwitchCase{"in_order", true, 300, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 1},
                      SwitchCase{"out_of_turn_starts_again", true, 300, {1, 2, 3, 1}, {}, 0},
                      SwitchCase{"again_from_the_first", true, 300, {1, 2, 3, 1, 1, 2}, {1, 2}, 0},
                      SwitchCase{"a_lit_switch_again", true, 300, {1, 2, 2}, {}, 0},
                      SwitchCase{"six_without_the_clue", false, 300, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 0},
                      SwitchCase{"a_seventh_press_without_the_clue", false, 300, {1, 2, 3, 4, 5, 6, 6}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level11Switches, PressesInTheFirst300MsDoNothing) {
  SwitchGame g(true);
  g.wait(299);
  g.run("press bgClip." + g.sw(1));
  EXPECT_TRUE(g.lit().empty());
  g.wait(1);
  g.run("press bgClip." + g.sw(1));
  EXPECT_EQ(g.lit(), std::vector<int>{1});
}

TEST(Level11Switches, SolvedTheyDropThePostcardAndShowTheUnlockedLid) {
  SwitchGame g(true);
  g.wait(300);
  for (int k = 1; k <= 6; ++k) g.run("press bgClip." + g.sw(k));
  g.run("press bgClip." + g.sw(1));  // disarmed once solved: nothing unlights
  EXPECT_EQ(g.lit(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(200);
  EXPECT_TRUE(g.flag("fr4"));
  EXPECT_FALSE(g.shown("storagedevice.stobj17"));  // dropped under the open panel
  EXPECT_EQ(g.slot(2), "0");
  EXPECT_EQ(g.frameOf("panel4.obj4"), "3");
  EXPECT_TRUE(g.flag("gap17"));
  // Opening the panel again shows that the unlocked lid is kept and not just left on display.
  g.close(4);
  g.open(4);
  EXPECT_EQ(g.frameOf("panel4.obj4"), "3");
}

TEST(Level11Switches, ThePanelClosedWithinTheStepLeavesThemUnsolved) {
  SwitchGame g(true);
  g.wait(300);
  for (int k = 1; k <= 6; ++k) g.run("press bgClip." + g.sw(k));
  // Closes at the same instant as the sixth press, before the 200 ms step can set `open4` or drop
  // item 17; the advert has been asked for by then.
  g.click("panel4.close4");
  g.wait(300);
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_FALSE(g.flag("open4"));
  EXPECT_TRUE(g.shown("storagedevice.stobj17"));
  g.open(4);
  EXPECT_EQ(g.frameOf("panel4.obj4"), "1");  // the front face: the switches are built anew
  g.click("panel4.obj4.car");
  EXPECT_TRUE(g.lit().empty());
}

}  // namespace
