#pragma once
// Tap stepper: one child button a step. Frame k arms button k, which sends the prop to frame
// k + 1. What each frame shows beyond that (an item's icon state, a thing) the prop adds.
#include <string>
#include <vector>

#include "levels/props/Prop.h"

namespace props {

PropClass tapStepper(PropClass rows, const std::vector<std::string>& buttons);

}  // namespace props
