#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct GameOptions {
  bool headless = false;
  bool windowed = false;
  std::string script;                      // --script FILE
  bool repl = false;                       // --repl
  std::string storeDir;                    // --store DIR; empty: the user's data directory
  std::optional<std::uint64_t> seed;       // --seed N
  std::string shotsDir = ".";              // --shots DIR
  std::string sceneFile;                   // --scene FILE: run a scene's root symbol instead of the game
  std::string assetsDir;                   // --assets DIR; empty: the built-in default
  std::optional<int> adsDelayMs;           // --ads-delay MS
  std::optional<std::int64_t> soakEvents;  // --soak EVENTS: random play inside each level
  std::optional<int> soakLevel;            // --soak-level N: only that level

  std::string assets() const { return assetsDir.empty() ? std::string(TR_ASSETS_DIR) : assetsDir; }
};

// Reads the command line; on a bad option fills `error` and returns nothing.
std::optional<GameOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
// The most random events one soak plays in each level.
inline constexpr std::int64_t kMostSoakEvents = 1'000'000'000;

}  // namespace app
