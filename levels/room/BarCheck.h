#pragma once
// What random play checks of any room's inventory bar after every event: the occupied slots are
// 1 to n, each linked both ways with its item, which stands on it; an item taken and then
// removed is never shown.
#include <functional>
#include <optional>
#include <string>

#include "levels/room/SlotBar.h"

namespace room {

// The first fault found, if any; `taken(n)` says whether item n's thing was taken.
std::optional<std::string> barFault(SlotBar& bar, const std::function<bool(int item)>& taken);

}  // namespace room
