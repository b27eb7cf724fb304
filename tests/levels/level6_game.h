#pragma once
// Level 6 played in the whole game from its tile, with helpers that play as a finger does: using
// an item on a spot, opening a panel, and solving the dealt boards by reading their tiles.
#include <string>
#include <vector>

#include "levels/generation2/Level.h"
#include "tests/levels/room_game.h"

namespace level6test {

class Level6Game : public roomtest::RoomGame {
 public:
  explicit Level6Game(std::uint64_t seed = 1) : RoomGame(seed, 6) {}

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
    for (std::size_t i = 0; i < targets.size(); ++i) setDial("bgClip." + lock + ".s" + std::to_string(i + 1), targets[i]);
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

  // The button board sorted by exchanges with the right-hand and the lower neighbour: each piece
  // is walked to its place along its row, then up its column, past the pieces placed before it.
  void sortByButtons(const std::string& board) {
    auto tile = [&](int i) { return board + ".s" + std::to_string(i); };
    auto exchange = [&](int selected, int button) {
      press(tile(selected));
      press(board + ".bt" + std::to_string(button));
    };
    bool exchanged = false;
    for (int p = 1; p <= 16; ++p) {
      int q = p;
      while (frame(tile(q)) != p) ++q;
      int col = (p - 1) % 4;
      while ((q - 1) % 4 < col) exchange(q, 1), ++q, exchanged = true;
      while ((q - 1) % 4 > col) exchange(q - 1, 1), --q, exchanged = true;
      while (q > p) exchange(q - 4, 2), q -= 4, exchanged = true;
    }
    // A sorted deal is solved by an exchange made twice.
    if (!exchanged) exchange(1, 1), exchange(1, 1);
  }
};

}  // namespace level6test
