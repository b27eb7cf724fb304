#pragma once
// Level 9 played in the whole game from its tile on strip page 5, with helpers that press what a
// player presses, through hit testing.
#include <string>
#include <vector>

#include "levels/lategeneration/Level.h"
#include "tests/support/PlayedGame.h"

namespace level9test {

class Level9Game : public testsupport::PlayedGame {
 public:
  Level9Game() {
    wait(4500);
    pressTile(9);
    wait(20);
    log();
  }
  lategeneration::Level& level() { return dynamic_cast<lategeneration::Level&>(*shell().bgClip); }
  bool& flag(const std::string& name) { return level().flag(name); }
  std::string at(const std::string& path) { return get("bgClip." + path); }
  void press(const std::string& path) { run("press bgClip." + path); }
  void click(const std::string& path) { run("click bgClip." + path); }
  void use(int item, const std::string& spot) {
    press("storagedevice.stobj" + std::to_string(item));
    press(spot);
  }
  void turn(const std::string& lock, std::vector<int> presses) {
    wait(10);
    for (std::size_t k = 0; k < presses.size(); ++k)
      for (int i = 0; i < presses[k]; ++i) press(lock + ".s" + std::to_string(k + 1));
  }
  void half(int n) {
    click("room" + std::to_string(n));
    wait(1100);  // the slide, to its last displayed frame
  }
  void open(int item) {
    press("storagedevice.stobj" + std::to_string(item));
    wait(500);
  }
  void close(int item) {
    click("panel" + std::to_string(item) + ".close" + std::to_string(item));
    wait(500);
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
