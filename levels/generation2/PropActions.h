#pragma once
// What the props and puzzles of a second-generation level do to it, beyond the first
// generation's pieces (framework/PropActions.h), which reach this generation's routines too.
#include <string>
#include <vector>

#include "levels/framework/PuzzleSteps.h"
#include "levels/props/PlayedAnimation.h"
#include "levels/props/Prop.h"
#include "levels/puzzles/DialLock.h"

namespace generation2 {

// The cover of panels and played animations.
props::Script showPanelCover();
props::Script hidePanelCover();
// Whether a flag of the prop's level is set.
props::Test flagSet(std::string flag);
// The first `count` (a count of the level, "kj9") pieces s1 .. of `holder` made opaque.
props::Script placedPieces(std::string holder, std::string count);

// A puzzle's gate: the level's child at `path` shows `frame` (an item's icon state).
puzzles::LevelTest childOnFrame(std::string path, int frame);
// A dial lock of this generation: armed when built, acting 300 ms after the solving press while it
// is still shown; a gate of "" means the targets alone.
puzzles::DialLockRows dialLock(std::string pieces, int states, std::vector<int> targets, std::string gate,
                               framework::Success success);

}  // namespace generation2
