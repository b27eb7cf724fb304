// Level 6's puzzles: two pair-swap boards, the button swap board and three dial locks. Their
// steps act only while they are still shown; a board in an item panel stays shown when it slides.
#include "levels/generation2/PropActions.h"
#include "levels/puzzles/ButtonSwapBoard.h"
#include "levels/puzzles/PairSwapBoard.h"

namespace level6 {

namespace {

using framework::successStep;
using generation2::childOnFrame;
using generation2::dialLock;

constexpr int kBoardStepMs = 500;

// In the small chest of item 4's panel, once the map (item 3) has been read.
const puzzles::PairSwapRegistration apsol1(
    "apsol1", {.count = 9,
               .gate = childOnFrame("storagedevice.stobj3.obj3", 2),
               .successDelayMs = kBoardStepMs,
               .success = successStep({.freefun = 1, .prop = "panel4.objj", .frame = 2})});
// The picture of "zoom8", once its fifteen pieces are placed.
const puzzles::PairSwapRegistration apsol5(
    "apsol5", {.count = 15, .successDelayMs = kBoardStepMs, .success = successStep({.solved = "open5", .view = "zoom7"})});
// The gear box of "zoom12", once the letter (item 2) has been read.
const puzzles::ButtonSwapRegistration apsol6(
    "apsol6", {.gate = childOnFrame("storagedevice.stobj2.obj2", 2),
               .successDelayMs = kBoardStepMs,
               .success = successStep({.solved = "open6", .freefun = 3, .view = "zoom7"})});

// class, pieces, states, targets, gate flag, success step: solved flag, freefunN, where to.
const puzzles::DialLockRegistration apsol2("apsol2", dialLock("s", 10, {7, 7, 8, 6}, "cl1",
                                                              {.prop = "panel6.objj", .frame = 2}));
const puzzles::DialLockRegistration apsol3("apsol3", dialLock("s", 10, {2, 6, 8}, "pan2", {"open3", 0, "zoom10"}));
const puzzles::DialLockRegistration apsol4("apsol4", dialLock("s", 10, {4, 8, 3, 6}, "use5", {"open4", 0, "zoom7"}));

}  // namespace

}  // namespace level6
