// Level 7's puzzles: three dial locks and the pair-swap board.
#include "levels/generation2/DialLocks.h"
#include "levels/generation2/Generation.h"
#include "levels/puzzles/PairSwapBoard.h"
#include "levels/room/PuzzleHooks.h"

namespace level7 {

namespace {

using generation2::dialLock;
using room::flagSet;
using room::iconShows;
using room::successStep;

// The cupboard's lock: each piece turns 2, 3, 2, 3 after its first press.
puzzles::DialLockRows cupboardLock() {
  puzzles::DialLockRows rows =
      dialLock("s", 3, {2, 3, 2, 3, 2, 3, 3, 2}, flagSet("cl1"), successStep({.solved = "open1", .view = "zoom6"}));
  rows.next = puzzles::wrapTo(2);
  return rows;
}

const puzzles::DialLockRegistration apso1("apso1", cupboardLock());
// The box's lock, once "zoom16" is seen; solved, the box shows its link to the inner lock.
const puzzles::DialLockRegistration apso3("apso3",
                                          dialLock("s", 4, {1, 4, 2, 3}, flagSet("cl2"),
                                                   successStep({.solved = "open3", .prop = "box", .frame = 3})));
// The inner lock, once item 1 is examined; it drops item 1.
const puzzles::DialLockRegistration apso4("apso4",
                                          dialLock("s", 4, {1, 3, 2, 4}, iconShows(1, 2),
                                                   successStep({.solved = "open4", .freefun = 2, .view = "zoom17"})));
// The board of "zoom15", once item 2 is examined; it drops item 2.
const puzzles::PairSwapRegistration apso2(
    "apso2", {.count = 9,
              .gate = iconShows(2, 2),
              .successDelayMs = generation2::kBoardSuccessMs,
              .success = successStep({.solved = "open2", .freefun = 1, .view = "zoom11"})});

}  // namespace

}  // namespace level7
