// twelve-rooms: the game in a window, or headless on the virtual clock for tests and reviewers.
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/driver/Driver.h"
#include "app/driver/Game.h"
#include "app/driver/GameOptions.h"
#include "runtime/render/Renderer.h"
#include "runtime/sdl/WindowHost.h"
#include "runtime/services/SdlServices.h"

namespace {
// In the window the advert stand-in readies a requested advert by itself after this long.
constexpr int kWindowAdReadyMs = 3000;
}  // namespace

// Exits with 2 on a bad command line or a caught exception; otherwise the window, soak run or
// script decides the status.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Looked for before parsing, so help is shown even beside arguments the parser would refuse.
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
    if (!options->headless) {
      // Fills in only a delay not already set; headless runs get no such default here.
      if (!options->adsDelayMs) options->adsDelayMs = kWindowAdReadyMs;
      // The SDL services are built on top of the headless ones, which are handed over as their
      // base.
      app::Game game(*options, [](const app::GameOptions& o, auto delay) {
        return tr::withSdlServices(app::headlessServices(o, std::move(delay)), o.assets());
      });
      tr::WindowOptions window;
      window.windowed = options->windowed;
      return tr::runWindow(game.runtime(), window);
    }
    app::Game game(*options);
    {
      app::Driver driver(game, tr::writeScreenshot);
      // Soak comes first, then the prompt; a script runs only when neither is asked for.
      if (options->soakEvents) return app::soakLevels(driver, *options, std::cout, std::cerr);
      if (options->repl) {
        driver.runRepl(std::cin, std::cout);
        return 0;
      }
      return driver.runScript(options->script, std::cout, std::cerr);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "twelve-rooms: %s\n", e.what());
    return 2;
  }
}
