// Level 11's puzzles: three dial locks and the press sequence in item 4's close-up.
#include "levels/lategeneration/Rows.h"
#include "levels/puzzles/DialLock.h"
#include "levels/puzzles/PressSequence.h"
#include "levels/room/PuzzleHooks.h"

namespace {

using lategeneration::dialLock;
using puzzles::StepReach;

// The six buttons in the order of their numbers, held at the end until item 17's clue was read.
puzzles::PressSequenceRows sequence() {
  return {
      .buttons = "s",
      .count = 6,
      .order = {1, 2, 3, 4, 5, 6},
      .complete = room::flagSet("gap12"),
      .armDelayMs = 300,
      .stepDelayMs = 200,
      .step = room::steps({room::writeFlag("open4"), room::dropClue(4), room::sendTo("panel4.obj4", 3)}),
      .reach = StepReach::OnlyWhileShown,
      .holdAtEnd = true,
      .disarmOnSuccess = true,
      // Its alpha is given as 7, which the display draws fully opaque.
      .litGlow = tr::Glow{.color = {0xCB, 0, 0, 255}, .alpha = 7, .blurX = 7, .blurY = 7, .strength = 8, .quality = 7}};
}

const puzzles::DialLockRegistration puv1("puv1",
                                         dialLock({1, 4, 3, 2}, 4, room::flagSet("th4"),
                                                  room::steps({room::writeFlag("open1"), room::goTo("zoom7")})));
const puzzles::DialLockRegistration puv2("puv2", dialLock({6, 5, 5, 4}, 6, room::flagSet("gap11"),
                                                          room::steps({room::writeFlag("open2"), room::dropClue(2),
                                                                       room::goTo("zoom4")})));
const puzzles::DialLockRegistration puv3("puv3", dialLock({3, 2, 4, 1}, 4, room::flagSet("gap21"),
                                                          room::steps({room::writeFlag("open3"), room::dropClue(3),
                                                                       room::goTo("zoom23")})));
const puzzles::PressSequenceRegistration puv4("puv4", sequence());

}  // namespace
