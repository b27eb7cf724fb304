/*
 * Produces the random doubles, from a 64-bit engine or from a fixed list.
 */
#include "runtime/services/HeadlessRandom.h"

#include <stdexcept>
#include <string>

namespace tr {

SeededRandom::SeededRandom() {
  std::random_device device;
  engine_.seed((static_cast<std::uint64_t>(device()) << 32) | device());
}

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

// Shifting 64 bits by 11 leaves 53, which a double holds exactly, so the top result is 1 - 2^-53,
// never 1.
double SeededRandom::next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {
  // The negated test also refuses NaN.
  for (double v : values_)
    if (!(v >= 0 && v < 1)) throw std::invalid_argument("ScriptedRandom: " + std::to_string(v) + " is not in [0, 1)");
}

double ScriptedRandom::next() {
  if (next_ == values_.size())
    throw std::logic_error("ScriptedRandom: asked for number " + std::to_string(next_ + 1) + " of " +
                           std::to_string(values_.size()));
  return values_[next_++];
}

}  // namespace tr
