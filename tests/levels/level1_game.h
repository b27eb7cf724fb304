#pragma once
// Level 1 played in-process for its tests: the shipped game on the headless services, with a
// save store of its own per test, started from tile 1. Commands are the headless driver's, so a
// click goes through hit testing as a finger would.
#include <memory>
#include <string>

#include "levels/level1/Level1Room.h"
#include "tests/support/PlayedGame.h"

namespace level1test {

class Level1Game : public testsupport::PlayedGame {
 public:
  Level1Game() {
    toMenu();
    pressTile(1);
    wait(10);
    log();
  }

  level1::Level& level() { return dynamic_cast<level1::Level&>(*shell().bgClip); }
  void click(const std::string& path) { run("click bgClip." + path); }
  // Whether a finger reaches the node there (a shown cover takes the touch instead).
  bool reachable(const std::string& path) { return refused("click bgClip." + path).empty(); }
  void clickTimes(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) click(path);
  }
  // A value of the level, at a driver path below bgClip.
  std::string field(const std::string& path) { return driver().run("get bgClip." + path).text; }

  // Item n taken as a click on its thing would take it (the thing itself made up here).
  void give(int n) {
    auto thing = std::make_shared<tr::Node>();
    thing->name = "thinks" + std::to_string(n);
    tr::Event e;
    e.type = tr::Ev::Click;
    e.target = e.currentTarget = thing.get();
    level().addToinvantory(e);
  }
  // Item n clicked in the strip, wherever its page is.
  void select(int n) {
    tr::Event e;
    e.type = tr::Ev::Click;
    e.target = e.currentTarget = &level().item(n);
    level().selectFun(e);
  }
  void go(const std::string& view) { level().gotoAndStop(view); }
  int slotItem(int slot) { return std::stoi(field("invantory.pos" + std::to_string(slot) + ".objId")); }

};

}  // namespace level1test
