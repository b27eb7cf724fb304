#pragma once
// What the start and the end routine of every room with a slot bar share: the bar readied at the
// first start, the fields the driver reads by their first names, and the end routine.
#include <memory>
#include <string>
#include <vector>

#include "levels/room/ShellContract.h"
#include "levels/room/SlotBar.h"
#include "runtime/Clip.h"

namespace room {

// The bar's part of a room's first start: the slots' homes recorded, every slot empty, and every
// item pressable, its press selecting it.
template <class L>
void readyBar(SlotBar& bar, L* level, void (L::*select)(tr::Event&)) {
  bar.recordHomes();
  bar.clear();
  for (int n = 1; n <= bar.shape().items; ++n) {
    auto item = bar.itemClip(n);
    item->buttonMode = true;
    item->on(tr::Ev::Press, level, select);
  }
}

// The room's fields that the driver reads under these names, whatever the framework calls them.
struct RoomFields {
  std::shared_ptr<tr::Clip>& dummy;  // the selected item
  int& num;                          // the item pressed last in the bar
  bool& fix;                         // the hot-spot press removed an item
  int& space;                        // the slot of the last free-slot search
  bool& gamestart;
  bool& panelvar1;
  std::vector<std::string>& backarray;
  std::vector<std::string>& bg1array;
};
// Those fields, and the slots' homes xpos and ypos.
void exposeRoomFields(tr::FieldTable& fields, const RoomFields& room, const SlotBar& bar);

// The end routine: the level's clock stops, and `delayMs` later the main timeline goes to the
// page the level ends on.
void endRoutine(tr::Clip& level, int number, int delayMs, shellcontract::EndPage page);

}  // namespace room
