#pragma once
// The dial locks of the first generation: armed 100 ms after they are built, acting 300 ms
// after the solving press, gated by a flag of the room.
#include <string>
#include <vector>

#include "levels/puzzles/DialLock.h"
#include "levels/room/PuzzleHooks.h"

namespace generation1 {

// A gate of "" means the targets alone open the lock.
puzzles::DialLockRows dialLock(int states, std::vector<int> targets, std::string gate, const room::Success& success);

}  // namespace generation1
