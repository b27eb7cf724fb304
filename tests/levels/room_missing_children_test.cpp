// The walkthroughs of the rooms look up no child that their views do not hold, beyond the
// lookups listed here.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "tests/support/PlayedGame.h"

namespace {

// The missing children looked up from a level's tree during a walkthrough: "holder:path", the
// holder being "level" for the level clip itself.
std::set<std::string> missesOf(const std::string& walkthrough) {
  std::set<std::string> misses;
  testsupport::PlayedGame g;
  tr::watchMissingChildren([&misses](const tr::Node& from, std::string_view path) {
    if (const tr::Node* level = from.owner())
      misses.insert((level == &from ? std::string("level") : from.name) + ":" + std::string(path));
  });
  std::ostringstream out, err;
  std::string file = std::string(TR_TESTS_DIR) + "/scripts/" + walkthrough + ".txt";
  EXPECT_EQ(g.driver().runScript(file, out, err), 0) << err.str();
  tr::watchMissingChildren(nullptr);
  return misses;
}

struct Expected {
  const char* walkthrough;
  std::set<std::string> misses;
};

void PrintTo(const Expected& e, std::ostream* os) { *os << e.walkthrough; }

class RoomMissingChildren : public testing::TestWithParam<Expected> {};

TEST_P(RoomMissingChildren, OnlyTheExpectedOnes) { EXPECT_EQ(missesOf(GetParam().walkthrough), GetParam().misses); }

// A close-up view wires its hot spots before and after its sync: the first time, a hot spot that
// stands only on the frame the sync sends its prop to is not there yet.
INSTANTIATE_TEST_SUITE_P(
    Walkthroughs, RoomMissingChildren,
    testing::Values(
        // Level 1's panels wire whichever of the four use targets they hold. The room view "s1"
        // has no copy of the vase `vash_mc`, which its sync names.
        Expected{"level1_walkthrough",
                 {"level:vash_mc", "pan4_mc:flower_mc", "pan4_mc:penda_mc", "pan4_mc:stick_mc", "pan5_mc:flower_mc",
                  "pan5_mc:ring_mc", "pan5_mc:stick_mc", "pan7_mc:penda_mc", "pan7_mc:ring_mc", "pan7_mc:stick_mc",
                  "pan_mc:flower_mc", "pan_mc:penda_mc", "pan_mc:ring_mc"}},
        Expected{"level2_walkthrough", {"level:flower.hitstobj3"}},
        Expected{"level3_walkthrough", {"level:place1.hitstobj13"}},
        Expected{"level4_walkthrough", {"level:tv.hitstobj7"}}),
    [](const testing::TestParamInfo<Expected>& info) { return std::string(info.param.walkthrough); });

}  // namespace
