// Random play inside level 2: after every press, move, back key, focus change and wait, the
// shell's rules and the room framework's hold (the bar packed and linked, an item that left the
// bar never shown again, an open panel in view). Whenever the random player has left the level
// (the exit dialog, the options panel's menu), the game is opened again and level 2 chosen.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

bool inLevel2(RoomGame& g) {
  auto* level = dynamic_cast<generation1::Level*>(g.shell().bgClip.get());
  return g.shell().currentLabel() == shell::kLevelPage && level && level->onStage();
}

class RandomPlayInLevel2 : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlayInLevel2, KeepsTheRules) {
  RoomGame g(static_cast<std::uint64_t>(GetParam()));
  for (int round = 0; round < 40; ++round) {
    if (!inLevel2(g)) {
      g.run("restart");
      g.wait(4500);
      g.playFromTile();
    }
    ASSERT_TRUE(g.run("monkey 25")) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Level2, RandomPlayInLevel2, ::testing::Range(1, 11),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace
