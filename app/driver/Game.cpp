#include "app/driver/Game.h"

#include <algorithm>
#include <filesystem>

#include "levels/room/ContentCheck.h"
#include "runtime/scene/SceneError.h"
#include "runtime/services/FileStore.h"
#include "runtime/services/HeadlessAds.h"
#include "runtime/services/HeadlessApp.h"
#include "runtime/services/HeadlessBrowser.h"
#include "runtime/services/HeadlessMusic.h"
#include "runtime/services/HeadlessRandom.h"

namespace app {

namespace fs = std::filesystem;

namespace {
fs::path storeDirectory(const GameOptions& o) {
  if (!o.storeDir.empty()) return o.storeDir;
  if (auto d = tr::defaultStoreDirectory()) return *d;
  throw StartupError("no place for the save store: set HOME or XDG_DATA_HOME, or pass --store DIR");
}
}  // namespace

tr::Services headlessServices(const GameOptions& o, std::function<void(int, std::function<void()>)> delay) {
  tr::Services s;
  s.store = std::make_unique<tr::FileStoreService>(storeDirectory(o), s.log);
  s.music = std::make_unique<tr::HeadlessMusic>(s.log);
  s.ads = std::make_unique<tr::HeadlessAds>(s.log, std::move(delay), o.adsDelayMs);
  s.browser = std::make_unique<tr::HeadlessBrowser>(s.log);
  s.app = std::make_unique<tr::HeadlessApp>(s.log);
  if (o.seed) s.random = std::make_unique<tr::SeededRandom>(*o.seed);
  else s.random = std::make_unique<tr::SeededRandom>();
  return s;
}

Game::Game(GameOptions options, ServicesFactory factory) : options_(std::move(options)), factory_(std::move(factory)) {
  start();
}

Game::~Game() {
  runtime_.reset();
  library_.reset();
}

std::string Game::assetsDir() const { return options_.assets(); }

void Game::start() {
  auto library = std::make_unique<tr::SymbolLibrary>();
  try {
    if (!options_.sceneFile.empty()) {
      library->loadFile(options_.sceneFile);
    } else {
      fs::path scenes = fs::path(assetsDir()) / "scenes";
      if (!fs::is_directory(scenes)) throw StartupError(scenes.string() + ": the scene data is missing");
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(scenes))
        if (e.path().extension() == ".json") files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) library->loadFile(f.string());
    }
    library->validate();
    if (auto faults = room::checkLevels(*library); !faults.empty()) {
      std::string all = "the levels' content does not match the scene data:";
      for (const auto& f : faults) all += "\n  " + f;
      throw StartupError(all);
    }
  } catch (const tr::SceneError& e) {
    throw StartupError(e.what());
  }

  // The old run goes first: only one runtime runs at a time.
  runtime_.reset();
  library_ = std::move(library);
  // The advert stand-in's delay runs on whichever runtime is current when it is asked.
  auto delay = [](int ms, std::function<void()> fn) {
    if (tr::Runtime::exists()) tr::Runtime::current().after(ms, std::move(fn));
  };
  runtime_ = std::make_unique<tr::Runtime>(factory_(options_, delay));
  runtime_->setAssetsDir(assetsDir());
  const tr::SymbolLibrary* lib = library_.get();
  runtime_->setSymbolLookup([lib](const std::string& name) { return lib->find(name); });

  std::shared_ptr<tr::Clip> root;
  if (!options_.sceneFile.empty()) {
    if (!lib->find("root")) throw StartupError(options_.sceneFile + ": the scene has no symbol named \"root\"");
    root = runtime_->instantiate("root");
  } else {
    root = runtime_->create("Mainclass");
    if (!root) throw StartupError("the game shell (class Mainclass) is not built in");
  }
  runtime_->setRoot(root);
}

void Game::restart() {
  runtime_.reset();
  start();
}

}  // namespace app
