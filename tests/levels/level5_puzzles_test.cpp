// Level 5's puzzles: the box's thread sequence and the dial locks of the cot, the bag and the
// colour locker. Each acts only while it is shown.
#include "tests/levels/level5_game.h"

namespace {

using level5test::Level5Game;

// The box on its thread stage ("zoom16"), the threads armed.
struct Threads : Level5Game {
  Threads() {
    flag("use18") = true;
    go("zoom16");
    wait(100);
  }
  void pull(const std::vector<int>& threads) {
    for (int n : threads) run("press bgClip.box.threadpuz.g" + std::to_string(n));
  }
  std::string progress() { return frameOf("box.threadpuz.boxx"); }
};

std::vector<int> upTo(int last) {
  std::vector<int> v;
  for (int n = 1; n <= last; ++n) v.push_back(n);
  return v;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct ThreadCase {
  const char* name;
  std::vector<int> pulls;
  const char* progress;
};
void PrintTo(const ThreadCase& c, std::ostream* os) { *os << c.name; }

class Level5ThreadSequence : public ::testing::TestWithParam<ThreadCase> {};

// A wrong pull starts over and does not count itself, even when it is thread 1.
TEST_P(Level5ThreadSequence, ShowsTheRightPullsSinceTheLastWrongOne) {
  Threads g;
  g.pull(GetParam().pulls);
  EXPECT_EQ(g.progress(), GetParam().progress);
  g.interstitials();
  g.wait(600);
  EXPECT_FALSE(g.flag("open10"));
  EXPECT_EQ(g.interstitials(), 0);
}

INSTANTIATE_TEST_SUITE_P(Level5, Level5ThreadSequence,
                         ::testing::Values(ThreadCase{"oneTwice", {1, 1}, "1"},
                                           ThreadCase{"oneTwiceThenOne", {1, 1, 1}, "2"},
                                           ThreadCase{"elevenThenThirteen", upTo(11) + std::vector<int>{13}, "1"},
                                           ThreadCase{"fiveRight", upTo(5), "6"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level5Threads, TheTwelfthPullAsksForAnAdvertAndOpensTheBox600MsLater) {
  Threads g;
  g.interstitials();
  g.pull(upTo(12));
  EXPECT_EQ(g.progress(), "13");
  EXPECT_EQ(g.interstitials(), 1);
  // A wrong pull meanwhile resets the threads, not the step.
  g.pull({4});
  EXPECT_EQ(g.progress(), "1");
  g.wait(599);
  EXPECT_FALSE(g.flag("open10"));
  g.wait(1);
  EXPECT_TRUE(g.flag("open10"));
  EXPECT_EQ(g.frameOf("box"), "3");
}

// Nothing locks: after the twelve, threads 13 to 15 count on without a new success, and the
// twelve again solve it again.
TEST(Level5Threads, ThreadsAfterTheTwelfthCountOnAndTheSequenceRepeats) {
  Threads g;
  g.interstitials();
  g.pull(upTo(15));
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_EQ(g.get("bgClip.box.threadpuz.k"), "16");
  // Past thread 15 every pull is wrong: the first starts over, then the twelve count again.
  g.interstitials();
  g.pull(std::vector<int>{1} + upTo(12));
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(600);
  EXPECT_EQ(g.frameOf("box"), "3");
}

TEST(Level5Threads, LeavingTheBoxBeforeTheStepLosesTheSolve) {
  Threads g;
  g.pull(upTo(12));
  g.wait(300);
  g.run("press bgClip.back_btn");
  g.wait(300);
  EXPECT_FALSE(g.flag("open10"));
  g.go("zoom16");
  EXPECT_EQ(g.frameOf("box"), "2");
  EXPECT_EQ(g.progress(), "1");
}

// A dial lock in its view: pieces pressed to reach their frames from frame 1.
void setDials(Level5Game& g, const std::string& lock, const std::vector<int>& frames) {
  for (std::size_t i = 0; i < frames.size(); ++i)
    for (int f = 1; f < frames[i]; ++f) g.run("press bgClip." + lock + ".g" + std::to_string(i + 1));
}

TEST(Level5DialLocks, TheBagsLockWaitsForThePaintClueUntilTheNextPress) {
  Level5Game g;
  g.go("zoom24");
  g.wait(100);
  setDials(g, "bagpuz", {2, 3, 3, 2});
  g.wait(300);
  EXPECT_FALSE(g.flag("open16"));
  g.flag("open15") = true;
  g.interstitials();
  // A full turn of one dial: three presses, the last back on its target.
  for (int i = 0; i < 3; ++i) g.run("press bgClip.bagpuz.g1");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_TRUE(g.flag("open16"));
  EXPECT_EQ(g.label(), "zoom25");
  EXPECT_EQ(g.frameOf("bag"), "2");
}

TEST(Level5DialLocks, TheCotsSeventhDialStartsOnItsTarget) {
  Level5Game g;
  g.go("zoom18");
  g.wait(99);
  g.run("press bgClip.cotpuz.g1");
  EXPECT_EQ(g.frameOf("cotpuz.g1"), "1") << "armed 100 ms after it is built";
  g.wait(1);
  setDials(g, "cotpuz", {12, 10, 9, 8, 11, 7, 1, 2, 6, 5, 4, 3});
  EXPECT_EQ(g.frameOf("cotpuz.g7"), "1");
  g.wait(300);
  EXPECT_TRUE(g.flag("open12"));
  EXPECT_EQ(g.frameOf("cot"), "2");
}

TEST(Level5DialLocks, LeavingTheCotBeforeTheStepLosesTheSolve) {
  Level5Game g;
  g.go("zoom18");
  g.wait(100);
  setDials(g, "cotpuz", {12, 10, 9, 8, 11, 7, 1, 2, 6, 5, 4, 3});
  g.run("press bgClip.back_btn");
  g.wait(300);
  EXPECT_FALSE(g.flag("open12"));
}

// The colour locker open on "zoom28", its dial lock armed.
struct ColourLock : Level5Game {
  explicit ColourLock(bool compartmentOpen = false) {
    flag("open20") = true;
    flag("open25") = compartmentOpen;
    go("zoom28");
    wait(100);
  }
  void press(int button) { run("press bgClip.colorlocker.puz.g" + std::to_string(button)); }
  std::vector<std::string> displays() {
    std::vector<std::string> d;
    for (int i = 1; i <= 4; ++i) d.push_back(frameOf("colorlocker.puz.gg" + std::to_string(i)));
    return d;
  }
};

TEST(Level5DialLocks, AColourButtonShowsItsPressedFaceFor300Ms) {
  ColourLock g;
  g.press(2);
  EXPECT_EQ(g.frameOf("colorlocker.puz.g2"), "2");
  EXPECT_EQ(g.displays(), (std::vector<std::string>{"1", "2", "1", "1"}));
  g.wait(299);
  EXPECT_EQ(g.frameOf("colorlocker.puz.g2"), "2");
  g.wait(1);
  EXPECT_EQ(g.frameOf("colorlocker.puz.g2"), "1");
}

TEST(Level5DialLocks, TheColourLockNeedsTheNoteSeen) {
  ColourLock g;
  for (auto [button, presses] : {std::pair{1, 5}, {2, 3}, {3, 4}, {4, 2}})
    for (int i = 0; i < presses; ++i) g.press(button);
  g.wait(300);
  EXPECT_FALSE(g.flag("open18"));
  g.flag("open17") = true;
  for (int i = 0; i < 6; ++i) g.press(4);
  g.wait(300);
  EXPECT_TRUE(g.flag("open18"));
  EXPECT_EQ(g.frameOf("colorlocker.key"), "2");
}

// Built after the compartment opened, the lock shows the solved colours; setting them again is a
// new success.
TEST(Level5DialLocks, TheColourLockShowsItsSolvedColoursOnceTheCompartmentIsOpen) {
  ColourLock g(true);
  EXPECT_EQ(g.displays(), (std::vector<std::string>{"6", "4", "5", "3"}));
  EXPECT_EQ(g.frameOf("colorlocker.key"), "4");
  g.flag("open17") = true;
  g.interstitials();
  for (int i = 0; i < 6; ++i) g.press(1);
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_TRUE(g.flag("open18"));
  EXPECT_EQ(g.frameOf("colorlocker.key"), "2");
}

}  // namespace
