#pragma once
// A level of the later rooms played in the whole game from its tile, with the presses a player
// makes there, through hit testing: items selected in the bar, panels opened and closed, pieces
// of a lock turned. Each level's test game adds its own chain of play.
#include <string>

#include "levels/lategeneration/Level.h"
#include "tests/support/PlayedGame.h"

namespace testsupport {

class LateRoomGame : public PlayedGame {
 public:
  // How a panel's close button is named: `closeN` in panel N, or `close` in every panel.
  enum class CloseNames { Numbered, Shared };

  explicit LateRoomGame(int tile, CloseNames closes = CloseNames::Numbered) : closes_(closes) {
    wait(4500);
    pressTile(tile);
    wait(20);
    log();
  }

  lategeneration::Level& level() { return dynamic_cast<lategeneration::Level&>(*shell().bgClip); }
  bool& flag(const std::string& name) { return level().flag(name); }
  std::string label() { return get("bgClip.label"); }
  std::string frameOf(const std::string& path) { return get("bgClip." + path + ".frame"); }
  bool shown(const std::string& path) { return get("bgClip." + path + ".visible") == "true"; }
  void press(const std::string& path) { run("press bgClip." + path); }
  void click(const std::string& path) { run("click bgClip." + path); }
  // Item N selected in the bar and a hot spot pressed, as a player uses an item.
  void use(int item, const std::string& spot) {
    press("storagedevice.stobj" + std::to_string(item));
    press(spot);
  }
  // Item N's panel opened from the bar, and closed by its close button; each slides for 500 ms.
  void open(int item) {
    press("storagedevice.stobj" + std::to_string(item));
    wait(500);
  }
  void close(int panel) {
    std::string name = "panel" + std::to_string(panel) + ".close";
    if (closes_ == CloseNames::Numbered) name += std::to_string(panel);
    click(name);
    wait(500);
  }
  // A piece of a lock pressed `times` times.
  void turn(const std::string& piece, int times) {
    for (int i = 0; i < times; ++i) press(piece);
  }

 private:
  CloseNames closes_;
};

}  // namespace testsupport
