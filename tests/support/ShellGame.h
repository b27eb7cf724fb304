#pragma once
// The whole game for the shell's tests, with the test levels standing in for the rooms: each
// follows the shell contract and its level's row of the end sequence.
#include "tests/support/PlayedGame.h"
#include "tests/support/TestLevel.h"

namespace testsupport {

// The test levels are registered before the game starts and outlive it.
class ShellGame : private ScopedTestLevels, public PlayedGame {
 public:
  explicit ShellGame(const StoreValues& saved = {}) : PlayedGame(7, saved) {}

  // Presses tile N and waits until the level has started, at the very moment its clock starts;
  // null (and a failure) when it did not.
  TestLevel* playLevel(int n);
  TestLevel* level();
  // The level's exit and end sequence, then the page that follows.
  void finishLevel();
  // Plays level N for so many seconds and finishes it; from the result page Next first.
  bool complete(int level, int seconds);
};

}  // namespace testsupport
