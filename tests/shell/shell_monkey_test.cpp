// Random play over the shell and the test levels: after every press, move, back key, focus
// change and wait, at most one level clock runs, none runs off the level page, and the game is on
// one of its pages.
#include <gtest/gtest.h>

#include "runtime/Checks.h"
#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

TEST(RandomPlay, KeepsTheShellsRulesForThreeThousandEvents) {
  testsupport::ShellGame g;
  g.wait(5000);
  EXPECT_TRUE(g.run("monkey 3000"));
}

// The rules themselves: each sees the state it forbids.
struct Broken {
  const char* what;
  std::function<void(shell::Mainclass&)> breakIt;
  const char* said;
};

std::ostream& operator<<(std::ostream& out, const Broken& b) { return out << b.what; }

class ShellRules : public ::testing::TestWithParam<Broken> {};

TEST_P(ShellRules, NameWhatIsWrong) {
  testsupport::ShellGame g;
  ASSERT_TRUE(g.playLevel(3));
  EXPECT_EQ(tr::GameChecks::global().firstBroken(g.rt()), std::nullopt);
  GetParam().breakIt(g.shell());
  auto broken = tr::GameChecks::global().firstBroken(g.rt());
  ASSERT_TRUE(broken);
  EXPECT_EQ(*broken, GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellRules,
    ::testing::Values(
        Broken{"two clocks", [](shell::Mainclass& s) { s.startLevelClock(5); },
               "at most one level clock runs: the clocks of levels 3, 5 run"},
        Broken{"a clock off the level page",
               [](shell::Mainclass& s) {
                 s.gotoAndStop("levelpage");
                 s.startLevelClock(3);
               },
               "no level clock runs off the level page: the clock of level 3 runs on frame 4 \"levelpage\""},
        Broken{"the pass-through frame at rest",
               [](shell::Mainclass& s) {
                 s.stopLevelClock(3);
                 s.gotoAndStop(2);
               },
               "the game is on one of its pages: the main timeline is on frame 2"}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

}  // namespace
