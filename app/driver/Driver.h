#pragma once
// The headless driver's command language: how tests and reviewers play the game.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <random>
#include <string>

#include "app/driver/Game.h"

namespace app {

struct CommandResult {
  bool ok = true;
  std::string text;  // the value printed, or what went wrong
};

// Writes a PNG of the current frame; set by the renderer when it is built in.
using ScreenshotWriter = std::function<bool(tr::Runtime&, const std::string& path, std::string& error)>;

// The largest numbers the commands take: a day of virtual time, a day of display frames, and
// a hundred million random events.
inline constexpr std::int64_t kMostWaitMs = 24LL * 60 * 60 * 1000;
inline constexpr std::int64_t kMostFrames = 24LL * 60 * 60 * tr::Runtime::kFrameRate;
inline constexpr std::int64_t kMostMonkeyEvents = 100'000'000;

class Driver {
 public:
  explicit Driver(Game& game, ScreenshotWriter shot = {});

  // One command line; comments and blank lines succeed with no text.
  CommandResult run(const std::string& line);

  // Runs a command file: 0 when every command succeeded, 1 at the first failure (reported on
  // `err` as FILE:LINE: ...). Values printed go to `out`.
  int runScript(const std::string& file, std::ostream& out, std::ostream& err);
  // Answers each line of `in` with exactly one line.
  void runRepl(std::istream& in, std::ostream& out);

  // Random play inside one level: `events` random events, the level entered again from a
  // fresh start whenever play has left it. Fails at the first broken rule of the game.
  struct SoakFigures {
    std::int64_t events = 0;
    int entries = 0;
  };
  CommandResult soakLevel(int level, std::int64_t events, SoakFigures& figures);

 private:
  CommandResult act(const std::string& verb, const std::vector<std::string>& args, const std::string& rest);
  CommandResult tapNode(const std::string& path, const std::string& verb);
  CommandResult pointerAt(const std::string& verb, const std::vector<std::string>& args);
  CommandResult monkey(std::int64_t events);
  CommandResult randomEvent(std::int64_t number);
  CommandResult shot(const std::string& file);
  CommandResult tree(const std::string& path, bool oneLine);

  Game& game_;
  ScreenshotWriter writeShot_;
  std::mt19937_64 monkeyRandom_;
};

// --soak: random play inside every level that is built (or the one of --soak-level), one level
// after the other, with a line of figures for each; 1 at the first broken rule, and
// kSoakNothingToPlay when no level was played.
inline constexpr int kSoakNothingToPlay = 77;
int soakLevels(Driver& driver, const GameOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
