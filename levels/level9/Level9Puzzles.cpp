// Level 9's puzzles: four dial locks gated by the clues, and the cabinet's tile board.
#include "levels/lategeneration/Generation.h"
#include "levels/puzzles/DialLock.h"
#include "levels/puzzles/PairSwapBoard.h"
#include "levels/room/PuzzleHooks.h"

namespace {

using lategeneration::kPuzzleStepMs;
using lategeneration::kStepMs;
using puzzles::StepReach;

puzzles::DialLockRows lock(std::vector<int> targets, int states, const std::string& gate, puzzles::PuzzleStep success) {
  return {.pieces = "s",
          .states = states,
          .targets = std::move(targets),
          .gate = room::flagSet(gate),
          .armDelayMs = 0,
          .successDelayMs = kPuzzleStepMs,
          .success = std::move(success),
          .reach = StepReach::OnlyWhileShown};
}

const puzzles::DialLockRegistration shw1("shw1", lock({3, 4, 1, 2}, 4, "gap", room::steps({room::writeFlag("open1"), room::goTo("zoom24")})));
const puzzles::DialLockRegistration shw2("shw2", lock({2, 1, 3, 4}, 4, "gap1",
                                                      room::steps({room::writeFlag("open2"), room::dropClue(2), room::goTo("zoom19")})));
const puzzles::DialLockRegistration shw3("shw3", lock({10, 6, 4, 8}, 10, "gap2",
                                                      room::steps({room::writeFlag("open3"), room::dropClue(3), room::goTo("zoom24")})));
const puzzles::DialLockRegistration shw5("shw5", lock({4, 6, 10, 8}, 10, "gap15", room::steps({room::writeFlag("open5"), room::goTo("zoom19")})));
// The board acts a step after its solving press and opens the cabinet where it stands.
const puzzles::PairSwapRegistration shw4("shw4", {.tiles = "s",
                                                  .count = 9,
                                                  .successDelayMs = kStepMs,
                                                  .success = room::steps({room::writeFlag("open4"), room::goTo("zoom12")}),
                                                  .reach = StepReach::OnlyWhileShown});

}  // namespace
