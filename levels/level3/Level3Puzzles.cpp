// Level 3's puzzles: three dial locks and the colour-bar grid.
#include "levels/generation1/DialLocks.h"
#include "levels/puzzles/ColourBarGrid.h"
#include "levels/puzzles/DialLock.h"

namespace level3 {

namespace {

using generation1::dialLock;
using room::successStep;
using puzzles::DialLockRegistration;

// The dial locks arm 100 ms after they are built and act 300 ms after the solving press.
// class, states, targets of pieces g1.., gate flag, success step: solved flag, freefunN, where to.
const DialLockRegistration coinpuz("l3_coinpuz",
                                   dialLock(7, {4, 6, 7, 6, 7, 7, 4, 7, 4, 6, 7, 7, 5, 7, 5, 6}, "th3",
                                            {.solved = "open2", .freefun = 1, .prop = "coinbox", .frame = 2}));
const DialLockRegistration flowerpuz("l3_flowerpuz", dialLock(6, {2, 5, 6, 3, 4}, "open3", {"open4", 0, "zoom10"}));
const DialLockRegistration jarpuz("l3_jarpuz", dialLock(5, {4, 3, 5, 2}, "th12", {"open11", 3, "zoom22"}));

// Groups: left, bottom, right and top bar; group 1's step asks for no advert.
const puzzles::ColourBarGridRegistration color(
    "l3_color", {.groups = {{{5, 10, 13, 21}, false}, {{2, 11, 18, 22}}, {{6, 9, 14, 19}}, {{3, 8, 16, 23}}},
              .armDelayMs = 100,
              .groupStepMs = 400,
              .successDelayMs = 800,
              .success = successStep({.solved = "ts1", .freefun = 4, .view = "zoom14"})});

}  // namespace

}  // namespace level3
