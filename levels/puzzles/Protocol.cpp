#include "levels/puzzles/Protocol.h"

#include "levels/room/Room.h"
#include "levels/room/ShellContract.h"

namespace puzzles {

void askInterstitial(tr::Node& puzzle) {
  if (auto* r = dynamic_cast<room::Room*>(puzzle.owner()))
    r->askInterstitial();
  else
    room::shellcontract::interAdFun();
}

void scheduleSuccess(tr::Clip& puzzle, int ms, StepReach reach, const PuzzleStep& step) {
  puzzle.after(ms, [&puzzle, reach, step] {
    if (reach == StepReach::OnlyWhileShown && !puzzle.onStage()) return;
    if (step) step(puzzle);
  });
}

}  // namespace puzzles
