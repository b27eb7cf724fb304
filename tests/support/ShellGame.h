#pragma once
// The whole game for the shell's tests: the shipped scene data and settings, the headless
// services with the save store in a fresh directory, the test levels, and the headless driver's
// commands (press, click, expect ...) to play it through hit testing as a finger would.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/Driver.h"
#include "app/driver/Game.h"
#include "shell/Mainclass.h"
#include "tests/support/TestLevel.h"

namespace testsupport {

// Where `shot` writes its pictures in these tests.
std::filesystem::path shotsDirectory();

class ShellGame {
 public:
  using StoreValues = std::vector<std::pair<std::string, tr::StoreValue>>;
  // Starts the game on a fresh save store of its own (named after the running test), holding
  // `saved` as an earlier run would have left it.
  explicit ShellGame(const StoreValues& saved = {});
  ~ShellGame();

  tr::Runtime& rt() { return game_->runtime(); }
  shell::Mainclass& shell();
  app::Game& game() { return *game_; }
  const std::filesystem::path& storeDir() const { return storeDir_; }

  // The driver's `shot` for these tests: pictures drawn as the window draws them.
  static app::ScreenshotWriter shooter();
  // Runs one driver command; a failed command fails the test with the driver's reason.
  bool run(const std::string& command);
  // What the services were asked since the last call, "service.call(args); ...".
  std::string log();
  void wait(std::int64_t ms) { rt().advance(ms); }

  // The usual roads: from the loading page to the menu, to level select, into a level.
  void toMenu();
  void toLevelSelect();
  // Presses tile N (sliding the strip to it) and waits until the level has started, at the very
  // moment its clock starts; null (and a failure) when it did not.
  TestLevel* playLevel(int n);
  TestLevel* level();
  // The level's exit and end sequence, then the page that follows.
  void finishLevel();
  // Plays level N for so many seconds and finishes it; from the result page Next first.
  bool complete(int level, int seconds);
  // The player closes the game and opens it again.
  void restart() { game_->restart(); }

 private:
  ScopedTestLevels testLevels_;
  std::filesystem::path storeDir_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<app::Driver> driver_;
};

}  // namespace testsupport
