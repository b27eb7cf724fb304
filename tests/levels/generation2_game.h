#pragma once
// A level of the second generation played in the whole game from its tile, with helpers that play
// as a finger does: using an item on a spot, opening and closing a panel, dialling a lock, and
// solving a dealt pair-swap board by reading its tiles.
#include <string>
#include <vector>

#include "levels/generation2/Level.h"
#include "tests/levels/room_game.h"

namespace generation2test {

class Generation2Game : public roomtest::RoomGame {
 public:
  Generation2Game(std::uint64_t seed, int tile) : RoomGame(seed, tile) {}

  // Item N into the bar, as taking its thing puts it there (shown, as this generation does).
  void take(int n) {
    RoomGame::take(n);
    bar().itemClip(n)->visible = true;
  }
  generation2::Level& room() { return dynamic_cast<generation2::Level&>(level()); }
  int frame(const std::string& path) { return std::stoi(get("bgClip." + path + ".frame")); }
  bool shown(const std::string& path) { return get("bgClip." + path + ".visible") == "true"; }
  bool covered() { return shown("panel_stop_mc"); }
  std::string text(const std::string& path) { return get("bgClip." + path + ".text"); }

  void press(const std::string& path) { run("press bgClip." + path); }
  void click(const std::string& path) { run("click bgClip." + path); }
  // Back to the view before, and on the room view its start, which runs on the next turn.
  void back() {
    press("back_btn");
    wait(1);
  }
  // Item N selected in the bar and a spot pressed.
  void use(int item, const std::string& spot) {
    press("storagedevice.stobj" + std::to_string(item));
    press(spot);
  }
  // Item N pressed with no panel open: its panel slides in (half a second, up to the display
  // frame that ends the slide).
  void openPanel(int item) {
    press("storagedevice.stobj" + std::to_string(item));
    wait(kSlideMs);
  }
  void closePanel(int item) {
    click("panel" + std::to_string(item) + ".close1");
    wait(kSlideMs);
  }
  static constexpr int kSlideMs = 534;
  void takeAll(const std::string& view, int hit, int first, int last) {
    press("hit" + std::to_string(hit));
    EXPECT_EQ(level().currentLabel(), view);
    for (int n = first; n <= last; ++n) press("thing" + std::to_string(n));
    back();
  }
  // Dials of a lock (from frame 1) to their targets.
  void dial(const std::string& lock, const std::vector<int>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i)
      setDial("bgClip." + lock + ".s" + std::to_string(i + 1), targets[i]);
  }

  // A pair-swap board sorted pair by pair, reading which tile shows which piece. The board has
  // taken its last press when this returns; a sorted deal takes one press.
  void sortPairs(const std::string& board, int tiles) {
    auto tile = [&](int i) { return board + ".s" + std::to_string(i); };
    bool pressed = false;
    for (int i = 1; i <= tiles; ++i) {
      if (frame(tile(i)) == i) continue;
      int j = i + 1;
      while (frame(tile(j)) != i) ++j;
      press(tile(i));
      press(tile(j));
      pressed = true;
    }
    if (!pressed) press(tile(1));
  }
};

}  // namespace generation2test
