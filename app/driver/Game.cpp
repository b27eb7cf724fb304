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

namespace {
// The levels' tables against the scene data read so far (a level is checked once its scene is).
void checkContent(const tr::SymbolLibrary& library) {
  if (auto faults = room::checkLevels(library); !faults.empty()) {
    std::string all = "the levels' content does not match the scene data:";
    for (const auto& f : faults) all += "\n  " + f;
    throw tr::SceneError(all);
  }
}

// A level's scene file: "level" and its number. The game starts on the others.
bool isLevelScene(const fs::path& file) {
  std::string stem = file.stem().string();
  return stem.size() > 5 && stem.starts_with("level") &&
         std::all_of(stem.begin() + 5, stem.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

void Game::start() {
  auto library = std::make_unique<tr::SymbolLibrary>();
  std::vector<std::string> unread;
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
      // The start needs the shell's scene only; each level's is read when the level is built.
      for (const auto& f : files) {
        if (isLevelScene(f)) unread.push_back(f.string());
        else library->loadFile(f.string());
      }
    }
    try {
      library->validate();
    } catch (const tr::SceneError&) {
      // The shell's scene leans on a level's: everything is read, and the fault told as it is.
      for (const auto& f : unread) library->loadFile(f);
      unread.clear();
      library->validate();
    }
    checkContent(*library);
  } catch (const tr::SceneError& e) {
    throw StartupError(e.what());
  }

  // The old run goes first: only one runtime runs at a time.
  runtime_.reset();
  library_ = std::move(library);
  unread_ = std::move(unread);
  // The advert stand-in's delay runs on whichever runtime is current when it is asked.
  auto delay = [](int ms, std::function<void()> fn) {
    if (tr::Runtime::exists()) tr::Runtime::current().after(ms, std::move(fn));
  };
  runtime_ = std::make_unique<tr::Runtime>(factory_(options_, delay));
  runtime_->setAssetsDir(assetsDir());
  runtime_->setSymbolLookup([this](const std::string& name) { return findSymbol(name); });

  std::shared_ptr<tr::Clip> root;
  if (!options_.sceneFile.empty()) {
    if (!library_->find("root")) throw StartupError(options_.sceneFile + ": the scene has no symbol named \"root\"");
    root = runtime_->instantiate("root");
  } else {
    root = runtime_->create("Mainclass");
    if (!root) throw StartupError("the game shell (class Mainclass) is not built in");
  }
  runtime_->setRoot(root);
}

// A symbol not read yet is looked for first in the scene file of its own name ("level3" in
// level3.json, where the level's props are too), then in all the files left. Each file read is
// checked with what was read before it, and the level's tables against it; bad data stops the
// game with a message naming the file or the level.
const tr::Symbol* Game::findSymbol(const std::string& name) {
  if (const tr::Symbol* s = library_->find(name)) return s;
  if (unread_.empty()) return nullptr;
  auto own = std::find_if(unread_.begin(), unread_.end(), [&](const std::string& f) { return fs::path(f).stem() == name; });
  std::vector<std::string> reading;
  if (own != unread_.end()) reading.push_back(*own), unread_.erase(own);
  else reading.swap(unread_);
  for (const auto& f : reading) library_->loadFile(f);
  library_->validate();
  checkContent(*library_);
  return library_->find(name) ? library_->find(name) : findSymbol(name);
}

void Game::restart() {
  runtime_.reset();
  start();
}

}  // namespace app
