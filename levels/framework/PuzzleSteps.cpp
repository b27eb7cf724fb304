/*
 * Builds closures that run later, when the puzzle calls them: each captures its flag name or
 * success record by value and looks the level up from the puzzle node at that moment, so none
 * holds a level pointer between calls.
 */
#include "levels/framework/PuzzleSteps.h"

#include "levels/framework/Level.h"

namespace framework {

puzzles::LevelFlag flagOf(std::string name) {
  return [name = std::move(name)](tr::Node& puzzle) -> bool* {
    Level* level = levelOf(puzzle);
    // A puzzle for which no level is found yields null, so callers must test the pointer.
    return level ? &level->flag(name) : nullptr;
  };
}

puzzles::PuzzleStep successStep(Success s) {
  return [s = std::move(s)](tr::Node& puzzle) {
    Level* level = levelOf(puzzle);
    if (!level) return;
    if (!s.solved.empty()) level->flag(s.solved) = true;
    if (s.freefun) level->freefun(s.freefun);
    if (!s.view.empty())
      level->goView(s.view);
    else
      level->clip(s.prop)->gotoAndStop(s.frame);
  };
}

puzzles::DialLockRows dialLock(int states, std::vector<int> targets, std::string gate, Success success) {
  return {.states = states,
          .targets = std::move(targets),
          .gate = gate.empty() ? puzzles::LevelFlag{} : flagOf(std::move(gate)),
          .armDelayMs = 100,
          .successDelayMs = 300,
          .success = successStep(std::move(success))};
}

}  // namespace framework
