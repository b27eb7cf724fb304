// The more-games panel. Nothing in the game opens it, so the tests bring it into view.
#include <gtest/gtest.h>

#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

struct PanelFixture {
  ShellGame g;
  PanelFixture() {
    g.toLevelSelect();
    g.shell().node("gamesPanel_mc")->y = 40;
  }
  tr::Node& list() { return *g.shell().node("gamesPanel_mc.clip_mc"); }
  bool shown(const char* arrow) { return g.shell().node(std::string("gamesPanel_mc.") + arrow)->visible; }
};

TEST(MoreGames, StartsWithTheDownArrowHiddenAndTheFirstUpPressShowsIt) {
  PanelFixture p;
  double y = p.list().y;
  EXPECT_FALSE(p.shown("down_mc"));
  EXPECT_TRUE(p.shown("up_mc"));
  p.g.run("press gamesPanel_mc.up_mc");
  EXPECT_TRUE(p.shown("down_mc"));
  // Presses during the half-second move move it one step only.
  p.g.wait(100);
  p.g.run("press gamesPanel_mc.up_mc");
  p.g.wait(100);
  p.g.run("press gamesPanel_mc.up_mc");
  p.g.wait(400);
  EXPECT_EQ(p.list().y, y - 162);
}

// Where the list is when an arrow is pressed, and what it does.
struct Scroll {
  const char* arrow;
  double from;
  double to;
  bool upShown, downShown;
};

std::ostream& operator<<(std::ostream& out, const Scroll& s) { return out << s.arrow << " from " << s.from; }

class Scrolling : public ::testing::TestWithParam<Scroll> {};

TEST_P(Scrolling, MovesARowAndTestsTheArrowsOnTheYBeforeTheMove) {
  const auto& c = GetParam();
  PanelFixture p;
  p.list().y = c.from;
  p.g.shell().node("gamesPanel_mc.up_mc")->visible = true;
  p.g.shell().node("gamesPanel_mc.down_mc")->visible = true;
  p.g.run(std::string("press gamesPanel_mc.") + c.arrow);
  p.g.wait(600);
  EXPECT_EQ(p.list().y, c.to);
  EXPECT_EQ(p.shown("up_mc"), c.upShown);
  EXPECT_EQ(p.shown("down_mc"), c.downShown);
}

INSTANTIATE_TEST_SUITE_P(Shell, Scrolling,
                         ::testing::Values(Scroll{"up_mc", 0, -162, true, true},
                                           // Still one step up, then no further up step can be asked for.
                                           Scroll{"up_mc", -950, -1112, false, true},
                                           Scroll{"up_mc", -1134, -1134, false, true},
                                           Scroll{"down_mc", 0, 162, true, true},
                                           Scroll{"down_mc", 1020, 1182, true, false},
                                           Scroll{"down_mc", 1134, 1134, true, false}),
    [](const auto& info) { return testsupport::caseName(std::string(info.param.arrow) + "_from_" + std::to_string(static_cast<int>(info.param.from))); });

class GameLinks : public ::testing::TestWithParam<int> {};

// Button 9 has a five-character name and button 10 a six-character one; each opens its own entry.
TEST_P(GameLinks, OpenTheirOwnEntry) {
  int n = GetParam();
  PanelFixture p;
  // Bring the button into the panel's window (rows lie 162 apart, the first at -1034).
  p.list().y = 1234 - (n - 1) * 162;
  p.g.log();
  p.g.run("press gamesPanel_mc.clip_mc.link" + std::to_string(n));
  EXPECT_EQ(p.g.log(), "browser.open(https://apps.example.org/store/twelve-rooms-team-game-" + std::to_string(n) + ")");
}

INSTANTIATE_TEST_SUITE_P(Shell, GameLinks, ::testing::Values(1, 9, 10, 17),
    [](const auto& info) { return "game" + std::to_string(info.param); });

TEST(MoreGames, CloseSlidesItAwayUntilThePageIsEnteredAgain) {
  PanelFixture p;
  double x = p.g.shell().node("gamesPanel_mc")->x;
  p.g.run("press gamesPanel_mc.close_mc");
  p.g.wait(750);
  EXPECT_EQ(p.g.shell().node("gamesPanel_mc")->y, 1500);
  EXPECT_EQ(p.g.shell().node("gamesPanel_mc")->x, x);
  p.g.shell().gotoAndStop("playPage");
  p.g.shell().gotoAndStop("levelpage");
  EXPECT_EQ(p.g.shell().node("gamesPanel_mc")->y, 1500) << "laid out out of sight";
  EXPECT_FALSE(p.g.shell().node("gamesPanel_mc.down_mc")->visible);
}

}  // namespace
