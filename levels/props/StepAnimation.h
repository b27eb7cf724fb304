#pragma once
// Step animation: a prop plays frames `first` to `last`, one step per delay. The first frame
// runs `start` (an input cover, where the prop has one), each frame but the last moves on after
// the step delay, and the last frame runs `end` (uncover, offer a thing, a later jump ...).
#include <vector>

#include "levels/props/Prop.h"
#include "levels/puzzles/Protocol.h"

namespace props {

struct Steps {
  int first = 2;
  int last = 2;
  int stepMs = 0;
  puzzles::StepReach reach = puzzles::StepReach::EvenWhenLeft;  // of each step's delay
};

PropClass stepAnimation(PropClass rows, Steps steps, Script start, Script end);

// The same over frames in the order given (the first is where the animation starts): each but
// the last moves on to the next in the order; `lastStep` runs right after the step that shows
// the last frame (not when something else sends the prop there).
struct StepOrder {
  std::vector<int> frames{};
  int stepMs = 0;
  puzzles::StepReach reach = puzzles::StepReach::EvenWhenLeft;
};
PropClass stepOrder(PropClass rows, const StepOrder& order, Script start, Script end, Script lastStep = {});

}  // namespace props
