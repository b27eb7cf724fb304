// twelve-rooms: the game in a window, or headless on the virtual clock for tests and reviewers.
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/driver/Driver.h"
#include "app/driver/Game.h"
#include "app/driver/GameOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args)
    if (a == "--help" || a == "-h") {
      std::fputs(app::kUsage, stdout);
      return 0;
    }
  std::string error;
  auto options = app::parseCommandLine(args, error);
  if (!options) {
    std::fprintf(stderr, "twelve-rooms: %s\n%s", error.c_str(), app::kUsage);
    return 2;
  }
  try {
    app::Game game(*options);
    if (options->headless) {
      app::Driver driver(game);
      if (options->repl) {
        driver.runRepl(std::cin, std::cout);
        return 0;
      }
      return driver.runScript(options->script, std::cout, std::cerr);
    }
    std::fprintf(stderr, "twelve-rooms: this build has no window yet; use --headless\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "twelve-rooms: %s\n", e.what());
    return 2;
  }
}
