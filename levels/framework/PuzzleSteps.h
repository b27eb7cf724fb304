#pragma once
// How the puzzles of a first-generation level reach it: their gate and solved flags by name,
// and their success step.
#include <string>

#include "levels/puzzles/DialLock.h"
#include "levels/puzzles/Protocol.h"

namespace framework {

// A flag of the puzzle's level by name ("open4", "th13").
puzzles::LevelFlag flagOf(std::string name);

// The success step: the solved flag set (where it has one), then the level's freefunN (0: none) removes the clue
// item, then the level goes to `view`, or else the level's child `prop` (found in the view shown
// then) goes to `frame`.
struct Success {
  std::string solved{};
  int freefun = 0;
  std::string view{};
  std::string prop{};
  int frame = 0;
};
puzzles::PuzzleStep successStep(Success s);

// A dial lock of the first generation: armed 100 ms after it is built, acting 300 ms after the
// solving press; a gate of "" means the targets alone open it.
puzzles::DialLockRows dialLock(int states, std::vector<int> targets, std::string gate, Success success);

}  // namespace framework
