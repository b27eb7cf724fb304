// The level-select strip: where it opens, how the arrows slide it.
#include <gtest/gtest.h>

#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

// A level and what the strip should look like when the page is entered with that level current.
// The arrow names run against the page order: prevlevel leads on toward page 7 and nextlevel leads
// back toward page 1, so next is false on the first page.
struct Opening {
  int lev;
  double x;
  bool next, prev;
};

class StripOpensOn : public ::testing::TestWithParam<Opening> {};

TEST_P(StripOpensOn, ThePageOfTheCurrentLevel) {
  const auto& c = GetParam();
  ShellGame g;
  g.toMenu();
  // The strip takes its place from the level that is current as the page is entered, so lev must
  // be set before the jump.
  g.shell().lev = c.lev;
  g.shell().gotoAndStop("levelpage");
  auto strip = g.shell().node("coml.comlevel");
  EXPECT_EQ(strip->x, c.x);
  EXPECT_EQ(strip->y, -24.9);
  EXPECT_EQ(g.shell().node("nextlevel")->visible, c.next);
  EXPECT_EQ(g.shell().node("prevlevel")->visible, c.prev);
}

// Two levels share a page, and each page after the first lies 1000 further left. Level 8 is on
// page 4, so x is -3000; levels 11 and 12 are both on page 6, at -5000. Page 1 rests at 60, not at
// 0.
INSTANTIATE_TEST_SUITE_P(Shell, StripOpensOn,
                         ::testing::Values(Opening{1, 60, false, true}, Opening{2, 60, false, true},
                                           Opening{3, -1000, true, true}, Opening{6, -2000, true, true},
                                           Opening{8, -3000, true, true}, Opening{9, -4000, true, true},
                                           Opening{11, -5000, true, true}, Opening{12, -5000, true, true}),
    [](const auto& info) { return "level" + std::to_string(info.param.lev); });

// A run of arrow presses, each followed by a wait, and where the strip ends up.
struct Slide {
  const char* what;
  int lev;
  std::vector<std::pair<const char*, int>> presses;  // arrow, then milliseconds to wait
  double x;
  bool next, prev;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's description
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Slide& s) { return out << s.what; }

class StripSlides : public ::testing::TestWithParam<Slide> {};

TEST_P(StripSlides, OnePageAPressAndNeverStopsBetweenPages) {
  const auto& c = GetParam();
  ShellGame g;
  g.toMenu();
  g.shell().lev = c.lev;
  g.shell().gotoAndStop("levelpage");
  // The wait comes after its own press, so a short one puts the next press in the middle of the
  // running move.
  for (const auto& [arrow, ms] : c.presses) {
    g.run(std::string("press ") + arrow);
    g.wait(ms);
  }
  EXPECT_EQ(g.shell().node("coml.comlevel")->x, c.x);
  EXPECT_EQ(g.shell().node("coml.comlevel")->y, -24.9);
  EXPECT_EQ(g.shell().node("nextlevel")->visible, c.next);
  EXPECT_EQ(g.shell().node("prevlevel")->visible, c.prev);
}

// At 30 frames a second the next frame is at most 34 ms away, so 1040 ms covers a whole move. In
// the two-press case the second press comes 400 ms into the first move; 700 ms later the strip
// stands at -1000, not -2000, so that press added no page.
INSTANTIATE_TEST_SUITE_P(
    Shell, StripSlides,
    // A move takes a second, finishing at the first display frame after it.
    ::testing::Values(Slide{"toward page 7", 1, {{"prevlevel", 1040}}, -1000, true, true},
                      Slide{"back to page 1", 3, {{"nextlevel", 1040}}, 60, false, true},
                      Slide{"a second press during the move", 1, {{"prevlevel", 400}, {"prevlevel", 700}}, -1000, true,
                            true},
                      Slide{"onto the locked page 7", 11, {{"prevlevel", 1040}}, -6000, true, false},
                      Slide{"from page 7 back to 6", 11, {{"prevlevel", 1040}, {"nextlevel", 1040}}, -5000, true, true},
                      Slide{"the arrows change at the press, before the move", 3, {{"nextlevel", 0}}, -1000, false,
                            true}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST(LevelSelect, ThePressedTileChoosesItsLevel) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(12));
  EXPECT_EQ(g.shell().lev, 12);
  EXPECT_EQ(g.shell().bgClip->name, "level12");
}

TEST(LevelSelect, TilesThirteenAndFourteenNeverRespond) {
  ShellGame g;
  g.toMenu();
  // Level 12 opens the strip on page 6, and one press of prevlevel then brings page 7 with tiles
  // 13 and 14 into view.
  g.shell().lev = 12;
  g.shell().gotoAndStop("levelpage");
  g.run("press prevlevel");
  g.wait(1040);
  g.run("press coml.comlevel.levl13");
  g.run("press coml.comlevel.levl14");
  // A tile that answered would have left the level-select page or changed lev.
  EXPECT_EQ(g.shell().currentLabel(), "levelpage");
  EXPECT_EQ(g.shell().lev, 12);
}

TEST(LevelSelect, NextOnTheResultPageOpensTheStripOnTheLevelJustPlayed) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(9));
  g.finishLevel();
  g.run("press nextbtnn");
  EXPECT_EQ(g.shell().currentLabel(), "levelpage");
  // Level 9 is on page 5, which lies at -4000 and has neighbours on both sides, so both arrows
  // show.
  EXPECT_EQ(g.shell().node("coml.comlevel")->x, -4000);
  EXPECT_TRUE(g.shell().node("nextlevel")->visible);
  EXPECT_TRUE(g.shell().node("prevlevel")->visible);
}

}  // namespace
