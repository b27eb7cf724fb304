/*
 * Runs the game headless with one level open and finds the view that draws most. LevelPlaying
 * moves the game's virtual clock past the loading page, opens the level and keeps a bare pointer
 * to its clip, so the clip is usable only while the game lives. busiestView() shows each view in
 * turn, records one software-drawn frame and compares the counts.
 */
#include "bench/GameViews.h"

#include <unistd.h>

#include <stdexcept>

#include "bench/DrawRecorder.h"
#include "runtime/ClassRegistry.h"
#include "shell/Mainclass.h"

namespace bench {

std::vector<int> builtLevels() {
  std::vector<int> out;
  for (int n = 1; n <= shell::kLevelCount; ++n)
    if (tr::ClassRegistry::global().find("level" + std::to_string(n))) out.push_back(n);
  return out;
}

SoftwareScreen::SoftwareScreen()
    : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer(SDL_CreateSoftwareRenderer(surface)) {}

SoftwareScreen::~SoftwareScreen() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

LevelPlaying::LevelPlaying(int level)
    : store_(std::filesystem::temp_directory_path() /
             ("twelve-rooms-bench-" + std::to_string(getpid()) + "-" + std::to_string(level))) {
  // Leftovers from an earlier process with the same number could change how the game starts.
  std::filesystem::remove_all(store_);
  app::GameOptions o;
  o.headless = true;
  o.storeDir = store_.string();
  o.seed = 1;
  game_ = std::make_unique<app::Game>(o);
  auto& shell = dynamic_cast<shell::Mainclass&>(*game_->root());
  rt().advance(6000);  // the loading page counts up and goes on to the menu
  shell.lev = level;
  shell.gotoAndStop(shell::kLevelPage);
  rt().advance(1000);
  level_ = shell.bgClip.get();
  if (!level_ || level_->totalFrames() < 2) throw std::runtime_error("level " + std::to_string(level) + " did not start");
  startView_ = level_->currentFrame();
}

LevelPlaying::~LevelPlaying() {
  // The game goes before the directory it keeps its store in.
  game_.reset();
  std::filesystem::remove_all(store_);
}

void LevelPlaying::show(int frame) {
  level_->gotoAndStop(frame);
  rt().advance(2000);
}

int LevelPlaying::busiestView() {
  SoftwareScreen screen;
  tr::Renderer renderer(screen.renderer, rt().assetsDir());
  int busiest = startView_;
  std::size_t most = 0;
  for (int f = 1; f <= level_->totalFrames(); ++f) {
    show(f);
    DrawRecording calls;
    calls.start();
    renderer.drawFrame(rt(), tr::ScreenSize{});
    calls.stop();
    // Only a higher count replaces the best, so with 40, 55, 55 the second view wins.
    if (calls.drawing() > most) most = calls.drawing(), busiest = f;
  }
  show(startView_);
  return busiest;
}

}  // namespace bench
