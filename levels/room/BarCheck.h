#pragma once
// What random play checks of every room's bar: the occupied slots are 1 to n, each linked both
// ways with its item, which stands on it.
#include <optional>
#include <string>

#include "levels/room/SlotBar.h"

namespace room {

// The first break of that rule, described; none when the bar holds to it.
std::optional<std::string> barUnpacked(SlotBar& bar);

}  // namespace room
