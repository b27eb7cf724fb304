#pragma once
// Level 1 played in-process for its tests: the shipped game on the headless services, with a
// save store of its own per test, started from tile 1. Commands are the headless driver's, so a
// click goes through hit testing as a finger would.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "app/driver/Driver.h"
#include "app/driver/Game.h"
#include "levels/level1/level1.h"
#include "shell/Mainclass.h"

namespace level1test {

class Level1Game {
 public:
  Level1Game() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
    storeDir_ = std::filesystem::path(::testing::TempDir()) / ("twelve-rooms-" + name);
    std::filesystem::remove_all(storeDir_);
    app::GameOptions o;
    o.headless = true;
    o.storeDir = storeDir_.string();
    o.seed = 1;
    game_ = std::make_unique<app::Game>(o);
    driver_ = std::make_unique<app::Driver>(*game_);
    for (int i = 0; i < 200 && shell().currentLabel() != shell::kMenuPage; ++i) wait(50);
    run("press play_btn");
    run("press coml.comlevel.levl1");
    wait(10);
    log();
  }

  tr::Runtime& rt() { return game_->runtime(); }
  shell::Mainclass& shell() { return dynamic_cast<shell::Mainclass&>(*game_->root()); }
  room1::level1& level() { return dynamic_cast<room1::level1&>(*shell().bgClip); }
  void wait(int ms) { rt().advance(ms); }
  std::string log() { return rt().services().log->take(); }

  // One driver command; a failed one fails the test with the driver's reason.
  bool run(const std::string& command) {
    app::CommandResult r = driver_->run(command);
    EXPECT_TRUE(r.ok) << command << ": " << r.text;
    return r.ok;
  }
  void click(const std::string& path) { run("click bgClip." + path); }
  // Whether a finger reaches the node there (a shown cover takes the touch instead).
  bool reachable(const std::string& path) { return driver_->run("click bgClip." + path).ok; }
  void clickTimes(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) click(path);
  }
  std::string get(const std::string& path) { return driver_->run("get bgClip." + path).text; }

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
  int slotItem(int slot) { return std::stoi(get("invantory.pos" + std::to_string(slot) + ".objId")); }

 private:
  std::filesystem::path storeDir_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<app::Driver> driver_;
};

}  // namespace level1test
