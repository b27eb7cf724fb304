// Level 12's puzzles: the memory board on place28 and the two dial locks, one in item 3's panel
// beside kl, one in "zoom14" behind the cabinet's compartment.
#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/Rows.h"
#include "levels/puzzles/DialLock.h"
#include "levels/puzzles/MemoryBoard.h"
#include "levels/room/PuzzleHooks.h"

namespace {

using lategeneration::kPuzzleStepMs;
using lategeneration::kStepMs;

// The generation's dial lock, armed a puzzle step after it is built and acting a step after its
// solving press.
puzzles::DialLockRows lock(int states, std::vector<int> targets, puzzles::Gate gate, puzzles::PuzzleStep success) {
  auto rows = lategeneration::dialLock(std::move(targets), states, std::move(gate), std::move(success));
  rows.armDelayMs = kPuzzleStepMs;
  rows.successDelayMs = kStepMs;
  return rows;
}

// shr2's success plays kl, its neighbour in the panel's content, which then offers item 4.
void playKl(tr::Node& lock) {
  if (tr::Node* content = lock.parent()) content->clip("kl")->gotoAndPlay(2);
}

const puzzles::DialLockRegistration shr2("shr2", lock(5, {4, 5, 3, 2}, room::flagSet("use21"), playKl));
// shr3 opens once item 4's panel has been clicked: its icon on frame 2.
const puzzles::DialLockRegistration shr3("shr3", lock(10, {6, 8, 3, 10}, room::iconShows(4, 2),
                                                      room::steps({room::writeFlag("open2"), room::dropClue(1),
                                                                   room::goTo("zoom12")})));

// out1fun1: the board solved opens the memory cupboard in "zoom6".
const puzzles::MemoryBoardRegistration shr1("shr1",
                                            {.pairs = 6,
                                             .firstFace = 2,
                                             .resetDelayMs = kPuzzleStepMs,
                                             .successDelayMs = kStepMs,
                                             .record = room::writeCounts("myvar"),
                                             .success = room::steps({room::writeFlag("open1"), room::goTo("zoom6")})});

}  // namespace
