// The light switches at "zoom10": switch 3, then 1, then 2, the first only once system1's lever
// was pulled (open6); any other press turns them all off.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

// The switches and the count are those read straight after the last press. complete decides the
// rest: open7 and the advert at once, open8 and the move to zoom11 400 ms later.
struct SequenceCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  bool lever;  // open6
  std::vector<int> presses;
  std::vector<int> switches;  // frames of g1, g2, g3 after the presses
  int count;
  bool complete;  // open7
};

class LightSwitches : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(LightSwitches, FollowTheirOrder) {
  const SequenceCase& c = GetParam();
  RoomGame g;
  g.flag("open6") = c.lever;
  g.go("zoom10");
  g.wait(1);
  // Empties the log, so that interstitials() below counts only what the presses asked for.
  g.log();
  for (int s : c.presses) g.run("press bgClip.lamp.g" + std::to_string(s));
  std::vector<int> frames;
  for (int s = 1; s <= 3; ++s) frames.push_back(std::stoi(g.get("bgClip.lamp.g" + std::to_string(s) + ".frame")));
  EXPECT_EQ(frames, c.switches);
  EXPECT_EQ(g.get("bgClip.lamp.count"), std::to_string(c.count));
  EXPECT_EQ(g.flag("open7"), c.complete);
  EXPECT_EQ(g.interstitials(), c.complete ? 1 : 0);
  // The delayed step is pinned to the millisecond: nothing at 399, open8 and the new view at 400.
  // An incomplete sequence must show neither by then.
  g.wait(399);
  EXPECT_FALSE(g.flag("open8"));
  g.wait(1);
  EXPECT_EQ(g.flag("open8"), c.complete);
  EXPECT_EQ(g.level().currentLabel(), c.complete ? "zoom11" : "zoom10");
}

// A wrong press is not taken as a new beginning: in three_one_three the last 3 clears the lit 3
// and 1 and leaves the count at 0, not 1. The completed row ends at 0 too, but with all three
// switches lit.
INSTANTIATE_TEST_SUITE_P(Level2, LightSwitches,
                         ::testing::Values(SequenceCase{"three_one_two", true, {3, 1, 2}, {2, 2, 2}, 0, true},
                                           SequenceCase{"first_step", true, {3}, {1, 1, 2}, 1, false},
                                           SequenceCase{"second_step", true, {3, 1}, {2, 1, 2}, 2, false},
                                           SequenceCase{"lever_not_pulled", false, {3}, {1, 1, 1}, 0, false},
                                           SequenceCase{
                                               "lever_not_pulled_then_the_rest", false, {3, 1, 2}, {1, 1, 1}, 0, false},
                                           SequenceCase{"three_three", true, {3, 3}, {1, 1, 1}, 0, false},
                                           SequenceCase{"three_one_one", true, {3, 1, 1}, {1, 1, 1}, 0, false},
                                           SequenceCase{"three_one_three", true, {3, 1, 3}, {1, 1, 1}, 0, false},
                                           SequenceCase{"starting_with_one", true, {1}, {1, 1, 1}, 0, false},
                                           SequenceCase{"starting_with_two", true, {2}, {1, 1, 1}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AfterCase {
  int press;
  std::vector<int> switches;
  int count;
};

class LightSwitchesCompleted : public ::testing::TestWithParam<AfterCase> {};

// Completed, every press repeats the advert and, 400 ms later, the jump to the lamp.
TEST_P(LightSwitchesCompleted, RepeatTheAdvertAndTheJumpOnEveryPress) {
  RoomGame g;
  g.flag("open6") = true;
  g.go("zoom10");
  g.wait(1);
  g.runAll({"press bgClip.lamp.g3", "press bgClip.lamp.g1", "press bgClip.lamp.g2"});
  // Called only to discard the advert of the completion, so that the count below belongs to the
  // extra press.
  g.interstitials();
  g.run("press bgClip.lamp.g" + std::to_string(GetParam().press));
  std::vector<int> frames;
  for (int s = 1; s <= 3; ++s) frames.push_back(std::stoi(g.get("bgClip.lamp.g" + std::to_string(s) + ".frame")));
  EXPECT_EQ(frames, GetParam().switches);
  EXPECT_EQ(g.get("bgClip.lamp.count"), std::to_string(GetParam().count));
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(400);
  EXPECT_EQ(g.level().currentLabel(), "zoom11");
  // A fresh set of switches, the view entered again: switch 3 lights and the jump follows.
  g.go("zoom10");
  g.wait(1);
  // The puzzle still counts as completed though the switches are new, so this single press, only
  // the first step of a sequence, is enough for the advert and the jump.
  g.run("press bgClip.lamp.g3");
  EXPECT_EQ(g.get("bgClip.lamp.g3.frame"), "2");
  EXPECT_EQ(g.get("bgClip.lamp.count"), "1");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(400);
  EXPECT_EQ(g.level().currentLabel(), "zoom11");
}

// The completed set left the count at 0, so switch 3 is a valid first step: the count goes to 1
// and the lit switches stay lit. 1 and 2 are out of order there and turn all three off.
INSTANTIATE_TEST_SUITE_P(Level2, LightSwitchesCompleted,
                         ::testing::Values(AfterCase{1, {1, 1, 1}, 0}, AfterCase{2, {1, 1, 1}, 0},
                                           AfterCase{3, {2, 2, 2}, 1}),
                         [](const auto& info) { return "switch" + std::to_string(info.param.press); });

}  // namespace
