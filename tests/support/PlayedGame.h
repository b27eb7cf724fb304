#pragma once
// The whole shipped game played in-process for tests: the scene data and settings, the headless
// services on a save store of its own for each test, and the headless driver's commands, so a
// press goes through hit testing as a finger's would.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/Driver.h"
#include "app/driver/Game.h"
#include "shell/Mainclass.h"

namespace testsupport {

// Where `shot` writes its pictures in these tests.
std::filesystem::path shotsDirectory();

class PlayedGame {
 public:
  using StoreValues = std::vector<std::pair<std::string, tr::StoreValue>>;
  // Starts the game on a fresh store named after the running test, holding `saved` as an earlier
  // run would have left it; on a scene file of its own when given one, played from its root.
  explicit PlayedGame(std::uint64_t seed = 1, const StoreValues& saved = {}, const std::string& sceneFile = {});
  virtual ~PlayedGame();
  PlayedGame(const PlayedGame&) = delete;
  PlayedGame& operator=(const PlayedGame&) = delete;

  tr::Runtime& rt() { return game_->runtime(); }
  shell::Mainclass& shell();
  app::Game& game() { return *game_; }
  app::Driver& driver() { return *driver_; }
  const std::filesystem::path& storeDir() const { return storeDir_; }
  // The driver's `shot` for these tests: pictures drawn as the window draws them.
  static app::ScreenshotWriter shooter();

  // One driver command that must succeed; a failure fails the test with the driver's reason.
  bool run(const std::string& command);
  void runAll(const std::vector<std::string>& commands);
  // A command that a finger cannot carry out: the driver's reason, or "" when it went through.
  std::string refused(const std::string& command);
  // The value at a driver path.
  std::string get(const std::string& path);
  void wait(std::int64_t ms) { rt().advance(ms); }
  // What the services were asked since the last call, "service.call(args); ...".
  std::string log();
  // Interstitials asked for since the last call (shown, or requested when none was ready).
  int interstitials();

  // The usual roads: from the loading page to the menu, to level select, and a tile pressed
  // (the strip slid to its page first).
  void toMenu();
  void toLevelSelect();
  void pressTile(int n);
  // The player closes the game and opens it again.
  void restart() { game_->restart(); }

 private:
  std::filesystem::path storeDir_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<app::Driver> driver_;
};

}  // namespace testsupport
