// The options panel, the music's start and stop points, the exit dialog and the back key.
#include <gtest/gtest.h>

#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

std::size_t loops(ShellGame& g) { return g.rt().services().music->playingChannels().size(); }

void openOptions(ShellGame& g) {
  g.run("click options");
  g.wait(600);
}

TEST(OptionsPanel, OpensOverACoverAndItsButtonsLeadOut) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(7));
  EXPECT_EQ(g.shell().node("optionsPanel")->y, -350);
  openOptions(g);
  EXPECT_EQ(g.shell().node("optionsPanel")->x, 600);
  EXPECT_EQ(g.shell().node("optionsPanel")->y, 350);
  EXPECT_TRUE(g.shell().node("stopPanel")->visible);
  app::CommandResult behind = app::Driver(g.game()).run("click bgClip.itemPanel");
  EXPECT_FALSE(behind.ok) << "the level takes no presses while the panel is open";
  g.log();
  g.run("click optionsPanel.walk_mc");
  EXPECT_EQ(g.log(), "browser.open(https://videos.example.org/twelve-rooms/walkthrough-level-7)");
  g.run("click optionsPanel.menuBtn");
  EXPECT_EQ(g.shell().currentLabel(), "playPage");
  EXPECT_FALSE(g.shell().node("stopPanel")->visible);
  EXPECT_EQ(loops(g), 1u) << "the menu starts the music again";
}

// Where the music starts and stops: a run of steps and how many loops play after each.
struct MusicStep {
  const char* step;
  std::size_t loops;
};

struct MusicRun {
  const char* what;
  std::vector<MusicStep> steps;
};

std::ostream& operator<<(std::ostream& out, const MusicRun& r) { return out << r.what; }

class Music : public ::testing::TestWithParam<MusicRun> {};

TEST_P(Music, PlaysOneLoopAtMost) {
  ShellGame g;
  g.toMenu();
  EXPECT_EQ(loops(g), 1u);
  for (const auto& s : GetParam().steps) {
    std::string step = s.step;
    if (step == "level") ASSERT_TRUE(g.playLevel(1));
    else if (step == "mute" || step == "unmute") {
      openOptions(g);
      g.run("click optionsPanel.sound");
      g.run("click optionsPanel.closeOp");
      g.wait(600);
    } else if (step == "menu") {
      openOptions(g);
      g.run("click optionsPanel.menuBtn");
    } else if (step == "totals") {
      g.shell().gotoAndStop("scorepage");
      g.wait(20);
    } else if (step == "again") {
      g.run("press Again_btn");
    } else {
      g.run(step);
    }
    EXPECT_EQ(loops(g), s.loops) << "after " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, Music,
    ::testing::Values(
        MusicRun{"focus", {{"focus out", 0}, {"focus in", 1}, {"focus out", 0}}},
        // An activation that no deactivation preceded does not stack a second loop.
        MusicRun{"focus in twice", {{"focus in", 1}, {"focus in", 1}}},
        MusicRun{"mute, then the menu", {{"level", 1}, {"mute", 0}, {"menu", 0}, {"focus out", 0}, {"focus in", 0}}},
        MusicRun{"mute, unmute", {{"level", 1}, {"mute", 0}, {"unmute", 1}}},
        MusicRun{"a restart plays again", {{"level", 1}, {"mute", 0}, {"restart", 0}, {"wait 5000", 1}}},
        MusicRun{"the totals page ignores focus", {{"totals", 1}, {"focus out", 1}, {"focus in", 1}}},
        MusicRun{"again on the totals page", {{"totals", 1}, {"again", 1}, {"focus in", 1}}}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST(Music, EachStartPlaysTheTrackFromItsBeginningForEver) {
  ShellGame g;
  g.toMenu();
  EXPECT_NE(g.log().find("music.play(bgSound,0,2147483647)"), std::string::npos);
}

TEST(ExitDialog, TheBackKeyAsksAndNoFadesTheDialogOut) {
  ShellGame g;
  g.toMenu();
  auto dialog = g.shell().node("gamesClose_mc");
  EXPECT_FALSE(dialog->visible);
  g.run("key back");
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->x, 647);
  EXPECT_EQ(dialog->y, 381);
  EXPECT_EQ(dialog->alpha(), 1);
  EXPECT_FALSE(g.rt().services().app->exitRequested()) << "the back key's own quitting is held back";
  g.run("press gamesClose_mc.no_btn");
  g.wait(300);
  EXPECT_TRUE(dialog->visible);
  EXPECT_LT(dialog->alpha(), 1);
  g.wait(450);
  EXPECT_FALSE(dialog->visible);
  EXPECT_EQ(dialog->y, 1500);
}

// The back key during the fade-out: the dialog asked for stays.
TEST(ExitDialog, TheBackKeyDuringTheFadeKeepsTheDialog) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(2));
  g.run("key back");
  g.run("press gamesClose_mc.no_btn");
  g.wait(300);
  g.run("key back");
  g.wait(1000);
  auto dialog = g.shell().node("gamesClose_mc");
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->alpha(), 1);
  EXPECT_EQ(dialog->y, 381);
  EXPECT_TRUE(g.shell().clockRunning(2)) << "the game behind goes on";
}

TEST(ExitDialog, YesStopsTheMusicAndEndsTheGame) {
  ShellGame g;
  g.toMenu();
  g.run("key back");
  g.log();
  g.run("press gamesClose_mc.yes_btn");
  EXPECT_EQ(g.log(), "music.stopAll(); app.exit()");
  EXPECT_TRUE(g.rt().services().app->exitRequested());
}

// A level's end routine that leaves the level page while the options panel is open: the result
// page is not blocked by the panel's cover.
TEST(OptionsPanel, ALevelEndingUnderTheOpenPanelLeavesAResultPageThatAnswers) {
  ShellGame g;
  auto* level = g.playLevel(3);
  ASSERT_TRUE(level);
  openOptions(g);
  level->endRoutine();
  g.wait(1100);
  EXPECT_EQ(g.shell().currentLabel(), "escapepage");
  EXPECT_FALSE(g.shell().node("stopPanel")->visible);
  EXPECT_TRUE(g.run("press nextbtnn"));
}

// Closing the panel after the end routine has stopped the clock starts a clock again; leaving the
// level page stops it, so no clock counts on into the saved times.
TEST(OptionsPanel, NoClockRunsOnAfterTheLevelPageIsLeft) {
  ShellGame g;
  auto* level = g.playLevel(3);
  ASSERT_TRUE(level);
  g.wait(5000);
  level->endRoutine();
  openOptions(g);
  g.run("click optionsPanel.closeOp");
  EXPECT_TRUE(g.shell().clockRunning(3));
  g.wait(1100);
  EXPECT_EQ(g.shell().currentLabel(), "escapepage");
  EXPECT_FALSE(g.shell().clockRunning(3));
  int seconds = g.shell().timeCount[3];
  g.wait(60000);
  EXPECT_EQ(g.shell().timeCount[3], seconds);
}

}  // namespace
