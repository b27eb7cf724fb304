// Level 6's puzzles: two pair-swap boards, the button swap board and three dial locks. Their
// steps act only while they are still shown; a puzzle in an item panel stays shown when it slides.
#include "levels/generation2/DialLocks.h"
#include "levels/generation2/Generation.h"
#include "levels/puzzles/ButtonSwapBoard.h"
#include "levels/puzzles/PairSwapBoard.h"

namespace level6 {

namespace {

using generation2::dialLock;
using generation2::kBoardSuccessMs;
using room::dropClue;
using room::flagSet;
using room::goTo;
using room::iconShows;
using room::sendTo;
using room::steps;
using room::successStep;

// In the small chest of item 4's panel, once the map (item 3) has been read.
const puzzles::PairSwapRegistration apsol1("l6_apsol1", {.count = 9,
                                                      .gate = iconShows(3, 2),
                                                      .successDelayMs = kBoardSuccessMs,
                                                      .success = steps({dropClue(1), sendTo("panel4.objj", 2)})});
// The picture of "zoom8", once its fifteen pieces are placed.
const puzzles::PairSwapRegistration apsol5(
    "l6_apsol5", {.count = 15, .successDelayMs = kBoardSuccessMs, .success = successStep({.solved = "open5", .view = "zoom7"})});
// The gear box of "zoom12", once the letter (item 2) has been read.
const puzzles::ButtonSwapRegistration apsol6(
    "l6_apsol6", {.gate = iconShows(2, 2),
               .successDelayMs = kBoardSuccessMs,
               .success = successStep({.solved = "open6", .freefun = 3, .view = "zoom7"})});

// class, pieces, states, targets, gate, success step.
const puzzles::DialLockRegistration apsol2("l6_apsol2", dialLock("s", 10, {7, 7, 8, 6}, flagSet("cl1"),
                                                              sendTo("panel6.objj", 2)));
const puzzles::DialLockRegistration apsol3("l6_apsol3", dialLock("s", 10, {2, 6, 8}, flagSet("pan2"),
                                                              successStep({.solved = "open3", .view = "zoom10"})));
const puzzles::DialLockRegistration apsol4("l6_apsol4", dialLock("s", 10, {4, 8, 3, 6}, flagSet("use5"),
                                                              successStep({.solved = "open4", .view = "zoom7"})));

}  // namespace

}  // namespace level6
