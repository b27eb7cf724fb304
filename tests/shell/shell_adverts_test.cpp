// Adverts and outside links.
#include <gtest/gtest.h>

#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

// The log shows the advert's id as an argument, so these must match the ids the game passes when
// it loads one.
const std::string kInterstitial = "tr-ads-interstitial-0000000001";
const std::string kVideo = "tr-ads-video-0000000001";

TEST(Adverts, EveryOpeningOfTheOptionsPanelAsksForAnInterstitial) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(1));
  // Reading the log also empties it, so this call throws away what starting the level logged and
  // the exact comparison below sees the click alone.
  g.log();
  g.run("click options");
  EXPECT_EQ(g.log(), "ads.loadInterstitial(" + kInterstitial + ")") << "only asked for: none is ready";
  g.wait(600);
  g.run("click optionsPanel.closeOp");
  g.wait(600);
  // The advert becomes ready only between the two openings. The first opening therefore loads and
  // the second shows, and the second must not load again.
  g.run("ads ready interstitial");
  g.run("click options");
  EXPECT_EQ(g.log(), "ads.showInterstitial()");
  EXPECT_TRUE(g.rt().services().ads->showing());
}

// The result page counts up, then asks for a video advert on its 1st, 3rd, 5th ... visit of a run.
TEST(Adverts, TheVideoAdvertComesOnOddResultPages) {
  ShellGame g;
  struct Visit {
    bool readyBefore;
    int videoCnt;
    std::string asked;
  };
  // The counter starts at 1 and each row gives it after the visit. Visit 1 asks for a load; the
  // advert is made ready before visit 2, which is even and leaves it alone; visit 3 shows it;
  // visit 5 finds none ready and loads again.
  std::vector<Visit> visits = {{false, 2, "ads.loadVideo(" + kVideo + ")"},
                               {true, 3, ""},
                               {false, 4, "ads.showVideo()"},
                               {false, 5, ""},
                               {false, 6, "ads.loadVideo(" + kVideo + ")"}};
  g.toMenu();
  for (const auto& v : visits) {
    if (v.readyBefore) g.run("ads ready video");
    // Going to another page first makes the next jump a new entry to the result page. The log is
    // emptied in between so that this page's own calls don't count.
    g.shell().gotoAndStop("levelpage");
    g.log();
    g.shell().gotoAndStop("escapepage");
    EXPECT_EQ(g.shell().videoCnt, v.videoCnt);
    std::string asked = g.log();
    // Calls in the log are joined by "; ", so this compares the first one only. With no ";" find
    // gives npos and the whole log is taken.
    EXPECT_EQ(asked.substr(0, asked.find(';')), v.asked) << "result page " << v.videoCnt - 1;
  }
}

// One button to test: the page label to go to, the path of the button on it, and the address it
// must open.
struct Link {
  const char* page;
  const char* path;
  const char* url;
};

class Links : public ::testing::TestWithParam<Link> {};

TEST_P(Links, OpenTheirPageInTheBrowser) {
  ShellGame g;
  g.toMenu();
  g.shell().gotoAndStop(GetParam().page);
  g.wait(20);  // the totals page arms its buttons 10 ms after it shows
  // Drops what entering the page logged, adverts included, so the click must account for the whole
  // log.
  g.log();
  g.run(std::string("click ") + GetParam().path);
  EXPECT_EQ(g.log(), std::string("browser.open(") + GetParam().url + ")");
}

// The rate button leads to the game's store page and the more-games button to the developer's
// page, whichever page they stand on.
INSTANTIATE_TEST_SUITE_P(
    Shell, Links,
    ::testing::Values(Link{"playPage", "Rate_mc", "https://apps.example.org/store/twelve-rooms"},
                      Link{"escapepage", "Rate_mc", "https://apps.example.org/store/twelve-rooms"},
                      Link{"scorepage", "Rate_mc", "https://apps.example.org/store/twelve-rooms"},
                      Link{"levelpage", "more_btn", "https://apps.example.org/developer/twelve-rooms-team"},
                      Link{"escapepage", "more_btn", "https://apps.example.org/developer/twelve-rooms-team"},
                      Link{"scorepage", "more_btn", "https://apps.example.org/developer/twelve-rooms-team"}),
    [](const auto& info) { return testsupport::caseName(std::string(info.param.page) + "_" + info.param.path); });

// Language 12 comes from the store, not from the picker. Entering the menu leaves the face at
// frame 1, while picking from the list there does set it, as PickingLanguage in
// shell_language_test.cpp checks.
TEST(Adverts, TheRateFaceSpeaksTheLanguageOnTheResultAndTotalsPagesButTheMenuLeavesIt) {
  ShellGame g({{"strloc", tr::StoreValue(12)}});
  g.toMenu();
  g.run("expect Rate_mc.Rate.frame == 1");
  g.shell().gotoAndStop("escapepage");
  g.run("expect Rate_mc.Rate.frame == 12");
  g.shell().gotoAndStop("scorepage");
  g.wait(20);
  g.run("expect Rate_mc.Rate.frame == 12");
}

TEST(Adverts, LevelOnesExitAsksForAnInterstitial) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(1));
  g.log();
  g.finishLevel();
  // Searches the log instead of comparing all of it, since ending a level may log other calls as
  // well.
  EXPECT_NE(g.log().find("ads.loadInterstitial(" + kInterstitial + ")"), std::string::npos);
}

}  // namespace

namespace {

// The totals page arms its buttons 10 ms after level 12's end has brought it: nothing of that
// discarded level holds them back.
TEST(Adverts, TheTotalsPageAfterLevelTwelveOpensItsLinks) {
  testsupport::ShellGame g;
  ASSERT_TRUE(g.complete(12, 30));
  g.log();
  g.run("click Rate_mc");
  g.run("click more_btn");
  // The log is read once after both clicks, so it must hold the two calls in click order and
  // nothing else.
  EXPECT_EQ(g.log(),
            "browser.open(https://apps.example.org/store/twelve-rooms); "
            "browser.open(https://apps.example.org/developer/twelve-rooms-team)");
}

}  // namespace
