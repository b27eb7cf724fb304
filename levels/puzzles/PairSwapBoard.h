#pragma once
// Pair-swap board: tiles s1 .. sN dealt in a random order, sorted by exchanging two at a time
// (press one tile, then another). Tile i is in place on frame i; the board opens when every tile
// is in place and the level's gate holds, tested after every press, the first of a pair too.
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
  void click_fun(tr::Event& e);  // a press on a tile

 private:
  bool opens();
  std::shared_ptr<const PairSwapRows> rows_;
};

using PairSwapRegistration = room::Registration<PairSwapBoard, PairSwapRows>;

}  // namespace puzzles
