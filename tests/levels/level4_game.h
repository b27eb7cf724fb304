#pragma once
// Level 4 played in the whole game from its tile, with the framework tests' helpers.
#include <string>

#include "tests/levels/room_game.h"

namespace level4test {

class Level4Game : public roomtest::RoomGame {
 public:
  Level4Game() : RoomGame(1, 4) {}

  // Item N selected in the bar and a hot spot pressed, as a player uses an item.
  void use(int item, const std::string& spot) {
    run("press bgClip.storagedevice.stobj" + std::to_string(item));
    run("press bgClip." + spot);
  }
  std::string frameOf(const std::string& path) { return get("bgClip." + path + ".frame"); }
  bool covered() { return level().node("stop_mc")->visible; }
};

}  // namespace level4test
