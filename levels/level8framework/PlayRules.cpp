// Rules level 8's framework keeps whatever the player does; random play checks them after every
// event, on the level being played.
#include "levels/level8framework/Framework.h"
#include "levels/level8framework/Level.h"
#include "levels/room/BarCheck.h"
#include "levels/room/Playing.h"
#include "runtime/Checks.h"
#include "runtime/Runtime.h"

namespace level8framework {

namespace {

Level* playing(tr::Runtime& rt) { return room::playing<Level>(rt); }

// The occupied slots are 1 to n, each linked both ways with its item, which stands on it; an item
// that has left the bar is never shown on the stage.
std::optional<std::string> barBroken(Level& l) {
  room::SlotBar& bar = l.bar();
  // An item that has been placed names its slot for good.
  return room::barFault(bar, [&bar](int m) { return bar.item(m).refid != 0; });
}

// The cover over the views is shown only while a panel lies in view or slides there.
std::optional<std::string> coverWithoutPanel(Level& l) {
  if (!l.node(kCover)->visible) return std::nullopt;
  for (const auto& p : l.tables().panels) {
    auto panel = l.node(p.panel);
    if (panel->tweening() || panel->x > 0) return std::nullopt;
  }
  return "the views are covered, but no item panel is in view";
}

const bool registered = [] {
  auto& checks = tr::GameChecks::global();
  checks.add("level 8's bar stays packed and linked", [](tr::Runtime& rt) -> std::optional<std::string> {
    Level* l = playing(rt);
    return l ? barBroken(*l) : std::nullopt;
  });
  checks.add("level 8's cover lies over the views only under a panel",
             [](tr::Runtime& rt) -> std::optional<std::string> {
               Level* l = playing(rt);
               return l ? coverWithoutPanel(*l) : std::nullopt;
             });
  return true;
}();

}  // namespace

}  // namespace level8framework
