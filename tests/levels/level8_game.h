#pragma once
// Level 8 played in the whole game from its tile, with helpers that play as a finger does:
// things taken, items used on spots, panels opened and closed, the car driven and the cupboard's
// tiles put in order by reading them.
#include <string>

#include "levels/level8framework/Level.h"
#include "tests/support/PlayedGame.h"

namespace level8test {

class Level8Game : public testsupport::PlayedGame {
 public:
  explicit Level8Game(std::uint64_t seed = 1) : PlayedGame(seed) {
    wait(4500);
    pressTile(8);
    wait(20);
    log();
  }

  level8framework::Level& level() { return dynamic_cast<level8framework::Level&>(*shell().bgClip); }
  room::SlotBar& bar() { return level().bar(); }
  bool& flag(const std::string& name) { return level().flag(name); }
  std::string view() { return level().currentLabel(); }
  int frame(const std::string& path) { return std::stoi(get("bgClip." + path + ".frame")); }
  bool shown(const std::string& path) { return get("bgClip." + path + ".visible") == "true"; }
  int slotOf(int item) { return bar().item(item).refid; }
  // The items in slots 1, 2, ... up to the first empty one.
  std::vector<int> items() {
    std::vector<int> out;
    for (int i = 1; bar().occupied(i); ++i) out.push_back(bar().slot(i).objectId);
    return out;
  }

  // Item N into the bar, as taking its thing puts it there.
  void take(int n) {
    level().addstorage(n);
    level().moveInventory();
  }
  // A press on a node of that name, as its handler would see it, for names no view shows.
  void pressNamed(const std::string& name, void (level8framework::Level::*handler)(tr::Event&)) {
    auto node = std::make_shared<tr::Node>();
    node->name = name;
    tr::Event e;
    e.type = tr::Ev::Press;
    e.target = e.currentTarget = node.get();
    (level().*handler)(e);
  }

  void press(const std::string& path) { run("press bgClip." + path); }
  void click(const std::string& path) { run("click bgClip." + path); }
  void frames(int n) { run("frames " + std::to_string(n)); }
  void back() { click("back_btn"); }
  void go(const std::string& view) { level().goView(view); }
  void select(int item) { press("inventory.obj" + std::to_string(item)); }
  void use(int item, const std::string& spot) {
    select(item);
    press(spot);
  }
  // An item with a panel pressed: its panel slides in (half a second, up to the display frame
  // that ends the slide); its close button clicked: it slides out.
  void openPanel(int item) {
    select(item);
    wait(kSlideMs);
  }
  void closePanel(const std::string& panel, int close) {
    click(panel + ".closeMc" + std::to_string(close));
    wait(kSlideMs);
  }
  static constexpr int kSlideMs = 534;

  // The tiles put in the card's order by exchanges, each pair clicked as a player would; a deal
  // already in order is solved by one tile clicked twice.
  void sortTiles() {
    const int target[] = {0, 1, 3, 2, 5, 4};
    auto tile = [](int i) { return "mainclip.m" + std::to_string(i); };
    bool clicked = false;
    for (int i = 1; i <= 5; ++i) {
      if (frame(tile(i)) == target[i]) continue;
      int j = i + 1;
      while (frame(tile(j)) != target[i]) ++j;
      click(tile(i));
      click(tile(j));
      clicked = true;
    }
    if (!clicked) click(tile(1)), click(tile(1));
  }
};

}  // namespace level8test
