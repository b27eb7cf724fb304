#pragma once
// Level 2 played in the whole game, for the tests of the room framework and of level 2: the
// shipped scene data, the headless services on a store of its own, the real shell, and the
// headless driver's commands to press things through hit testing as a finger would.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "app/driver/Game.h"
#include "levels/framework/Level.h"
#include "shell/Mainclass.h"

namespace level2test {

class Level2Game {
 public:
  // Starts the game and plays level 2 (or another room of the framework) from its tile, up to
  // the level's first start.
  explicit Level2Game(std::uint64_t seed = 1, int tile = 2) : tile_(tile) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    storeDir_ = std::filesystem::path(::testing::TempDir()) / ("twelve-rooms-" + name);
    std::filesystem::remove_all(storeDir_);
    app::GameOptions o;
    o.headless = true;
    o.storeDir = storeDir_.string();
    o.seed = seed;
    game_ = std::make_unique<app::Game>(o);
    driver_ = std::make_unique<app::Driver>(*game_);
    wait(4500);
    playFromTile();
  }

  // Level select, the level's tile (the strip moved on to its page), and the 20 ms to the
  // level's first start.
  void playFromTile() {
    if (shell().currentLabel() != shell::kLevelSelectPage) run("press play_btn");
    for (int page = 1; page < (tile_ + 1) / 2; ++page) {
      run("press prevlevel");
      wait(1040);
    }
    run("press coml.comlevel.levl" + std::to_string(tile_));
    wait(20);
    log();
  }

  tr::Runtime& rt() { return game_->runtime(); }
  shell::Mainclass& shell() { return dynamic_cast<shell::Mainclass&>(*game_->root()); }
  framework::Level& level() { return dynamic_cast<framework::Level&>(*shell().bgClip); }
  framework::SlotBar& bar() { return level().bar(); }
  bool& flag(const std::string& name) { return level().flag(name); }

  // A driver command that must succeed.
  bool run(const std::string& command) {
    app::CommandResult r = driver_->run(command);
    EXPECT_TRUE(r.ok) << command << ": " << r.text;
    return r.ok;
  }
  void runAll(const std::vector<std::string>& commands) {
    for (const auto& c : commands) run(c);
  }
  // A press that a finger cannot make: the driver's reason, or "" when it went through.
  std::string refused(const std::string& command) {
    app::CommandResult r = driver_->run(command);
    return r.ok ? std::string() : r.text;
  }
  std::string get(const std::string& path) {
    app::CommandResult r = driver_->run("get " + path);
    EXPECT_TRUE(r.ok) << path << ": " << r.text;
    while (!r.text.empty() && r.text.back() == '\n') r.text.pop_back();
    return r.text;
  }
  void wait(int ms) { rt().advance(ms); }
  std::string log() { return rt().services().log->take(); }
  // Interstitials asked for since the last call (shown, or requested when none was ready).
  int interstitials() {
    std::string l = log();
    int n = 0;
    for (const char* call : {"ads.showInterstitial(", "ads.loadInterstitial("})
      for (auto at = l.find(call); at != std::string::npos; at = l.find(call, at + 1)) ++n;
    return n;
  }

  // Item n into the bar, as taking its thing puts it there.
  void take(int n) {
    flag("th" + std::to_string(n)) = true;
    level().addstorage(n);
    level().move_inv();
  }
  void go(const std::string& view) { level().goView(view); }
  // A dial of a lock pressed until it shows `frame` (from frame 1).
  void setDial(const std::string& piece, int frame) {
    for (int f = 1; f < frame; ++f) run("press " + piece);
  }

 private:
  int tile_;
  std::filesystem::path storeDir_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<app::Driver> driver_;
};

}  // namespace level2test
