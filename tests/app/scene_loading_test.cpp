// The game starts on the shell's scene data alone; a level's scene file is read, and checked,
// when that level is first built. Shown on a copy of the shipped assets with level 3's file
// broken: the start and level 2 never notice, level 3 stops the game naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/driver/Game.h"
#include "runtime/scene/SceneError.h"
#include "shell/Mainclass.h"

namespace {

namespace fs = std::filesystem;

struct BrokenLevelAssets {
  fs::path dir = fs::path(::testing::TempDir()) / "twelve-rooms-lazy-scenes";
  BrokenLevelAssets() {
    fs::remove_all(dir);
    fs::copy(TR_ASSETS_DIR, dir, fs::copy_options::recursive);
    std::ofstream(dir / "scenes" / "level3.json") << "{ \"symbols\": { \"level3\": ";
  }
  ~BrokenLevelAssets() { fs::remove_all(dir); }
};

void buildLevel(app::Game& game, int n) {
  auto& shell = dynamic_cast<shell::Mainclass&>(*game.root());
  shell.lev = n;
  shell.gotoAndStop(shell::kLevelPage);
  game.runtime().advance(1000);
}

TEST(SceneLoading, ALevelsSceneIsReadWhenTheLevelIsFirstBuilt) {
  BrokenLevelAssets assets;
  app::GameOptions o;
  o.headless = true;
  o.assetsDir = assets.dir.string();
  o.storeDir = (assets.dir / "store").string();
  o.seed = 1;
  std::unique_ptr<app::Game> game;
  ASSERT_NO_THROW(game = std::make_unique<app::Game>(o)) << "the start reads no level's scene";
  game->runtime().advance(6000);
  EXPECT_EQ(game->root()->currentLabel(), shell::kMenuPage);

  buildLevel(*game, 2);
  auto& shell = dynamic_cast<shell::Mainclass&>(*game->root());
  EXPECT_EQ(shell.bgClip->currentLabel(), "bg1") << "level 2 plays on its own scene file";

  shell.gotoAndStop(shell::kLevelSelectPage);
  try {
    buildLevel(*game, 3);
    FAIL() << "level 3 was built on a broken scene file";
  } catch (const tr::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("level3.json"), std::string::npos) << e.what();
  }
}

}  // namespace
