// Level 2's puzzles: seven dial locks and the press sequence of the light switches.
#include "levels/generation1/DialLocks.h"
#include "levels/puzzles/DialLock.h"
#include "levels/puzzles/PressSequence.h"

namespace level2 {

namespace {

using room::flagSet;
using room::successStep;
using room::writeFlag;
using puzzles::DialLockRegistration;

constexpr auto lock = generation1::dialLock;

// class, states, targets of pieces g1.., gate flag, success step: solved flag, freefunN, where to.
const DialLockRegistration systempuzzle("l2_systempuzzle", lock(10, {9, 6, 2, 5}, "open4", {"open5", 1, "zoom7"}));
const DialLockRegistration nopuz("l2_nopuz", lock(10, {7, 6, 4, 3}, "open14", {"open16", 0, "zoom16"}));
const DialLockRegistration puzsol1("l2_puzsol1", lock(10, {9, 6, 10, 3}, "open17", {"open18", 10, "zoom20"}));
const DialLockRegistration puzsol2("l2_puzsol2", lock(10, {4, 2, 3, 4}, "open20", {"open21", 2, "zoom26"}));
const DialLockRegistration puzsol3("l2_puzsol3", lock(10, {3, 1, 2, 4}, "open24", {"open25", 4, "zoom35"}));
const DialLockRegistration curve("l2_curve", lock(3, {3, 2, 3, 2, 3, 2}, "open9", {"open10", 0, "zoom13"}));
const DialLockRegistration flower("l2_flower", lock(6, {1, 3, 2, 5, 6, 4, 4, 4, 1}, "th13",
                                                 {.solved = "open26", .freefun = 5, .prop = "flower", .frame = 3}));

// The light switches: 3, then 1, then 2, the first only once system1's lever is pulled (open6).
const puzzles::PressSequenceRegistration lamp("l2_lamp", {.count = 3,
                                                       .order = {3, 1, 2},
                                                       .firstGate = flagSet("open6"),
                                                       .markComplete = writeFlag("open7"),
                                                       .complete = flagSet("open7"),
                                                       .armDelayMs = 0,
                                                       .stepDelayMs = 400,
                                                       .step = successStep({.solved = "open8", .view = "zoom11"})});

}  // namespace

}  // namespace level2
