#include "tests/support/ShellGame.h"

#include <gtest/gtest.h>

#include <cctype>

#include "runtime/render/Renderer.h"
#include "runtime/services/FileStore.h"

namespace testsupport {

namespace fs = std::filesystem;

fs::path shotsDirectory() { return fs::path(::testing::TempDir()) / "twelve-rooms-shots"; }

namespace {
app::GameOptions options(const fs::path& storeDir) {
  app::GameOptions o;
  o.headless = true;
  o.storeDir = storeDir.string();
  o.shotsDir = shotsDirectory().string();
  o.seed = 7;
  return o;
}

// A directory of its own for each test, so tests may run side by side.
fs::path testStoreDir() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
  return fs::path(::testing::TempDir()) / ("twelve-rooms-" + name);
}

void prefillStore(const fs::path& dir, const ShellGame::StoreValues& values) {
  if (values.empty()) return;
  tr::FileStoreService stores(dir, std::make_shared<tr::ServiceLog>());
  auto& store = stores.open("Vorrik");
  for (const auto& [key, value] : values) store.set(key, value);
  ASSERT_TRUE(store.flush());
}
}  // namespace

ShellGame::ShellGame(const StoreValues& saved) : storeDir_(testStoreDir()) {
  fs::remove_all(storeDir_);
  prefillStore(storeDir_, saved);
  fs::create_directories(shotsDirectory());
  game_ = std::make_unique<app::Game>(options(storeDir_));
  driver_ = std::make_unique<app::Driver>(*game_, shooter());
}

ShellGame::~ShellGame() {
  driver_.reset();
  game_.reset();
}

shell::Mainclass& ShellGame::shell() { return dynamic_cast<shell::Mainclass&>(*game_->root()); }

bool ShellGame::run(const std::string& command) {
  app::CommandResult r = driver_->run(command);
  EXPECT_TRUE(r.ok) << command << ": " << r.text;
  return r.ok;
}

app::ScreenshotWriter ShellGame::shooter() {
  return [](tr::Runtime& rt, const std::string& path, std::string& error) {
    return tr::writeScreenshot(rt, path, error);
  };
}

std::string ShellGame::log() { return rt().services().log->take(); }

void ShellGame::toMenu() {
  for (int i = 0; i < 200 && shell().currentLabel() != shell::kMenuPage; ++i) wait(50);
  ASSERT_EQ(shell().currentLabel(), shell::kMenuPage);
}

void ShellGame::toLevelSelect() {
  toMenu();
  run("press play_btn");
  ASSERT_EQ(shell().currentLabel(), shell::kLevelSelectPage);
}

TestLevel* ShellGame::playLevel(int n) {
  if (shell().currentLabel() != shell::kLevelSelectPage) toLevelSelect();
  // Slide the strip to the tile's strip page.
  int page = (n - 1) / 2;
  for (int i = 0; i < 7; ++i) {
    double x = shell().node("coml.comlevel")->x;
    int shown = x == 60 ? 0 : static_cast<int>(-x / 1000);
    if (shown == page) break;
    run(shown < page ? "press prevlevel" : "press nextlevel");
    wait(1100);
  }
  run("press coml.comlevel.levl" + std::to_string(n));
  // The level is created 10 ms after the page and starts 10 ms after it is shown: its clock
  // starts now, so waiting N seconds from here counts exactly N.
  wait(20);
  TestLevel* l = level();
  if (!l || l->number != n) {
    ADD_FAILURE() << "level " << n << " did not start";
    return nullptr;
  }
  return l;
}

TestLevel* ShellGame::level() {
  auto* l = dynamic_cast<TestLevel*>(shell().bgClip.get());
  return l && l->onStage() ? l : nullptr;
}

void ShellGame::finishLevel() {
  run("click bgClip.exitDoor");
  wait(2000);
}

bool ShellGame::complete(int n, int seconds) {
  if (shell().currentLabel() == shell::kResultPage) run("press nextbtnn");
  if (!playLevel(n)) return false;
  wait(seconds * 1000LL);
  finishLevel();
  return true;
}

}  // namespace testsupport
