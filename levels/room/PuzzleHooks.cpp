/*
 * Builds the gates, steps and records that puzzles are given, so that a puzzle can act on its room
 * without knowing it. Each one captures its arguments by value and finds the room from the puzzle
 * node when it is called. Without a room a gate answers false and a step does nothing, unless
 * rooms are strict, where roomOf throws.
 */
#include "levels/room/PuzzleHooks.h"

#include "levels/room/Room.h"

namespace room {

namespace {
Room* roomOfPuzzle(tr::Node& puzzle) { return roomOf(puzzle, "a puzzle"); }
}  // namespace

puzzles::Gate flagSet(std::string name) {
  return [name = std::move(name)](tr::Node& puzzle) {
    Room* r = roomOfPuzzle(puzzle);
    return r && r->flag(name);
  };
}

puzzles::Gate iconShows(int item, int frame) {
  return [item, frame](tr::Node& puzzle) {
    Room* r = roomOfPuzzle(puzzle);
    return r && r->itemClip(item)->currentFrame() == frame;
  };
}

puzzles::FrameRecord writeCounts(std::string prefix) {
  return [prefix = std::move(prefix)](tr::Node& puzzle, const std::vector<int>& frames) {
    // Piece numbers start at 1: prefix "myvar" with frames {4, 2} sets "myvar1" to 4 and "myvar2"
    // to 2. Each of these counts must have been declared, as the room throws on an unknown name.
    if (Room* r = roomOfPuzzle(puzzle))
      for (std::size_t i = 0; i < frames.size(); ++i) r->count(prefix + std::to_string(i + 1)) = frames[i];
  };
}

puzzles::PuzzleStep writeFlag(std::string name) {
  return [name = std::move(name)](tr::Node& puzzle) {
    if (Room* r = roomOfPuzzle(puzzle)) r->flag(name) = true;
  };
}

puzzles::PuzzleStep dropClue(int freefun) {
  return [freefun](tr::Node& puzzle) {
    if (Room* r = roomOfPuzzle(puzzle)) r->freefun(freefun);
  };
}

puzzles::PuzzleStep goTo(std::string view) {
  return [view = std::move(view)](tr::Node& puzzle) {
    if (Room* r = roomOfPuzzle(puzzle)) r->goView(view);
  };
}

puzzles::PuzzleStep sendTo(std::string prop, int frame) {
  return [prop = std::move(prop), frame](tr::Node& puzzle) {
    if (Room* r = roomOfPuzzle(puzzle)) r->levelClip().clip(prop)->gotoAndStop(frame);
  };
}

puzzles::PuzzleStep offerThing(std::string thing) {
  return [thing = std::move(thing)](tr::Node& puzzle) {
    if (Room* r = roomOfPuzzle(puzzle)) r->offer(*puzzle.node(thing));
  };
}

puzzles::PuzzleStep steps(std::vector<puzzles::PuzzleStep> all) {
  return [all = std::move(all)](tr::Node& puzzle) {
    // Empty entries are skipped, so a list may hold a step that was left unset.
    for (const auto& s : all)
      if (s) s(puzzle);
  };
}

// Reads `s` only during this call and copies what the steps need, so the caller's record may be a
// temporary. The flag is written first because the room's freefun drops the clue only once that
// flag is set. The move comes last, and a view wins over a prop when both are given.
puzzles::PuzzleStep successStep(const Success& s) {
  std::vector<puzzles::PuzzleStep> all{writeFlag(s.solved)};
  if (s.freefun) all.push_back(dropClue(s.freefun));
  all.push_back(s.view.empty() ? sendTo(s.prop, s.frame) : goTo(s.view));
  return steps(std::move(all));
}

}  // namespace room
