#pragma once
// Rows that the levels of the late generation write the same way: view syncs and the
// generation's dial lock.
#include <string>
#include <vector>

#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/Tables.h"
#include "levels/puzzles/DialLock.h"

namespace lategeneration {

// The child to a frame once every flag of `when` is set.
inline Sync to(std::string path, int frame, room::FlagNames when) {
  return {.path = std::move(path), .frame = frame, .when = std::move(when)};
}
// The child hidden once every flag of `when` is set.
inline Sync hide(std::string path, room::FlagNames when) {
  return {.path = std::move(path), .when = std::move(when), .hides = true};
}

// A dial lock of pieces s1, s2, ..., armed at once, whose success step follows the solving press
// a puzzle step later and only while the lock is shown.
inline puzzles::DialLockRows dialLock(std::vector<int> targets, int states, puzzles::Gate gate,
                                      puzzles::PuzzleStep success) {
  return {.pieces = "s",
          .states = states,
          .targets = std::move(targets),
          .gate = std::move(gate),
          .armDelayMs = 0,
          .successDelayMs = kPuzzleStepMs,
          .success = std::move(success),
          .reach = puzzles::StepReach::OnlyWhileShown};
}

}  // namespace lategeneration
