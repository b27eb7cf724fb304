#pragma once
// Button swap board: a grid of tiles s1 .. sN (rows of `columns`, s1 top left) dealt in a random
// order. The player selects a tile (it glows, raised over its neighbours) and exchanges it with
// its right-hand neighbour (bt1) or the tile below (bt2); in the last column and the last row the
// partner is the tile to the left and above. Only an exchange tests the board: every tile i on
// frame i with the level's gate. Once solved the tiles take no presses; the buttons stay wired
// but, with nothing selectable, do nothing.
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"
#include "levels/room/Registration.h"

namespace puzzles {

struct ButtonSwapRows {
  std::string tiles = "s";
  int columns = 4;
  int rows = 4;
  std::string buttons = "bt";  // bt1: right-hand partner, bt2: lower partner
  int pressedFrame = 2;        // a button plays its press face from here
  Gate gate{};
  int successDelayMs = 0;
  PuzzleStep success{};
  StepReach reach = StepReach::OnlyWhileShown;
};

class ButtonSwapBoard : public tr::Clip {
 public:
  ButtonSwapBoard(const tr::Symbol* symbol, std::shared_ptr<const ButtonSwapRows> rows);

  std::vector<int> genarr;
  int stt = 0;  // the selected tile, 0 none
  int cr1 = 0, cr2 = 0;
  std::vector<int> arr, arr1;  // right-hand and lower partner of tile i (index 0 unused)
  tr::Glow glow;

  void startfun();
  void click_fun1(tr::Event& e);  // a tile pressed
  void click_fun(tr::Event& e);   // a button pressed

 private:
  int tileCount() const { return rows_->columns * rows_->rows; }
  void clearTileGlows();
  bool opens();
  std::shared_ptr<const ButtonSwapRows> rows_;
};

using ButtonSwapRegistration = room::Registration<ButtonSwapBoard, ButtonSwapRows>;

}  // namespace puzzles
