/*
 * Turns the command line into a filled set of options, or an error message and no options.
 * Arguments are read left to right, each option taking its value from the next argument, and a
 * repeated option keeps its last value. Rules on which options go together are checked only after
 * the loop, so their order on the command line does not matter.
 */
#include "app/driver/GameOptions.h"

#include <charconv>

namespace app {

const char* const kUsage =
    "usage: twelve-rooms [--windowed] [--store DIR] [--seed N] [--assets DIR] [--ads-delay MS]\n"
    "       twelve-rooms --headless (--script FILE | --repl) [--store DIR] [--seed N] [--shots DIR]\n"
    "                    [--scene FILE] [--assets DIR] [--ads-delay MS]\n"
    "       twelve-rooms --headless --soak EVENTS [--soak-level N] [--store DIR] [--seed N]\n";

namespace {
template <class T>
bool readNumber(const std::string& text, T& out) {
  // The whole text must be the number, so "12x" and values too large for the type are refused, and
  // so is "-1" for the unsigned seed.
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

std::optional<GameOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  GameOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the value so the loop does not read it as an option. Whatever comes next is
    // taken, even if it starts with dashes: `--script --repl` names a file "--repl".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless")
      o.headless = true;
    else if (a == "--windowed")
      o.windowed = true;
    else if (a == "--repl")
      o.repl = true;
    else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--store") {
      if (!value(o.storeDir)) return std::nullopt;
      // An empty storeDir later means the user's data directory, so passing one explicitly would
      // quietly use the real saves.
      if (o.storeDir.empty()) {
        error = "--store needs a folder (an empty one is no place)";
        return std::nullopt;
      }
    } else if (a == "--shots") {
      if (!value(o.shotsDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.sceneFile)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v) || !readNumber(v, n)) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--soak") {
      std::int64_t n = 0;
      if (!value(v) || !readNumber(v, n) || n < 1 || n > kMostSoakEvents) {
        error = "--soak needs a number of events from 1 to " + std::to_string(kMostSoakEvents);
        return std::nullopt;
      }
      o.soakEvents = n;
    } else if (a == "--soak-level") {
      int n = 0;
      // Only the lower bound is checked here; a number that matches no level ends the soak with
      // kSoakNothingToPlay.
      if (!value(v) || !readNumber(v, n) || n < 1) {
        error = "--soak-level needs a level number";
        return std::nullopt;
      }
      o.soakLevel = n;
    } else if (a == "--ads-delay") {
      int n = 0;
      // Zero is allowed, unlike for the soak numbers.
      if (!value(v) || !readNumber(v, n) || n < 0) {
        error = "--ads-delay needs milliseconds";
        return std::nullopt;
      }
      o.adsDelayMs = n;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Counts the ways of driving the game that were asked for: `--repl --soak 5` makes 2 and is
  // refused. Headless needs exactly one, and a windowed game none.
  int modes = (o.repl ? 1 : 0) + (o.script.empty() ? 0 : 1) + (o.soakEvents ? 1 : 0);
  if (modes > 1) {
    error = "--script, --repl and --soak cannot go together: give one";
    return std::nullopt;
  }
  if (o.headless && modes == 0) {
    error = "--headless needs --script FILE, --repl or --soak EVENTS";
    return std::nullopt;
  }
  if (!o.headless && modes > 0) {
    error = "--script, --repl and --soak go with --headless";
    return std::nullopt;
  }
  if (o.soakLevel && !o.soakEvents) {
    error = "--soak-level goes with --soak";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
