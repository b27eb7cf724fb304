#pragma once
// Pair-swap board: tiles dealt in a random order, sorted by exchanging two at a time (one tile,
// then another). In its first form the tiles are the board's own s1 .. sN, dealt and armed when
// the board is built, pressed, tested after every press (the first of a pair too) against tile i
// on frame i, and once solved disarmed, with the success step a while later. Each row can take
// the other branch: tiles of the level's child `holder`, clicked, dealt a while after the board
// is built (while it is still shown), tested after each exchange only, against targets of their
// own, solved at once and left live.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"
#include "levels/room/Registration.h"

namespace puzzles {

struct PairSwapRows {
  std::string tiles = "s";  // s1, s2, ...
  int count = 0;
  Gate gate{};  // none: the tiles alone
  int successDelayMs = 0;
  PuzzleStep success{};
  StepReach reach = StepReach::OnlyWhileShown;
  // The other branches.
  std::string holder{};  // the tiles are children of this child of the level; "": of the board
  tr::Ev input = tr::Ev::Press;
  int dealDelayMs = -1;         // negative: dealt and armed as the board is built
  bool testsPairsOnly = false;  // tested after the second tile of a pair only
  std::vector<int> targets{};   // tile i's target frame; none: frame i
  bool solvedAtOnce = false;    // the success step at once, the tiles left armed
  // Scripts of the board's own frames (the unlocked cupboard).
  std::map<int, PuzzleStep> frames{};
};

class PairSwapBoard : public tr::Clip {
 public:
  PairSwapBoard(const tr::Symbol* symbol, std::shared_ptr<const PairSwapRows> rows);

  std::vector<int> genarr;  // the deal: tile i shows genarr[i - 1]
  bool count = false;       // a first press waits for its partner
  int st = 0;               // the tile of that first press
  int cf1 = 0;              // its frame then
  int cf = 0;               // the frame of the tile pressed now

  void startfun();               // deals and arms the tiles
  void click_fun(tr::Event& e);  // a press (or click) on a tile

 private:
  bool opens();
  tr::Ref<tr::Clip> tile(int i);
  void armTiles(bool armed);
  std::shared_ptr<const PairSwapRows> rows_;
};

using PairSwapRegistration = room::Registration<PairSwapBoard, PairSwapRows>;

}  // namespace puzzles
