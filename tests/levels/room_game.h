#pragma once
// A room of the first-generation framework (level 2 unless told another tile) played in the whole
// game, for the tests of the framework and of its levels: the shipped scene data, the headless
// services on a store of its own, the real shell, and the headless driver's commands to press
// things through hit testing as a finger would.
#include <string>

#include "levels/generation1/Level.h"
#include "tests/support/PlayedGame.h"

namespace roomtest {

class RoomGame : public testsupport::PlayedGame {
 public:
  // Starts the game and plays level 2 (or another room of the framework) from its tile, up to
  // the level's first start.
  explicit RoomGame(std::uint64_t seed = 1, int tile = 2) : PlayedGame(seed), tile_(tile) {
    wait(4500);
    playFromTile();
  }

  // Level select, the level's tile, and the 20 ms to the level's first start.
  void playFromTile() {
    pressTile(tile_);
    wait(20);
    log();
  }

  generation1::Level& level() { return dynamic_cast<generation1::Level&>(*shell().bgClip); }
  room::SlotBar& bar() { return level().bar(); }
  bool& flag(const std::string& name) { return level().flag(name); }

  // Item n into the bar, as taking its thing puts it there.
  void take(int n) {
    flag("th" + std::to_string(n)) = true;
    level().addstorage(n);
    level().move_inv();
  }
  void go(const std::string& view) { level().goView(view); }
  // A dial of a lock pressed until it shows `frame` (from frame 1).
  void setDial(const std::string& piece, int frame) {
    for (int f = 1; f < frame; ++f) run("press " + piece);
  }

 private:
  int tile_;
};

}  // namespace roomtest
