#pragma once
// The shipped game run headless for the benches, with a level playing: its views visited one by
// one, the busiest found, and frames drawn as the window draws them, in software at 1280 x 720.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/Game.h"
#include "runtime/render/Renderer.h"

namespace bench {

// The levels built into the game, by number: those whose class is registered.
std::vector<int> builtLevels();

struct SoftwareScreen {
  SoftwareScreen();
  ~SoftwareScreen();
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

class LevelPlaying {
 public:
  explicit LevelPlaying(int level);
  ~LevelPlaying();

  tr::Runtime& rt() { return game_->runtime(); }
  tr::Clip& level() { return *level_; }
  // Shows a view (a frame of the level clip) and lets its entry and step delays run.
  void show(int frame);
  // The view whose frame makes the most drawing calls.
  int busiestView();
  int startView() const { return startView_; }

 private:
  std::filesystem::path store_;
  std::unique_ptr<app::Game> game_;
  tr::Clip* level_ = nullptr;
  int startView_ = 1;
};

}  // namespace bench
