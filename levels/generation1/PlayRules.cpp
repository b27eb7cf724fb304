// Rules the first generation keeps whatever the player does; random play checks them after every
// event, on the level being played.
#include "levels/generation1/Level.h"
#include "levels/room/BarCheck.h"
#include "levels/room/Playing.h"
#include "runtime/Checks.h"
#include "runtime/Runtime.h"

namespace generation1 {

namespace {

Level* playing(tr::Runtime& rt) { return room::playing<Level>(rt); }

// The occupied slots are 1 to n, each linked both ways with its item, which stands on it; an
// item that was in the bar and left it is never shown again. (An item number whose thing is a
// counter's piece never enters the bar: its clip stays where it lies, as any item not taken.)
std::optional<std::string> barBroken(Level& l) {
  room::SlotBar& bar = l.bar();
  return room::barFault(bar, [&bar](int m) { return bar.item(m).refid != 0; });
}

// An item panel counted open lies on the stage, or slides there.
std::optional<std::string> panelLost(tr::Runtime& rt, Level& l) {
  if (!l.panelvar1) return std::nullopt;
  for (const auto& p : l.tables().panels) {
    auto panel = l.node("panel" + std::to_string(p.panel));
    if (panel->visible && (panel->tweening() || panel->y < 720)) return std::nullopt;
  }
  return "an item panel is counted open, but none is in view";
}

const bool registered = [] {
  auto& checks = tr::GameChecks::global();
  checks.add("the inventory bar stays packed and linked", [](tr::Runtime& rt) -> std::optional<std::string> {
    Level* l = playing(rt);
    return l ? barBroken(*l) : std::nullopt;
  });
  checks.add("an open item panel is in view", [](tr::Runtime& rt) -> std::optional<std::string> {
    Level* l = playing(rt);
    return l ? panelLost(rt, *l) : std::nullopt;
  });
  return true;
}();

}  // namespace

}  // namespace generation1
