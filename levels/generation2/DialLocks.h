#pragma once
// The dial locks of the second generation: armed when they are built, acting 300 ms after the
// solving press while they are still shown (a lock in an item panel stays shown when it slides).
#include <string>
#include <vector>

#include "levels/puzzles/DialLock.h"
#include "levels/room/PuzzleHooks.h"

namespace generation2 {

puzzles::DialLockRows dialLock(std::string pieces, int states, std::vector<int> targets, puzzles::Gate gate,
                               puzzles::PuzzleStep success);

}  // namespace generation2
