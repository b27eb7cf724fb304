#include "nature/randomNumber.h"

#include <cmath>
#include <random>

#include "runtime/Runtime.h"

namespace nature {

namespace {
// For code running without a game (tools, tests of other parts): seeded from the device.
class DeviceRandom : public tr::RandomSource {
 public:
  double next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }

 private:
  std::mt19937_64 engine_{std::random_device{}()};
};
}  // namespace

std::vector<int> randomNumber::generateRandom(int lo, int hi) {
  if (tr::Runtime::exists())
    if (auto& source = tr::Runtime::current().services().random) return generateRandom(lo, hi, *source);
  static DeviceRandom device;
  return generateRandom(lo, hi, device);
}

std::vector<int> randomNumber::generateRandom(int lo, int hi, tr::RandomSource& source) {
  std::vector<int> result;
  if (lo > hi) return result;
  std::vector<int> pool;
  for (long long v = lo; v <= hi; ++v) pool.push_back(static_cast<int>(v));
  result.reserve(pool.size());
  while (!pool.empty()) {
    double r = source.next();
    // Halves round upward; r < 1 keeps k within the pool.
    auto k = static_cast<std::size_t>(std::floor(r * static_cast<double>(pool.size() - 1) + 0.5));
    result.push_back(pool[k]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return result;
}

}  // namespace nature
