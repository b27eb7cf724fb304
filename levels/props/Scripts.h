#pragma once
// Frame-script pieces that any prop uses, whatever its level: moving itself, waiting, buttons.
#include <string>
#include <vector>

#include "levels/props/Prop.h"
#include "levels/puzzles/Protocol.h"

namespace props {

// The scripts in order.
Script all(std::vector<Script> scripts);
// This prop to a frame (stopping there).
Script toFrame(int frame);
// A one-shot delay of this prop. In the early rooms it still runs once the prop's view was left,
// on this instance; in the later rooms (OnlyWhileShown) it does nothing once the prop is no longer
// in its level's display.
Script later(int ms, Script then, puzzles::StepReach reach = puzzles::StepReach::EvenWhenLeft);
// A child of this prop hidden.
Script hide(std::string child);
// This prop played on from a frame, at the timeline's frame rate.
Script playFrom(int frame);
// A child button whose press runs `onPress` on this prop.
Script button(std::string child, Script onPress);
// The same for a button that acts on a click (down and up on it).
Script clickButton(std::string child, Script onClick);

}  // namespace props
