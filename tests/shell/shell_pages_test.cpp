// Start-up, the pages and how one leads to another, level hosting.
#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

TEST(ShellStart, AFreshInstallReachesTheMenuAndPlayOpensLevelSelectWithEveryLevelOpen) {
  ShellGame g;
  EXPECT_EQ(g.shell().currentFrame(), 1);
  EXPECT_FALSE(g.shell().node("stopPanel")->visible);
  const auto& display = g.rt().display();
  EXPECT_TRUE(display.keepAwake && display.alignTopLeft && display.exactFit && display.fullScreen);
  // Reading the log also empties it, so a later read shows just what happened in between.
  EXPECT_EQ(g.log(),
            "app.keepAwake(); ads.showBanner(tr-ads-banner-0000000001,320,50,bottom-center); app.keepAwake()");
  g.toLevelSelect();
  EXPECT_EQ(g.shell().lev, 1);
  EXPECT_EQ(g.shell().node("coml.comlevel")->x, 60);
  EXPECT_FALSE(g.shell().node("nextlevel")->visible);
  // Frame 2 is the open face of a tile and frame 1 the closed one; tiles 13 and 14 stay closed
  // even though every playable level is open.
  for (int n = 1; n <= 14; ++n)
    EXPECT_EQ(g.shell().clip("coml.comlevel.levl" + std::to_string(n))->currentFrame(), n <= 12 ? 2 : 1) << n;
}

// The shipped scene holds every child the shell drives, by its instance name.
TEST(ShellScene, EveryPageHoldsTheChildrenTheShellDrives) {
  // A page's frame label and the paths, from the shell down, that must lead to a node while that
  // page is showing.
  struct Page {
    const char* label;
    std::vector<std::string> paths;
  };
  std::vector<Page> pages = {
      {"playPage", {"title1.txt", "play_btn.txt", "combobox.txt", "combobox.flag", "langbox", "Rate_mc.Rate"}},
      {"levelpage", {"coml.comlevel", "nextlevel", "prevlevel", "more_btn.txt", "gamesPanel_mc.clip_mc.link17",
                     "gamesPanel_mc.up_mc", "gamesPanel_mc.down_mc", "gamesPanel_mc.close_mc"}},
      {"addlevel", {"cont_mc", "options", "ophide", "optionsPanel.closeOp", "optionsPanel.menuBtn",
                    "optionsPanel.sound.txt", "optionsPanel.walk_mc", "optionsPanel.levelSelectBtn"}},
      {"escapepage", {"nextbtnn.txt", "levelscore_txt", "Rate_mc.Rate", "more_btn"}},
      {"scorepage", {"totalscore_mc", "totaltime_mc", "Again_btn.txt", "Rate_mc.Rate", "more_btn"}},
  };
  // The numbered children are added by loop to the entries for playPage and levelpage, so these
  // two must stay first and second in the list.
  for (int i = 1; i <= 33; ++i) pages[0].paths.push_back("langbox.lb" + std::to_string(i) + ".flag");
  for (int n = 1; n <= 14; ++n) pages[1].paths.push_back("coml.comlevel.levl" + std::to_string(n) + ".caption.txt");
  ShellGame g;
  g.toMenu();
  for (const auto& page : pages) {
    // Paths are looked up only after the jump, since a page's children are on the timeline only
    // while its frame is showing.
    g.shell().gotoAndStop(page.label);
    // The cover and the exit dialog are needed on every page, so they are checked on each one.
    for (const auto& path : {"stopPanel", "gamesClose_mc.aru.txt", "gamesClose_mc.yes_btn", "gamesClose_mc.no_btn"})
      EXPECT_TRUE(g.shell().node(path)) << page.label << ": " << path;
    for (const auto& path : page.paths) EXPECT_TRUE(g.shell().node(path)) << page.label << ": " << path;
  }
  // Flags and the rate face have a frame per language, in language order.
  EXPECT_EQ(g.shell().clip("Rate_mc.Rate")->totalFrames(), 33);
  // The loop ends on scorepage, which has the rate face but no language box, so the flag can be
  // read only after going back to the menu.
  g.shell().gotoAndStop("playPage");
  auto flag = g.shell().clip("combobox.flag");
  ASSERT_EQ(flag->totalFrames(), 33);
  EXPECT_EQ(flag->symbol()->frameOfLabel("en"), 1);
  EXPECT_EQ(flag->symbol()->frameOfLabel("un"), 33);
}

TEST(ShellScene, CoversAndPanelsLieInTheirDepthOrder) {
  ShellGame g;
  g.toMenu();
  // The position in the shell's child list is the drawing order: a higher index lies in front and
  // gets the press first.
  auto depth = [&](const char* name) { return g.shell().indexOf(g.shell().node(name).get()); };
  g.shell().gotoAndStop("addlevel");
  // Each pair is one step from back to front. stopPanel has to lie above the level and the options
  // button to block them, yet below optionsPanel, whose buttons must still answer; the exit dialog
  // is in front of them all.
  EXPECT_LT(depth("cont_mc"), depth("options"));
  EXPECT_LT(depth("options"), depth("ophide"));
  EXPECT_LT(depth("ophide"), depth("stopPanel"));
  EXPECT_LT(depth("stopPanel"), depth("optionsPanel"));
  EXPECT_LT(depth("optionsPanel"), depth("gamesClose_mc"));
  // The level page opens with the options button covered until the level has started.
  EXPECT_TRUE(g.shell().node("ophide")->visible);
  g.shell().gotoAndStop("levelpage");
  EXPECT_LT(depth("stopPanel"), depth("gamesPanel_mc"));
  EXPECT_LT(depth("gamesPanel_mc"), depth("gamesClose_mc"));
  EXPECT_GE(g.shell().node("gamesPanel_mc")->y, 720) << "the more-games panel rests out of sight";
}

TEST(ShellStart, TheLoadingPageLastsAHundredFramesAndASecond) {
  ShellGame g;
  g.wait(4332);  // the count reaches 100 at frame 100 (3333 ms); a second later the menu comes
  EXPECT_EQ(g.shell().currentFrame(), 1);
  // 100 frames and a second end at about 4333.3 ms, which falls between the two checks at 4332 and
  // 4334.
  g.wait(2);
  EXPECT_EQ(g.shell().currentLabel(), "playPage");
}

class EveryTile : public ::testing::TestWithParam<int> {};

// Each tile creates its own level class; its end leads to the result page, level 12's to the totals.
TEST_P(EveryTile, CreatesItsLevelAndEndsOnItsPage) {
  // The whole path for one level: the tile is pressed, the level becomes the single child of
  // cont_mc, the cover over the options button goes and the level's clock starts. Finishing must
  // stop that clock as well as change the page.
  int n = GetParam();
  ShellGame g;
  g.toLevelSelect();
  auto* level = g.playLevel(n);
  ASSERT_TRUE(level);
  EXPECT_EQ(g.shell().lev, n);
  EXPECT_EQ(g.shell().node("cont_mc")->children().size(), 1u);
  EXPECT_FALSE(g.shell().node("ophide")->visible);
  EXPECT_TRUE(g.shell().clockRunning(n));
  g.finishLevel();
  EXPECT_EQ(g.shell().currentLabel(), n == 12 ? "scorepage" : "escapepage");
  EXPECT_FALSE(g.shell().clockRunning(n));
}

// Range leaves out its end value, so this runs levels 1 to 12.
INSTANTIATE_TEST_SUITE_P(Shell, EveryTile, ::testing::Range(1, 13),
    [](const auto& info) { return "level" + std::to_string(info.param); });

TEST(LevelHosting, TheOptionsButtonShowsBeforeTheLevelExistsButOnlyTheStartedLevelUncoversIt) {
  ShellGame g;
  g.toLevelSelect();
  g.run("press coml.comlevel.levl1");
  EXPECT_TRUE(g.shell().node("options")->visible);
  // The press enters the level page at once, but the level is created 10 ms later, so the holder
  // is still empty here.
  EXPECT_EQ(g.shell().node("cont_mc")->children().size(), 0u);
  // The driver is called directly because its result carries a text, which must name the node that
  // took the press.
  app::CommandResult early = app::Driver(g.game()).run("click options");
  EXPECT_FALSE(early.ok) << "the cover takes the press until the level has started";
  EXPECT_NE(early.text.find("ophide"), std::string::npos) << early.text;
  // 25 ms outlasts the 10 ms delay, so the level exists and has uncovered the button.
  g.wait(25);
  EXPECT_TRUE(g.level());
  EXPECT_TRUE(g.run("click options"));
}

TEST(LevelHosting, ALevelLeftAndChosenAgainStartsFreshWhileItsClockGoesOnCounting) {
  ShellGame g;
  auto* first = g.playLevel(4);
  ASSERT_TRUE(first);
  first->togglePanel();
  first->togglePanel();
  g.wait(60000);
  g.run("click options");
  g.wait(500);
  g.run("click optionsPanel.levelSelectBtn");
  EXPECT_EQ(g.shell().currentLabel(), "levelpage");
  EXPECT_EQ(g.shell().node("coml.comlevel")->x, -1000) << "the strip opens on the page of the level left";
  g.wait(5000);
  // The open panel paused the clock at 60, and neither the half second there nor the 5 seconds on
  // the strip were added.
  EXPECT_EQ(g.shell().timeCount[4], 60);
  auto* again = g.playLevel(4);
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->starts, 1);
  g.wait(40000);
  g.finishLevel();
  // The new level object continues the old count: 60 and 40 seconds make 100, and 5000000 / 100 is
  // 50000. A clock reset on re-entry would give 125000.
  EXPECT_EQ(g.shell().gameScore[4], 50000);
}

// A page left and entered again within the 10 ms of level creation creates one level, the one
// chosen last.
TEST(LevelHosting, OnlyTheLatestEntryOfTheLevelPageCreatesALevel) {
  // Level 1 is due at 10 ms. The page is left at 5 ms and level 2 chosen, due at 15 ms. At 13 ms
  // the holder must be empty, which shows the first creation was dropped; at 23 ms it holds level
  // 2 alone.
  ShellGame g;
  g.toLevelSelect();
  g.run("press coml.comlevel.levl1");
  g.wait(5);
  g.shell().gotoAndStop("levelpage");
  g.run("press coml.comlevel.levl2");
  g.wait(8);  // the first entry's creation would come now
  EXPECT_EQ(g.shell().node("cont_mc")->children().size(), 0u);
  g.wait(10);
  ASSERT_TRUE(g.level());
  EXPECT_EQ(g.level()->number, 2);
  EXPECT_EQ(g.shell().node("cont_mc")->children().size(), 1u);
}

}  // namespace
