// Level 10's ball maze in its view: steps, walls against their hit points, the goal, the hold
// and its release, arming, and the success step with its advert.
#include "tests/levels/level10_game.h"

namespace {

using level10test::Level10Game;

constexpr double kResetX = -309.2, kResetY = -210.85;
enum Arrow { Up = 1, Right, Down, Left };

// The maze shown, its sockets filled by the flags.
class Maze : public Level10Game {
 public:
  Maze() {
    for (const char* f : {"use5", "use6", "use7", "use8"}) flag(f) = true;
    level().goView("zoom12");
    wait(10);
  }
  tr::Node& ball() {
    auto b = level().node("black.puzz.puvp.ball");
    if (!b) throw std::logic_error("the maze is not shown");
    return *b.get();
  }
  void put(double x, double y) {
    ball().x = x;
    ball().y = y;
  }
  bool atReset() { return std::abs(ball().x - kResetX) < 0.01 && std::abs(ball().y - kResetY) < 0.01; }
};

// One step from a place next to a wall, and whether it sends the ball back.
struct StepCase {
  const char* name;
  double x, y;
  Arrow arrow;
  bool resets;
  bool solves;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class MazeStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(MazeStep, TestsTheWallsThenTheGoal) {
  const auto& c = GetParam();
  Maze g;
  g.put(c.x, c.y);
  g.hold(c.arrow, 1);
  EXPECT_EQ(g.atReset(), c.resets);
  g.wait(100);
  EXPECT_EQ(g.flag("open3"), c.solves);
}

INSTANTIATE_TEST_SUITE_P(
    Level10, MazeStep,
    ::testing::Values(
        // Down onto the goal and the wall under it at once: the wall comes first.
        StepCase{"wall_and_goal_in_one_frame", 240.8, 215, Down, true, false},
        StepCase{"only_the_lower_hit_point_on_the_goal", 240.8, 169.15, Down, false, false},
        StepCase{"both_hit_points_on_the_goal", 240.8, 179.15, Down, false, true},
        // m1 to m4 each count only against their own hit point.
        StepCase{"lower_point_over_m1", -342, -200, Left, false, false},
        StepCase{"upper_point_over_m2", -200, -160, Up, false, false},
        StepCase{"lower_point_over_m3", -200, -240, Up, false, false},
        StepCase{"upper_point_over_m4", 270, 100, Right, false, false},
        StepCase{"upper_point_into_m1", -330, -200, Left, true, false},
        StepCase{"lower_point_into_a_wall_of_either_point", -60, 0, Right, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level10Maze, HeldIntoAWallTheBallStartsAgainFromTheResetPoint) {
  Maze g;
  // The third step up touches m3; the fourth moves on up from the reset point.
  g.hold(Up, 4);
  EXPECT_NEAR(g.ball().x, kResetX, 0.01);
  EXPECT_NEAR(g.ball().y, kResetY - 10, 0.01);
  g.hold(Right, 3);
  EXPECT_NEAR(g.ball().x, kResetX + 30, 0.01);
}

TEST(Level10Maze, AReleaseAnywhereOrTheGameLosingFocusStopsTheBall) {
  Maze g;
  g.run("down 1060 320");
  g.run("frames 2");
  g.run("up 100 100");
  g.run("frames 5");
  EXPECT_NEAR(g.ball().x, kResetX + 20, 0.01);
  g.run("down 1060 320");
  g.run("frames 1");
  g.run("focus out");
  g.run("focus in");
  g.run("frames 5");
  EXPECT_NEAR(g.ball().x, kResetX + 30, 0.01);
}

TEST(Level10Maze, BuiltOnceSolvedItsArrowsStayInert) {
  Maze g;
  g.flag("open3") = true;
  g.level().goView("zoom6");
  g.level().goView("zoom12");
  g.wait(10);
  g.hold(Right, 3);
  EXPECT_NEAR(g.ball().x, kResetX, 0.01);
}

TEST(Level10Maze, SolvedItMovesNoMoreAndActsAfterItsStep) {
  Maze g;
  g.put(240.8, 179.15);
  g.log();
  g.hold(Down, 1);
  g.hold(Up, 1);  // a frame later, still within the step's 100 ms
  EXPECT_NEAR(g.ball().y, 189.15, 0.01);
  EXPECT_EQ(g.interstitials(), 0);
  g.wait(100);
  EXPECT_TRUE(g.flag("open3"));
  EXPECT_EQ(g.get("bgClip.label"), "zoom6");
  EXPECT_EQ(g.interstitials(), 1);
}

// Left within its 100 ms, the maze's step changes nothing: built again, it must be solved again.
TEST(Level10Maze, LeftBeforeItsStepItMustBeSolvedAgain) {
  Maze g;
  g.put(240.8, 179.15);
  g.log();
  g.hold(Down, 1);
  g.press("back_btn");
  g.wait(100);
  EXPECT_FALSE(g.flag("open3"));
  EXPECT_EQ(g.interstitials(), 0);
  g.click("ccc2");
  g.wait(10);
  EXPECT_NEAR(g.ball().x, kResetX, 0.01);
  g.hold(Right, 2);
  EXPECT_NEAR(g.ball().x, kResetX + 20, 0.01);
}

}  // namespace
