#pragma once
// How puzzles reach their room: gates asked of its flags or of an item's icon, writes of its
// flags, its drops, and the success step built of those steps.
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"

namespace room {

// Gates.
puzzles::Gate flagSet(std::string name);       // the flag is set ("open4", "th13")
puzzles::Gate iconShows(int item, int frame);  // item N's clip in the bar shows the frame
// Steps.
puzzles::PuzzleStep writeFlag(std::string name);          // sets the flag
puzzles::PuzzleStep dropClue(int freefun);                // the room's freefunN
puzzles::PuzzleStep goTo(std::string view);               // the level to a view
puzzles::PuzzleStep sendTo(std::string prop, int frame);  // the level's child, in the view shown then
puzzles::PuzzleStep offerThing(std::string thing);        // the puzzle's own child offered as a thing
// The room's counts prefix1, prefix2, ... take the frames of pieces 1, 2, ... ("myvar").
puzzles::FrameRecord writeCounts(std::string prefix);
puzzles::PuzzleStep steps(std::vector<puzzles::PuzzleStep> all);  // in order

// The success step of the early rooms: the solved flag written, then the room's freefunN
// (0: none) removes the clue item, then the level goes to `view`, or else the level's child
// `prop` (found in the view shown then) goes to `frame`.
struct Success {
  std::string solved{};
  int freefun = 0;
  std::string view{};
  std::string prop{};
  int frame = 0;
};
puzzles::PuzzleStep successStep(const Success& s);

}  // namespace room
