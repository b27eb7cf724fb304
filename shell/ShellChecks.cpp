// Rules the shell keeps whatever the player does; random play checks them after every event.
#include <string>

#include "runtime/Checks.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {

Mainclass* shellIn(tr::Runtime& rt) { return dynamic_cast<Mainclass*>(rt.root()); }

// Joins the numbers of the levels whose clocks run: levels 3 and 5 give "3, 5". An empty result
// means none runs, which the second check takes as a pass.
std::string runningClocks(const Mainclass& shell) {
  std::string levels;
  for (int n = 1; n <= kLevelCount; ++n)
    if (shell.clockRunning(n)) levels += (levels.empty() ? "" : ", ") + std::to_string(n);
  return levels;
}

// Initialising this constant registers the checks during static initialisation, so nothing has to
// call the lambda. A check returns nullopt when its rule holds and a message when it is broken.
const bool registered = [] {
  auto& checks = tr::GameChecks::global();
  checks.add("at most one level clock runs", [](tr::Runtime& rt) -> std::optional<std::string> {
    auto* shell = shellIn(rt);
    // Without a shell as the root there is nothing to judge, so the rule counts as kept.
    if (!shell) return std::nullopt;
    int running = 0;
    for (int n = 1; n <= kLevelCount; ++n) running += shell->clockRunning(n) ? 1 : 0;
    if (running <= 1) return std::nullopt;
    return "the clocks of levels " + runningClocks(*shell) + " run";
  });
  checks.add("no level clock runs off the level page", [](tr::Runtime& rt) -> std::optional<std::string> {
    auto* shell = shellIn(rt);
    if (!shell || shell->currentLabel() == kLevelPage) return std::nullopt;
    std::string levels = runningClocks(*shell);
    if (levels.empty()) return std::nullopt;
    return "the clock of level " + levels + " runs on frame " + std::to_string(shell->currentFrame()) + " \"" +
           shell->currentLabel() + "\"";
  });
  checks.add("the game is on one of its pages", [](tr::Runtime& rt) -> std::optional<std::string> {
    auto* shell = shellIn(rt);
    if (!shell) return std::nullopt;
    // Frame 1 passes whether playing or stopped, frame 2 only while playing, 3 to 7 only when
    // stopped; a timeline playing on frame 4 is reported.
    int frame = shell->currentFrame();
    // Frame 2 is passed through on the way from the loading page to the menu.
    bool page = frame == 1 || (frame == 2 && shell->isPlaying()) || (frame >= 3 && frame <= 7 && !shell->isPlaying());
    if (page) return std::nullopt;
    return "the main timeline is on frame " + std::to_string(frame) + (shell->isPlaying() ? ", playing" : "");
  });
  return true;
}();

}  // namespace

}  // namespace shell
