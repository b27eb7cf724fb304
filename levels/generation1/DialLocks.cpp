/*
 * Fills a dial lock's rows from the level's own values and the generation's shared delays; an
 * empty gate name becomes an empty Gate, not a lookup of a nameless flag.
 */
#include "levels/generation1/DialLocks.h"

#include "levels/generation1/Generation.h"

namespace generation1 {

puzzles::DialLockRows dialLock(int states, std::vector<int> targets, std::string gate, const room::Success& success) {
  return {.states = states,
          .targets = std::move(targets),
          .gate = gate.empty() ? puzzles::Gate{} : room::flagSet(std::move(gate)),
          .armDelayMs = kDialArmMs,
          .successDelayMs = kDialSuccessMs,
          .success = room::successStep(success)};
}

}  // namespace generation1
