#include "levels/room/BarCheck.h"

namespace room {

std::optional<std::string> barFault(SlotBar& bar, const std::function<bool(int item)>& taken) {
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
    if (bar.slotClip(i)->x != bar.itemClip(m)->x || bar.slotClip(i)->y != bar.itemClip(m)->y)
      return "item " + std::to_string(m) + " stands off its slot";
  }
  for (int m = 1; m <= bar.shape().items; ++m)
    if (taken(m) && bar.itemClip(m)->visible && !bar.holdsItsSlot(m))
      return "item " + std::to_string(m) + " is shown, though it left the bar";
  return std::nullopt;
}

}  // namespace room
