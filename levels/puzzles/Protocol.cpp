#include "levels/puzzles/Protocol.h"

#include "levels/room/ShellContract.h"

namespace puzzles {

void askInterstitial() { room::shellcontract::interAdFun(); }

void scheduleSuccess(tr::Clip& puzzle, int ms, StepReach reach, const PuzzleStep& step) {
  puzzle.after(ms, [&puzzle, reach, step] {
    if (reach == StepReach::OnlyWhileShown && !puzzle.onStage()) return;
    if (step) step(puzzle);
  });
}

}  // namespace puzzles
