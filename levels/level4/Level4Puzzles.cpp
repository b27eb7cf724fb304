// Level 4's dial locks: the drawer's, the window's, the exit door's code and the small box's in
// item 9's panel.
#include "levels/generation1/DialLocks.h"
#include "levels/puzzles/DialLock.h"

namespace level4 {

namespace {

using puzzles::DialLockRegistration;

constexpr auto lock = generation1::dialLock;

// The room's three locks act only while they are shown: leaving the view during the 300 ms
// before the step loses the solve.
puzzles::DialLockRows shownOnly(puzzles::DialLockRows rows) {
  rows.reach = puzzles::StepReach::OnlyWhileShown;
  return rows;
}

// class, states, targets of pieces g1.., gate flag, success step: solved flag, freefunN, where to.
const DialLockRegistration nopuzsol("l4_nopuzsol", shownOnly(lock(10, {6, 6, 7, 9}, "open8", {"open9", 1, "zoom11"})));
const DialLockRegistration window("l4_window", shownOnly(lock(10, {5, 9, 4, 6}, "open17", {"open19", 0, "zoom17"})));
const DialLockRegistration numberpuzsol(
    "l4_numberpuzsol", shownOnly(lock(10, {6, 3, 4, 7, 8, 5, 2}, "open26", {"open31", 0, "zoom29"})));
// No gate: the press that completes the sixteen targets opens the small box in item 9's panel.
const DialLockRegistration flowersol("l4_flowersol",
                                     lock(16, {16, 15, 14, 13, 9, 10, 12, 11, 8, 1, 2, 3, 7, 6, 5, 4}, "",
                                          {.solved = "open25", .prop = "panel3.box", .frame = 3}));

}  // namespace

}  // namespace level4
