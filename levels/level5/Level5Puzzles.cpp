// Level 5's puzzles: the box's thread sequence and three dial locks. Each acts only while it is
// shown: leaving its view before the step loses the solve.
#include "levels/generation1/DialLocks.h"
#include "levels/level5/Codes.h"
#include "levels/room/PuzzleHooks.h"
#include "levels/puzzles/DialLock.h"
#include "levels/puzzles/PressSequence.h"

namespace level5 {

namespace {

using generation1::dialLock;
using room::successStep;
using puzzles::DialLockRegistration;

constexpr auto kReach = puzzles::StepReach::OnlyWhileShown;

puzzles::DialLockRows shownOnly(puzzles::DialLockRows rows) {
  rows.reach = kReach;
  return rows;
}

// The colour locker's lock: four buttons, each stepping the colour display of its number; it shows
// the solved colours once the key compartment was opened.
puzzles::DialLockRows lockerpuz() {
  auto rows = shownOnly(dialLock(6, kColourCode, "open17", {.solved = "open18", .prop = "colorlocker.key", .frame = 2}));
  rows.displays = {"gg1", "gg2", "gg3", "gg4"};
  rows.pressedFrame = 2;
  rows.frames[1] = [](tr::Node& lock) {
    if (!room::flagSet("open25")(lock)) return;
    for (std::size_t i = 0; i < kColourCode.size(); ++i)
      lock.clip("gg" + std::to_string(i + 1))->gotoAndStop(kColourCode[i]);
  };
  return rows;
}

// Fifteen threads; 1 to 12 pulled in order open the box 600 ms later. Nothing locks, and the
// threads after the twelfth count on.
puzzles::PressSequenceRows threadpuz() {
  puzzles::PressSequenceRows rows{.count = 15,
                                  .order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                  .armDelayMs = 100,
                                  .stepDelayMs = 600,
                                  .onFrame = 0,
                                  .offFrame = 0,
                                  .step = successStep({.solved = "open10", .prop = "box", .frame = 3}),
                                  .progress = "boxx",
                                  .successAt = 12,
                                  .reach = kReach};
  return rows;
}

// class, states, targets of pieces g1.., gate flag, success step: solved flag, freefunN, where to.
const DialLockRegistration bagpuz("l5_bagpuz", shownOnly(dialLock(3, {2, 3, 3, 2}, "open15", {"open16", 0, "zoom25"})));
// No gate; piece 7 starts on its target.
const DialLockRegistration cotpuz("l5_cotpuz", shownOnly(dialLock(12, {12, 10, 9, 8, 11, 7, 1, 2, 6, 5, 4, 3}, "",
                                                               {.solved = "open12", .prop = "cot", .frame = 2})));
const DialLockRegistration lockerpuzRegistration("l5_lockerpuz", lockerpuz());
const puzzles::PressSequenceRegistration threadpuzRegistration("l5_threadpuz", threadpuz());

}  // namespace

}  // namespace level5
