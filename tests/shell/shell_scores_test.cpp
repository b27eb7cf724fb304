// Level clocks and scores, the keep-first save rule, the result and totals pages.
#include <gtest/gtest.h>

#include "shell/Score.h"
#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

struct ScoreCase {
  int seconds;
  int score;
};

class ScoreFormula : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreFormula, FiftyThousandOverTheSecondsTimesAHundred) {
  EXPECT_EQ(shell::scoreForSeconds(GetParam().seconds), GetParam().score) << GetParam().seconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Shell, ScoreFormula,
                         ::testing::Values(ScoreCase{100, 50000}, ScoreCase{200, 25000}, ScoreCase{1, 5000000},
                                           ScoreCase{3, 1666666}, ScoreCase{7, 714285}, ScoreCase{5000000, 1},
                                           ScoreCase{5000001, 0},
                                           // No second counted: no division into infinity.
                                           ScoreCase{0, 0}),
    [](const auto& info) { return std::to_string(info.param.seconds) + "_seconds"; });

struct TotalsCase {
  std::vector<int> times;  // seconds of levels 1, 2, ...
  const char* shown;
};

class TotalsTime : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(TotalsTime, ShowsMinutesAndSecondsOfAllTwelveClocks) {
  ShellGame g;
  g.toMenu();
  int level = 1, scoreSum = 0;
  for (int t : GetParam().times) {
    g.shell().timeCount[level] = t;
    g.shell().gameScore[level] = 1000 * level;
    scoreSum += 1000 * level++;
  }
  g.shell().gotoAndStop("scorepage");
  EXPECT_EQ(g.shell().textField("totaltime_mc")->text, GetParam().shown);
  EXPECT_EQ(g.shell().textField("totalscore_mc")->text, std::to_string(scoreSum));
}

INSTANTIATE_TEST_SUITE_P(Shell, TotalsTime,
                         ::testing::Values(TotalsCase{{125}, "02:05"}, TotalsCase{{60, 5}, "01:05"},
                                           TotalsCase{{400, 25}, "07:05"}, TotalsCase{{0}, "00:00"},
                                           TotalsCase{{3600, 3600, 340, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "125:40"},
                                           TotalsCase{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "00:12"}),
    [](const auto& info) { return testsupport::caseName(std::string("shows_") + info.param.shown); });

// What the first completion of each level leaves in the store and on its page: levels 8 to 11
// save before they score, level 12 saves nothing.
struct FirstCompletion {
  int level;
  bool scoreStored;
  bool timeStored;
};

class FirstCompletionOf : public ::testing::TestWithParam<FirstCompletion> {};

TEST_P(FirstCompletionOf, SavesAsItsEndSequenceOrders) {
  const auto& c = GetParam();
  ShellGame g;
  ASSERT_TRUE(g.complete(c.level, 100));
  auto& s = g.shell();
  EXPECT_EQ(s.timeCount[c.level], 100);
  EXPECT_EQ(s.gameScore[c.level], 50000);
  std::string key = std::to_string(c.level);
  g.run("expect store.gameScore" + key + " == " + (c.scoreStored ? "50000" : "null"));
  g.run("expect store.timeCount" + key + " == " + (c.timeStored ? "100" : "null"));
  g.run(std::string("expect store.selectCnt == ") + (c.level == 12 ? "null" : "12"));
  if (c.level < 12) g.run("expect levelscore_txt.text == 50000");
  else g.run("expect totalscore_mc.text == 50000");
}

INSTANTIATE_TEST_SUITE_P(Shell, FirstCompletionOf,
                         ::testing::Values(FirstCompletion{1, true, true}, FirstCompletion{3, true, true},
                                           FirstCompletion{7, true, true}, FirstCompletion{8, false, true},
                                           FirstCompletion{11, false, true}, FirstCompletion{12, false, false}),
    [](const auto& info) { return "level" + std::to_string(info.param.level); });

// A second completion of a level 1 to 7 keeps and shows the first one's score and time.
TEST(KeepFirst, ASecondCompletionKeepsTheFirstScoreAndTime) {
  ShellGame g;
  ASSERT_TRUE(g.complete(3, 100));
  ASSERT_TRUE(g.complete(3, 100));
  EXPECT_EQ(g.shell().timeCount[3], 100);
  EXPECT_EQ(g.shell().gameScore[3], 50000);
  g.run("expect levelscore_txt.text == 50000");
  g.run("expect store.gameScore3 == 50000");
  g.run("expect store.timeCount3 == 100");
}

// Level 8 saves its time at its exit; its score reaches the store at the next exit of another level.
TEST(KeepFirst, LevelEightsScoreIsSavedByTheNextExit) {
  ShellGame g;
  ASSERT_TRUE(g.complete(8, 100));
  g.run("expect store.gameScore8 == null");
  ASSERT_TRUE(g.complete(2, 5));
  g.run("expect store.gameScore8 == 50000");
}

// A level left after 100 counted seconds has that time stored by another level's exit; its own
// later finish scores from all its seconds, but the stored time stays the first.
TEST(KeepFirst, AnAbandonedLevelsTimeIsStoredByAnotherExit) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(5));
  g.wait(100000);
  g.run("click options");
  g.wait(600);
  g.run("click optionsPanel.levelSelectBtn");
  ASSERT_TRUE(g.complete(6, 10));
  g.run("expect store.timeCount5 == 100");
  ASSERT_TRUE(g.complete(5, 150));
  EXPECT_EQ(g.shell().gameScore[5], 20000) << "scored from 250 seconds";
  g.run("expect store.gameScore5 == 20000");
  g.run("expect store.timeCount5 == 100");
  EXPECT_EQ(g.shell().timeCount[5], 100) << "pulled back to the stored time";
}

TEST(LevelClock, TheOptionsPanelPausesTheClockAndAQuickDoubleCloseLeavesOneClock) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(2));
  g.wait(10000);
  EXPECT_EQ(g.shell().timeCount[2], 10);
  g.run("click options");
  g.wait(30000);
  EXPECT_EQ(g.shell().timeCount[2], 10) << "paused while the panel is open";
  g.wait(600);
  g.run("click optionsPanel.closeOp");
  g.wait(20);
  g.run("click optionsPanel.closeOp");  // a second close while the panel slides away
  g.wait(600);
  g.run("click options");
  g.wait(600);
  g.run("click optionsPanel.closeOp");
  g.wait(20);
  int before = g.shell().timeCount[2];
  g.wait(10000);
  EXPECT_EQ(g.shell().timeCount[2], before + 10) << "one second a second: one clock";
  int running = 0;
  for (int n = 1; n <= 12; ++n) running += g.shell().clockRunning(n);
  EXPECT_EQ(running, 1);
}

TEST(LevelClock, AFocusChangeLeavesTheClockCounting) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(6));
  g.run("focus out");
  g.wait(5000);
  g.run("focus in");
  g.wait(5000);
  EXPECT_EQ(g.shell().timeCount[6], 10);
}

}  // namespace
