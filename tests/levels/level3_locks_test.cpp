// Level 3's dial locks: the coin lock on the coin box, the flower lock of the red box and the jar
// lock of the pink box, each shut until its gate is met, then opened by a full turn of one piece.
#include "tests/levels/room_game.h"

namespace {

struct LockCase {
  const char* name;
  std::string view, pieces;  // the lock's view and the path of its pieces, "...g"
  int states;
  std::vector<int> targets;
  int clueItem;      // taking it meets the gate (0: the gate is a flag)
  std::string gate;  // the gate flag
  std::string solved;
  std::string after, afterFrame;  // the view shown after the success step, and a prop's frame there
};

const LockCase kLocks[] = {
    {"coinpuz",
     "zoom6",
     "bgClip.coinbox.coinpuz.g",
     7,
     {4, 6, 7, 6, 7, 7, 4, 7, 4, 6, 7, 7, 5, 7, 5, 6},
     3,
     "th3",
     "open2",
     "zoom6",
     "bgClip.coinbox.frame"},
    {"flowerpuz",
     "zoom9",
     "bgClip.flowerpuz.g",
     6,
     {2, 5, 6, 3, 4},
     0,
     "open3",
     "open4",
     "zoom10",
     "bgClip.redbox.frame"},
    {"jarpuz", "zoom21", "bgClip.jarpuz.g", 5, {4, 3, 5, 2}, 12, "th12", "open11", "zoom22", "bgClip.orange.frame"},
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class Level3Lock : public ::testing::TestWithParam<LockCase> {};

// The targets set while the gate is shut open nothing; once the gate is met, a full turn of the
// first piece brings its target back and opens the lock on the K-th press: one interstitial at
// once, and 300 ms later the solved flag, the clue item dropped once and the opened holder.
TEST_P(Level3Lock, OpensOnlyWithItsGateOnAFullTurn) {
  const LockCase& c = GetParam();
  roomtest::RoomGame g(1, 3);
  g.take(17);
  g.go(c.view);
  g.wait(100);
  for (std::size_t i = 0; i < c.targets.size(); ++i) g.setDial(c.pieces + std::to_string(i + 1), c.targets[i]);
  g.wait(300);
  EXPECT_FALSE(g.flag(c.solved));
  EXPECT_EQ(g.interstitials(), 0);

  if (c.clueItem)
    g.take(c.clueItem);
  else
    g.flag(c.gate) = true;
  ASSERT_TRUE(g.flag(c.gate));
  for (int k = 1; k <= c.states; ++k) {
    g.run("press " + c.pieces + "1");
    EXPECT_EQ(g.interstitials(), k == c.states ? 1 : 0) << "press " << k;
  }
  EXPECT_EQ(g.get(c.pieces + "1.frame"), std::to_string(c.targets[0]));
  // Disarmed during the 300 ms: a press moves nothing.
  g.run("press " + c.pieces + "2");
  EXPECT_EQ(g.get(c.pieces + "2.frame"), std::to_string(c.targets[1]));
  g.wait(299);
  EXPECT_FALSE(g.flag(c.solved));
  g.wait(1);
  EXPECT_TRUE(g.flag(c.solved));
  EXPECT_EQ(g.get("bgClip.label"), c.after);
  EXPECT_EQ(g.get(c.afterFrame), "2");
  if (c.clueItem) {
    EXPECT_EQ(g.get("bgClip.storagedevice.stobj" + std::to_string(c.clueItem) + ".visible"), "false");
    EXPECT_FALSE(g.bar().occupied(2));
  }
  EXPECT_EQ(g.bar().item(17).refid, 1);
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3Lock, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// Solved again after the view is entered once more, the jar lock repeats its advert and its jump
// but drops no second item.
TEST(JarLock, SolvedAgainDropsNothingMore) {
  roomtest::RoomGame g(1, 3);
  g.take(12);
  for (int round = 1; round <= 2; ++round) {
    g.go("zoom21");
    g.wait(100);
    const std::vector<int> targets = {4, 3, 5, 2};
    for (std::size_t i = 0; i < targets.size(); ++i) g.setDial("bgClip.jarpuz.g" + std::to_string(i + 1), targets[i]);
    EXPECT_EQ(g.interstitials(), 1);
    g.wait(300);
    EXPECT_EQ(g.get("bgClip.label"), "zoom22");
    if (round == 1) g.take(10);
  }
  EXPECT_TRUE(g.flag("fr15"));
  EXPECT_EQ(g.bar().item(10).refid, 1);
  EXPECT_TRUE(g.bar().occupied(1));
}

}  // namespace
