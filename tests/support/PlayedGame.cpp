/*
 * Runs a headless game inside a test and plays it through text commands. The constructor empties
 * and fills the store folder before the game is built on it, then puts a driver on the game.
 * Commands go to that driver, while waits advance the runtime's clock directly. The roads to the
 * menu and the tiles are built from these two and steer by the shell's current label.
 */
#include "tests/support/PlayedGame.h"

#include <gtest/gtest.h>

#include <cctype>

#include "runtime/render/Renderer.h"
#include "runtime/services/FileStore.h"

namespace testsupport {

namespace fs = std::filesystem;

// One folder for all tests, unlike the store, so two tests that write the same picture name share
// a file.
fs::path shotsDirectory() { return fs::path(::testing::TempDir()) / "twelve-rooms-shots"; }

namespace {
// A directory of its own for each test, so tests may run side by side.
fs::path testStoreDir() {
  // Null when no test is running, as in a suite's shared set-up; such games all get the same
  // folder name.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
  // Parameterized tests have slashes in their names, which would make nested folders:
  // "Rooms/0.Opens" becomes "Rooms_0.Opens".
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
  return fs::path(::testing::TempDir()) / ("twelve-rooms-" + name);
}

void prefillStore(const fs::path& dir, const PlayedGame::StoreValues& values) {
  if (values.empty()) return;
  tr::FileStoreService stores(dir, std::make_shared<tr::ServiceLog>());
  auto& store = stores.open("Vorrik");
  for (const auto& [key, value] : values) store.set(key, value);
  // Flushed here because the game reads the folder through a service of its own. A failed ASSERT
  // leaves only this function, so the constructor still goes on.
  ASSERT_TRUE(store.flush());
}
}  // namespace

PlayedGame::PlayedGame(std::uint64_t seed, const StoreValues& saved, const std::string& sceneFile)
    : storeDir_(testStoreDir()) {
  // Files left by an earlier run of the same test would otherwise show up as saved progress.
  fs::remove_all(storeDir_);
  prefillStore(storeDir_, saved);
  fs::create_directories(shotsDirectory());
  app::GameOptions o;
  o.headless = true;
  o.storeDir = storeDir_.string();
  o.shotsDir = shotsDirectory().string();
  o.seed = seed;
  o.sceneFile = sceneFile;
  game_ = std::make_unique<app::Game>(o);
  driver_ = std::make_unique<app::Driver>(*game_, shooter());
}

PlayedGame::~PlayedGame() {
  // The driver works on the game by reference, so it goes first.
  driver_.reset();
  game_.reset();
}

// Throws std::bad_cast when the root is another class, as it may be with a scene file of its own.
shell::Mainclass& PlayedGame::shell() { return dynamic_cast<shell::Mainclass&>(*game_->root()); }

app::ScreenshotWriter PlayedGame::shooter() {
  return
      [](tr::Runtime& rt, const std::string& path, std::string& error) { return tr::writeScreenshot(rt, path, error); };
}

bool PlayedGame::run(const std::string& command) {
  app::CommandResult r = driver_->run(command);
  EXPECT_TRUE(r.ok) << command << ": " << r.text;
  return r.ok;
}

void PlayedGame::runAll(const std::vector<std::string>& commands) {
  for (const auto& c : commands) run(c);
}

std::string PlayedGame::refused(const std::string& command) {
  app::CommandResult r = driver_->run(command);
  // Neither outcome fails the test; the caller judges the text.
  return r.ok ? std::string() : r.text;
}

std::string PlayedGame::get(const std::string& path) {
  app::CommandResult r = driver_->run("get " + path);
  EXPECT_TRUE(r.ok) << path << ": " << r.text;
  return r.text;
}

std::string PlayedGame::log() { return rt().services().log->take(); }

int PlayedGame::interstitials() {
  // This takes the whole log, so calls to other services recorded so far are gone for a later
  // log().
  std::string l = log();
  int n = 0;
  for (const char* call : {"ads.showInterstitial(", "ads.loadInterstitial("})
    for (auto at = l.find(call); at != std::string::npos; at = l.find(call, at + 1)) ++n;
  return n;
}

void PlayedGame::toMenu() {
  // Gives up after 200 waits of 50 ms, 10 seconds of game time.
  for (int i = 0; i < 200 && shell().currentLabel() != shell::kMenuPage; ++i) wait(50);
  ASSERT_EQ(shell().currentLabel(), shell::kMenuPage);
}

void PlayedGame::toLevelSelect() {
  if (shell().currentLabel() == shell::kLevelSelectPage) return;
  toMenu();
  run("press play_btn");
  ASSERT_EQ(shell().currentLabel(), shell::kLevelSelectPage);
}

void PlayedGame::pressTile(int n) {
  toLevelSelect();
  // Slide the strip to the tile's page, two tiles a page.
  int page = (n - 1) / 2;
  // The strip moves 1000 to the left for each page: tile 5 is on page 2, where x is about -2000.
  // The page is read again after each slide, and the loop ends early once it matches.
  for (int i = 0; i < 7; ++i) {
    double x = shell().node("coml.comlevel")->x;
    int shown = x == 60 ? 0 : static_cast<int>(-x / 1000);
    if (shown == page) break;
    // `prevlevel` is the button that leads to higher pages, whatever its name says.
    run(shown < page ? "press prevlevel" : "press nextlevel");
    wait(1100);
  }
  run("press coml.comlevel.levl" + std::to_string(n));
}

}  // namespace testsupport
