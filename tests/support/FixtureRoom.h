#pragma once
// A small room for the tests of the shared room core: props and puzzles placed in it reach it as
// their room. It keeps flags by name and writes down what was asked of it, so a test reads the
// outcome instead of reaching into a framework's routines.
#include <string>
#include <vector>

#include "levels/room/Progress.h"
#include "levels/room/Room.h"
#include "runtime/Clip.h"

namespace testsupport {

class FixtureRoom : public tr::Clip, public room::Room {
 public:
  // The class name the fixture symbols use for the room.
  static constexpr const char* kClass = "FixtureRoom";
  explicit FixtureRoom(const tr::Symbol* symbol);

  // What was asked of the room, in order: "goView zoom2", "freefun 3", "cover on", "offer thing4",
  // "hotspot hitstobj2", "remove 3", "interstitial", "endLevel".
  std::vector<std::string> asked;
  room::Progress progress;

  tr::Clip& levelClip() override { return *this; }
  int levelNumber() const override { return 99; }
  bool& flag(std::string_view name) override { return progress.flag(name); }
  int& count(std::string_view name) override { return progress.count(name); }
  void goView(const std::string& label) override { asked.push_back("goView " + label); }
  void showCover(bool shown) override { asked.push_back(shown ? "cover on" : "cover off"); }
  void showBack(bool shown) override { asked.push_back(shown ? "back on" : "back off"); }
  void offer(tr::Node& thing) override;
  bool taken(std::string_view thing) override;
  void armHotspot(tr::Node& spot) override { asked.push_back("hotspot " + spot.name); }
  void armCounterPiece(tr::Node& piece, int counter) override {
    asked.push_back("piece " + piece.name + " of " + std::to_string(counter));
  }
  // Item N's clip is the child itemN.
  tr::Ref<tr::Clip> itemClip(int item) override { return clip("item" + std::to_string(item)); }
  void removeItem(int item) override { asked.push_back("remove " + std::to_string(item)); }
  void freefun(int n) override { asked.push_back("freefun " + std::to_string(n)); }
  void endLevel() override { asked.push_back("endLevel"); }
  void askInterstitial() override { asked.push_back("interstitial"); }
};

// A press on a node, as a finger's reaches its handlers.
void press(tr::Node& node);

}  // namespace testsupport
