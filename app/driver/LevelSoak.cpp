// Random play kept inside one level: the soak test of every level that is built.
#include <ostream>

#include "app/driver/Driver.h"
#include "runtime/ClassRegistry.h"
#include "shell/Mainclass.h"

namespace app {

namespace {
// From a start to the menu: the loading page counts to 100, then 1000 ms.
constexpr int kStartToMenuMs = 4500;
// From the level page's entry to the level's first start.
constexpr int kLevelStartMs = 20;

shell::Mainclass* shellOf(Game& game) { return dynamic_cast<shell::Mainclass*>(game.root()); }

bool inLevel(Game& game, int level) {
  auto* shell = shellOf(game);
  return shell && shell->currentLabel() == shell::kLevelPage && shell->lev == level && shell->bgClip &&
         shell->bgClip->onStage();
}
}  // namespace

CommandResult Driver::soakLevel(int level, std::int64_t events, SoakFigures& figures) {
  std::string name = "level" + std::to_string(level);
  for (std::int64_t i = 1; i <= events; ++i) {
    if (!inLevel(game_, level)) {
      // A fresh start, the menu's Play, and the level chosen on level select as its tile does.
      game_.restart();
      game_.runtime().advance(kStartToMenuMs);
      if (CommandResult r = run("press play_btn"); !r.ok) return {false, name + ": " + r.text};
      auto* shell = shellOf(game_);
      shell->lev = level;
      shell->gotoAndStop(shell::kLevelPage);
      game_.runtime().advance(kLevelStartMs);
      if (!inLevel(game_, level)) return {false, name + ": the level does not start from its tile"};
      ++figures.entries;
    }
    if (CommandResult r = randomEvent(i); !r.ok) return {false, name + ", " + r.text};
    ++figures.events;
  }
  return {};
}

int soakLevels(Driver& driver, const GameOptions& options, std::ostream& out, std::ostream& err) {
  int played = 0;
  for (int level = 1; level <= shell::kLevelCount; ++level) {
    if (options.soakLevel && *options.soakLevel != level) continue;
    if (!tr::ClassRegistry::global().find("level" + std::to_string(level))) continue;  // not built yet
    Driver::SoakFigures figures;
    CommandResult r = driver.soakLevel(level, *options.soakEvents, figures);
    out << "level " << level << ": " << figures.events << " random events, entered " << figures.entries
        << (figures.entries == 1 ? " time" : " times") << (r.ok ? "" : ", then a rule broke") << "\n";
    if (!r.ok) {
      err << "soak: " << r.text << "\n";
      return 1;
    }
    ++played;
  }
  if (played == 0) {
    out << "no level to play: level " << (options.soakLevel ? *options.soakLevel : 0) << " is not built\n";
    return kSoakNothingToPlay;
  }
  return 0;
}

}  // namespace app
