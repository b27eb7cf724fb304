// Rules the late generation keeps whatever the player does; random play checks them after every
// event, on the level being played.
#include "levels/lategeneration/Level.h"
#include "levels/room/BarCheck.h"
#include "levels/room/Playing.h"
#include "runtime/Checks.h"
#include "runtime/Runtime.h"

namespace lategeneration {

namespace {

Level* playing(tr::Runtime& rt) { return room::playing<Level>(rt); }

// An item panel counted open lies on the stage, or slides there.
std::optional<std::string> panelLost(Level& l) {
  if (!l.panelvar1) return std::nullopt;
  for (const auto& p : l.tables().panels) {
    auto panel = l.node("panel" + std::to_string(p.item));
    if (panel->visible && (panel->tweening() || (panel->x > 0 && panel->x < 1280))) return std::nullopt;
  }
  return "an item panel is counted open, but none is in view";
}

const bool registered = [] {
  auto& checks = tr::GameChecks::global();
  checks.add("the late rooms' bar stays packed and linked", [](tr::Runtime& rt) -> std::optional<std::string> {
    Level* l = playing(rt);
    if (!l) return std::nullopt;
    return room::barFault(l->bar(), [l](int n) { return l->flag(l->bar().takenFlag(n)); });
  });
  checks.add("an open item panel of the late rooms is in view", [](tr::Runtime& rt) -> std::optional<std::string> {
    Level* l = playing(rt);
    return l ? panelLost(*l) : std::nullopt;
  });
  return true;
}();

}  // namespace

}  // namespace lategeneration
