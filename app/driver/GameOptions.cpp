#include "app/driver/GameOptions.h"

#include <charconv>

namespace app {

const char* const kUsage =
    "usage: twelve-rooms [--windowed] [--store DIR] [--seed N] [--assets DIR] [--ads-delay MS]\n"
    "       twelve-rooms --headless (--script FILE | --repl) [--store DIR] [--seed N] [--shots DIR]\n"
    "                    [--scene FILE] [--assets DIR] [--ads-delay MS]\n";

namespace {
template <class T>
bool readNumber(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

std::optional<GameOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  GameOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--windowed") o.windowed = true;
    else if (a == "--repl") o.repl = true;
    else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
    else if (a == "--store") {
      if (!value(o.storeDir)) return std::nullopt;
      if (o.storeDir.empty()) { error = "--store needs a folder (an empty one is no place)"; return std::nullopt; }
    }
    else if (a == "--shots") { if (!value(o.shotsDir)) return std::nullopt; }
    else if (a == "--scene") { if (!value(o.sceneFile)) return std::nullopt; }
    else if (a == "--assets") { if (!value(o.assetsDir)) return std::nullopt; }
    else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v) || !readNumber(v, n)) { error = "--seed needs a whole number"; return std::nullopt; }
      o.seed = n;
    } else if (a == "--ads-delay") {
      int n = 0;
      if (!value(v) || !readNumber(v, n) || n < 0) { error = "--ads-delay needs milliseconds"; return std::nullopt; }
      o.adsDelayMs = n;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.repl && !o.script.empty()) {
    error = "--script and --repl cannot go together: give one";
    return std::nullopt;
  }
  if (o.headless && o.script.empty() && !o.repl) {
    error = "--headless needs --script FILE or --repl";
    return std::nullopt;
  }
  if (!o.headless && (o.repl || !o.script.empty())) {
    error = "--script and --repl go with --headless";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
