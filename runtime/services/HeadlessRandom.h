#pragma once
// The game's uniform doubles in [0, 1): a seedable generator for play and replays, and a
// scripted one for tests that need particular deals.
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/services/Services.h"

namespace tr {

class SeededRandom : public RandomSource {
 public:
  SeededRandom();  // seeded from the device, so every run deals differently
  explicit SeededRandom(std::uint64_t seed);
  // The same numbers on every platform for one seed: the 53 high bits of the engine's output.
  double next() override;

 private:
  std::mt19937_64 engine_;
};

class ScriptedRandom : public RandomSource {
 public:
  // Each value must lie in [0, 1); throws std::invalid_argument otherwise.
  explicit ScriptedRandom(std::vector<double> values);
  double next() override;  // the values in turn; throws std::logic_error once they run out
  std::size_t remaining() const { return values_.size() - next_; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

}  // namespace tr
