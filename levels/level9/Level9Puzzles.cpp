// Level 9's puzzles: four dial locks gated by the clues, and the cabinet's tile board.
#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/Rows.h"
#include "levels/puzzles/DialLock.h"
#include "levels/puzzles/PairSwapBoard.h"
#include "levels/room/PuzzleHooks.h"

namespace {

using lategeneration::dialLock;
using lategeneration::kStepMs;
using puzzles::StepReach;

// The gate flag gap is set by entering zoom1. Solving writes open1 before the jump because
// zoom24's sync list reads it: with open1 set, link ccc is hidden and table.tab1 goes to frame 2.
const puzzles::DialLockRegistration shw1("shw1",
                                         dialLock({3, 4, 1, 2}, 4, room::flagSet("gap"),
                                                  room::steps({room::writeFlag("open1"), room::goTo("zoom24")})));
// Gated by gap1, which item 1's panel sets on its frame 2. The 2 given to dropClue matches the
// freefuns row with n = 2 in the level's tables, which names open2, guard fr2 and item 1.
const puzzles::DialLockRegistration shw2("shw2", dialLock({2, 1, 3, 4}, 4, room::flagSet("gap1"),
                                                          room::steps({room::writeFlag("open2"), room::dropClue(2),
                                                                       room::goTo("zoom19")})));
// The gate gap2 comes from item 7's panel, and dropClue(3) matches the freefuns row for item 7.
const puzzles::DialLockRegistration shw3("shw3", dialLock({10, 6, 4, 8}, 10, room::flagSet("gap2"),
                                                          room::steps({room::writeFlag("open3"), room::dropClue(3),
                                                                       room::goTo("zoom24")})));
// The gate gap15 is set when the television's clip rests on frame 55, not by an item, so no clue
// is dropped here.
const puzzles::DialLockRegistration shw5("shw5",
                                         dialLock({4, 6, 10, 8}, 10, room::flagSet("gap15"),
                                                  room::steps({room::writeFlag("open5"), room::goTo("zoom19")})));
// The board acts a step after its solving press and opens the cabinet where it stands.
const puzzles::PairSwapRegistration shw4("shw4",
                                         {.tiles = "s",
                                          .count = 9,
                                          .successDelayMs = kStepMs,
                                          .success = room::steps({room::writeFlag("open4"), room::goTo("zoom12")}),
                                          .reach = StepReach::OnlyWhileShown});

}  // namespace
