#include "levels/puzzles/Protocol.h"

#include "levels/room/Room.h"

namespace puzzles {

void askInterstitial(tr::Node& puzzle) {
  if (auto* r = room::roomOf(puzzle, "a solved puzzle")) r->askInterstitial();
}

void scheduleSuccess(tr::Clip& puzzle, int ms, StepReach reach, const PuzzleStep& step) {
  puzzle.after(ms, [&puzzle, reach, step] {
    if (reach == StepReach::OnlyWhileShown && !puzzle.onStage()) return;
    if (step) step(puzzle);
  });
}

}  // namespace puzzles
