/*
 * Combines what differs between locks (pieces, states, targets, gate and success step), moved in
 * from the caller, with arming, delay and reach that are fixed for them all.
 */
#include "levels/generation2/DialLocks.h"

#include "levels/generation2/Generation.h"

namespace generation2 {

puzzles::DialLockRows dialLock(std::string pieces, int states, std::vector<int> targets, puzzles::Gate gate,
                               puzzles::PuzzleStep success) {
  return {.pieces = std::move(pieces),
          .states = states,
          .targets = std::move(targets),
          .gate = std::move(gate),
          .armDelayMs = -1,
          .successDelayMs = kDialSuccessMs,
          .success = std::move(success),
          .reach = puzzles::StepReach::OnlyWhileShown};
}

}  // namespace generation2
