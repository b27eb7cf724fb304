#pragma once
// The puzzle protocol that every puzzle family follows: created with its view (or its holder's
// frame), armed after a delay, tested after every press, and once solved: pieces disarmed, the
// success step scheduled, an interstitial asked for at once. A family reaches its level only
// through these hooks, so each room framework supplies its own.
#include <functional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace puzzles {

// A condition of the puzzle's room, asked when the puzzle acts ("open4 is set", "item 5's icon
// shows frame 2"); false when the puzzle belongs to no room.
using Gate = std::function<bool(tr::Node& puzzle)>;
// A step acting on the puzzle's room: a write of its solved flag, the delayed success step.
using PuzzleStep = std::function<void(tr::Node& puzzle)>;
// What a puzzle tells its room after a press: the frames of its pieces, piece 1 first.
using FrameRecord = std::function<void(tr::Node& puzzle, const std::vector<int>& frames)>;

// Which rooms' rule the success step follows: in the early rooms it acts on the level also once
// the puzzle's view was left; in the later rooms it reaches the level from the puzzle's place on
// screen, so the step of a puzzle no longer shown does nothing and the puzzle must be solved again.
enum class StepReach { EvenWhenLeft, OnlyWhileShown };

// Schedules the success step `ms` after the solving press, under the rule of `reach`.
void scheduleSuccess(tr::Clip& puzzle, int ms, StepReach reach, const PuzzleStep& step);

// Arms (or disarms) the pieces prefix1 .. prefixN: a hand cursor and `handler` on `input`.
template <class T>
void armPieces(T& puzzle, const std::string& prefix, int count, tr::Ev input, void (T::*handler)(tr::Event&),
               bool armed) {
  for (int i = 1; i <= count; ++i) {
    auto piece = puzzle.node(prefix + std::to_string(i));
    piece->buttonMode = armed;
    if (armed)
      piece->on(input, &puzzle, handler);
    else
      piece->off(input, &puzzle, handler);
  }
}

// Asks the puzzle's room for an interstitial (the success of every puzzle does, at once).
void askInterstitial(tr::Node& puzzle);

}  // namespace puzzles
