#pragma once
// Level 5 played in the whole game from its tile, with the framework tests' helpers.
#include <string>

#include "tests/levels/room_game.h"

namespace level5test {

class Level5Game : public roomtest::RoomGame {
 public:
  Level5Game() : RoomGame(1, 5) {}

  // Item N selected in the bar and a hot spot pressed, as a player uses an item.
  void use(int item, const std::string& spot) {
    run("press bgClip.storagedevice.stobj" + std::to_string(item));
    run("press bgClip." + spot);
  }
  std::string frameOf(const std::string& path) { return get("bgClip." + path + ".frame"); }
  bool covered() { return level().node("stop_mc")->visible; }
  std::string label() { return level().currentLabel(); }
  int count(const std::string& name) { return level().count(name); }

  // The eight keys counted into item 2, as the key props count them.
  void holdAllKeys() {
    for (int n = 1; n <= 8; ++n) level().addfun1();
  }
  // Locker N's locks turned and its drawer out, then its coins taken in "zoom12".
  void takeCoinsOf(const std::vector<int>& drawers) {
    static const char* kDrawerFlags[] = {"", "open2", "open3", "open4", "open5"};
    for (int n : drawers) flag(kDrawerFlags[n]) = true;
    go("zoom12");
    for (int n : drawers)
      for (int k = 4 * n - 3; k <= 4 * n; ++k)
        run("press bgClip.draw" + std::to_string(n) + ".coins" + std::to_string(k));
  }
};

}  // namespace level5test
