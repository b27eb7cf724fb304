#pragma once
// Level 7 played in the whole game from its tile, with the second generation's helpers.
#include "tests/levels/generation2_game.h"

namespace level7test {

class Level7Game : public generation2test::Generation2Game {
 public:
  explicit Level7Game(std::uint64_t seed = 1) : Generation2Game(seed, 7) {}
};

}  // namespace level7test
