// The shared shuffle: every deal is a permutation, with the uneven odds the boards are dealt with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "nature/randomNumber.h"
#include "runtime/Runtime.h"
#include "runtime/services/HeadlessRandom.h"
#include "tests/support/CaseNames.h"

namespace {

using nature::randomNumber;

// Both ends belong to the range: 2 to 7 holds six numbers.
struct Range {
  int lo, hi;
};

class Permutation : public ::testing::TestWithParam<Range> {};

// Sorting the deal and comparing it with lo, lo + 1 ... hi shows in one step that nothing is
// missing, doubled or out of range. The order of the deal is left to the tests below.
TEST_P(Permutation, HoldsEachNumberOnceWhateverTheRandomNumbers) {
  auto [lo, hi] = GetParam();
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    tr::SeededRandom source(seed);
    auto deal = randomNumber::generateRandom(lo, hi, source);
    std::sort(deal.begin(), deal.end());
    // For 5 to 4 the count is 4 - 5 + 1 = 0. The max keeps a range running further backwards from
    // turning into a huge unsigned size.
    std::vector<int> all(static_cast<std::size_t>(std::max(0, hi - lo + 1)));
    std::iota(all.begin(), all.end(), lo);
    EXPECT_EQ(deal, all) << lo << " to " << hi;
  }
}

// The boards' ranges, one number, and a range that runs backwards (an empty deal).
INSTANTIATE_TEST_SUITE_P(Nature, Permutation,
                         ::testing::Values(Range{1, 5}, Range{1, 9}, Range{1, 15}, Range{1, 16}, Range{2, 7},
                                           Range{1, 12}, Range{4, 4}, Range{5, 4}, Range{-3, 2}),
    [](const auto& info) { return testsupport::caseName(std::to_string(info.param.lo) + "_to_" + std::to_string(info.param.hi)); });

TEST(Permutation, TakesThePoolEntryAtTheRoundedIndex) {
  // Pool 1 2 3 4: 0.5 * 3 = 1.5 rounds up to index 2 (3); pool 1 2 4: 0.25 * 2 = 0.5, up to
  // index 1 (2); pool 1 4: 0.49 rounds down to index 0 (1); then 4.
  tr::ScriptedRandom source({0.5, 0.25, 0.49, 0.99});
  EXPECT_EQ(randomNumber::generateRandom(1, 4, source), (std::vector<int>{3, 2, 1, 4}));
  // Four numbers use up four random values: the last pool entry takes a draw too, although only
  // index 0 is left.
  EXPECT_EQ(source.remaining(), 0u);
}

// Rounding r * (n - 1) gives the first and last index half the width of an inner one. With three
// entries that is 1/4, 1/2, 1/4; the two left over are then even, so orders starting with 2 get
// 1/4 and the others 1/8. With four entries the first pick falls 1/6, 1/3, 1/3, 1/6.
TEST(Permutation, TheEndsOfThePoolAreHalfAsLikely) {
  tr::SeededRandom source(2024);
  constexpr int kDeals = 120000;
  std::map<std::vector<int>, int> orders;
  std::map<int, int> firstOfFour;
  for (int i = 0; i < kDeals; ++i) {
    ++orders[randomNumber::generateRandom(1, 3, source)];
    ++firstOfFour[randomNumber::generateRandom(1, 4, source).front()];
  }
  // The tolerance of 0.01 used below is about seven standard deviations at 120000 deals, so it
  // leaves room for chance but not for even odds.
  auto share = [](int count) { return double(count) / kDeals; };
  struct Odds {
    std::vector<int> order;
    double p;
  };
  for (const auto& o : std::vector<Odds>{{{1, 2, 3}, 1 / 8.0}, {{1, 3, 2}, 1 / 8.0}, {{3, 1, 2}, 1 / 8.0},
                                         {{3, 2, 1}, 1 / 8.0}, {{2, 1, 3}, 1 / 4.0}, {{2, 3, 1}, 1 / 4.0}})
    EXPECT_NEAR(share(orders[o.order]), o.p, 0.01) << o.order[0] << o.order[1] << o.order[2];
  EXPECT_NEAR(share(firstOfFour[1]), 1 / 6.0, 0.01);
  EXPECT_NEAR(share(firstOfFour[2]), 1 / 3.0, 0.01);
  EXPECT_NEAR(share(firstOfFour[3]), 1 / 3.0, 0.01);
  EXPECT_NEAR(share(firstOfFour[4]), 1 / 6.0, 0.01);
}

}  // namespace

namespace {

// Without a source argument the draws come from the random service of the running Runtime. Pool 7
// 8: 0.9 * 1 rounds to index 1, which is 8, and then 7 remains.
TEST(Permutation, DrawsFromTheGamesRandomSource) {
  tr::Services services;
  services.random = std::make_unique<tr::ScriptedRandom>(std::vector<double>{0.9, 0.1});
  tr::Runtime rt(std::move(services));
  EXPECT_EQ(nature::randomNumber::generateRandom(7, 8), (std::vector<int>{8, 7}));
}

}  // namespace
