#pragma once
// Level 6 played in the whole game from its tile, with helpers that play as a finger does: using
// an item on a spot, opening a panel, and solving the dealt boards by reading their tiles.
#include <string>
#include <vector>

#include "tests/levels/generation2_game.h"

namespace level6test {

class Level6Game : public generation2test::Generation2Game {
 public:
  explicit Level6Game(std::uint64_t seed = 1) : Generation2Game(seed, 6) {}

  // The button board sorted by exchanges with the right-hand and the lower neighbour: each piece
  // is walked to its place along its row, then up its column, past the pieces placed before it.
  void sortByButtons(const std::string& board) {
    auto tile = [&](int i) { return board + ".s" + std::to_string(i); };
    auto exchange = [&](int selected, int button) {
      press(tile(selected));
      press(board + ".bt" + std::to_string(button));
    };
    bool exchanged = false;
    for (int p = 1; p <= 16; ++p) {
      int q = p;
      while (frame(tile(q)) != p) ++q;
      int col = (p - 1) % 4;
      while ((q - 1) % 4 < col) exchange(q, 1), ++q, exchanged = true;
      while ((q - 1) % 4 > col) exchange(q - 1, 1), --q, exchanged = true;
      while (q > p) exchange(q - 4, 2), q -= 4, exchanged = true;
    }
    // A sorted deal is solved by an exchange made twice.
    if (!exchanged) exchange(1, 1), exchange(1, 1);
  }
};

}  // namespace level6test
