#pragma once
// Level 9 played in the whole game from its tile on strip page 5, with helpers that press what a
// player presses, through hit testing.
#include <string>
#include <vector>

#include "tests/support/LateRoomGame.h"

namespace level9test {

class Level9Game : public testsupport::LateRoomGame {
 public:
  Level9Game() : LateRoomGame(9) {}
  std::string at(const std::string& path) { return get("bgClip." + path); }
  using LateRoomGame::turn;
  // A lock's pieces s1, s2, ... pressed the given numbers of times, once it is armed.
  void turn(const std::string& lock, std::vector<int> presses) {
    wait(10);
    for (std::size_t k = 0; k < presses.size(); ++k)
      for (int i = 0; i < presses[k]; ++i) press(lock + ".s" + std::to_string(k + 1));
  }
  void half(int n) {
    click("room" + std::to_string(n));
    wait(1100);  // the slide, to its last displayed frame
  }
  // The board's tiles read and swapped into order, a pair at a time.
  void sortBoard(const std::string& board) {
    auto frame = [&](int i) { return std::stoi(at(board + ".s" + std::to_string(i) + ".frame")); };
    for (int i = 1; i <= 9; ++i) {
      if (frame(i) == i) continue;
      int j = i + 1;
      while (frame(j) != i) ++j;
      press(board + ".s" + std::to_string(i));
      press(board + ".s" + std::to_string(j));
    }
  }
};

}  // namespace level9test
