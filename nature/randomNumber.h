#pragma once
// The game's one source of shuffles: every random deal of a puzzle board goes through it.
#include <vector>

namespace tr {
class RandomSource;
}

namespace nature {

class randomNumber {
 public:
  // The integers lo to hi, each once, in a random order (empty when lo > hi). Each step takes
  // the pool entry at round(r * (pool size - 1)), so the lowest and highest values left are half
  // as likely as the others: the boards are dealt that way on purpose.
  static std::vector<int> generateRandom(int lo, int hi);
  // The same with the uniform numbers taken from `source`.
  static std::vector<int> generateRandom(int lo, int hi, tr::RandomSource& source);
};

}  // namespace nature
