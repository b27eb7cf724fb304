#pragma once
// Level 10 played in the whole game from its tile on strip page 5, with helpers that press what a
// player presses, through hit testing.
#include <string>

#include "tests/support/LateRoomGame.h"

namespace level10test {

class Level10Game : public testsupport::LateRoomGame {
 public:
  Level10Game() : LateRoomGame(10) {}

  // An arrow of the maze held for `frames` displayed frames, then let go.
  void hold(int arrow, int frames);

  // The chain of play, in stages; each starts where the one before ended.
  void suitcaseSofaAndLocker();       // items 1 and 2 used; items 3 and 4 taken; back in the room view
  void firstLockAndTables();          // boy1 solved; items 5, 6, 8 taken; back in the room view
  void panelsOfItemsFiveThreeFour();  // items 7, 11 to 14 taken; items 3, 4, 5 gone
  void socketsAndMaze();              // the maze solved, item 10 taken in "zoom6"
  void clockwork();                   // item 10 on the four h clips; back in the room view
  void lastLockAndPanels();           // boy4 solved; items 9, 15, 16 used and taken
  void chairAndDoor();                // item 17 on the door: the exit begins
};

}  // namespace level10test
