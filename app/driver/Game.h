#pragma once
// One run of the game: its scene data, its runtime with the platform services, and the root
// clip on the stage. A restart builds a new one on the same stores and options.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/GameOptions.h"
#include "runtime/Runtime.h"
#include "runtime/scene/SceneLoader.h"

namespace app {

// Bad scene data or settings at start-up: the message names the file and what is wrong.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds the services; `delay` is the runtime's one-shot delay, for the advert stand-in.
using ServicesFactory = std::function<tr::Services(const GameOptions&, std::function<void(int, std::function<void()>)> delay)>;

tr::Services headlessServices(const GameOptions& options, std::function<void(int, std::function<void()>)> delay);

class Game {
 public:
  explicit Game(GameOptions options, ServicesFactory factory = headlessServices);
  ~Game();

  tr::Runtime& runtime() { return *runtime_; }
  tr::Clip* root() { return runtime_->root(); }
  const GameOptions& options() const { return options_; }
  std::string assetsDir() const;

  // Ends this run as if the process ended (nothing extra is saved) and starts a new one.
  void restart();

 private:
  void start();
  const tr::Symbol* findSymbol(const std::string& name);
  GameOptions options_;
  ServicesFactory factory_;
  std::unique_ptr<tr::SymbolLibrary> library_;
  // Levels' scene files not read yet: each is read when a symbol of it is first asked for.
  std::vector<std::string> unread_;
  std::unique_ptr<tr::Runtime> runtime_;
};

}  // namespace app
