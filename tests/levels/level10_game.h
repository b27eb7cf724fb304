#pragma once
// Level 10 played in the whole game from its tile on strip page 5, with helpers that press what a
// player presses, through hit testing.
#include <string>

#include "levels/lategeneration/Level.h"
#include "tests/support/PlayedGame.h"

namespace level10test {

class Level10Game : public testsupport::PlayedGame {
 public:
  Level10Game() {
    wait(4500);
    pressTile(10);
    wait(20);
    log();
  }

  lategeneration::Level& level() { return dynamic_cast<lategeneration::Level&>(*shell().bgClip); }
  bool& flag(const std::string& name) { return level().flag(name); }
  std::string frameOf(const std::string& path) { return get("bgClip." + path + ".frame"); }
  bool shown(const std::string& path) { return get("bgClip." + path + ".visible") == "true"; }
  void press(const std::string& path) { run("press bgClip." + path); }
  void click(const std::string& path) { run("click bgClip." + path); }
  // Item N selected in the bar and a hot spot pressed, as a player uses an item.
  void use(int item, const std::string& spot) {
    press("storagedevice.stobj" + std::to_string(item));
    press(spot);
  }
  void open(int item) {
    press("storagedevice.stobj" + std::to_string(item));
    wait(500);
  }
  void close(int panel) {
    click("panel" + std::to_string(panel) + ".close" + std::to_string(panel));
    wait(500);
  }
  // A piece of a lock pressed `times` times.
  void turn(const std::string& piece, int times) {
    for (int i = 0; i < times; ++i) press(piece);
  }
  // An arrow of the maze held for `frames` displayed frames, then let go.
  void hold(int arrow, int frames);

  // The chain of play, in stages; each starts where the one before ended.
  void suitcaseSofaAndLocker();  // items 1 and 2 used; items 3 and 4 taken; back in the room view
  void firstLockAndTables();     // boy1 solved; items 5, 6, 8 taken; back in the room view
  void panelsOfItemsFiveThreeFour();  // items 7, 11 to 14 taken; items 3, 4, 5 gone
  void socketsAndMaze();              // the maze solved, item 10 taken in "zoom6"
  void clockwork();                   // item 10 on the four h clips; back in the room view
  void lastLockAndPanels();           // boy4 solved; items 9, 15, 16 used and taken
  void chairAndDoor();                // item 17 on the door: the exit begins
};

}  // namespace level10test
