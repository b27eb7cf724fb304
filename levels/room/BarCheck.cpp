#include "levels/room/BarCheck.h"

namespace room {

std::optional<std::string> barUnpacked(SlotBar& bar) {
  bool gap = false;
  for (int i = 1; i <= bar.shape().slots; ++i) {
    if (!bar.occupied(i)) {
      gap = true;
      continue;
    }
    if (gap) return "slot " + std::to_string(i) + " holds an item after an empty slot";
    int m = bar.slot(i).objectId;
    if (bar.item(m).refid != i)
      return "slot " + std::to_string(i) + " holds item " + std::to_string(m) + ", which names slot " +
             std::to_string(bar.item(m).refid);
    auto s = bar.slotClip(i);
    auto it = bar.itemClip(m);
    if (s->x != it->x || s->y != it->y) return "item " + std::to_string(m) + " stands off its slot";
  }
  return std::nullopt;
}

}  // namespace room
