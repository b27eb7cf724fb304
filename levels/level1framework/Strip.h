#pragma once
// Level 1's item strip: `invantory` with 30 slot clips `posN`, of which slots 1 to 15 hold
// items, shown five at a time on three strip pages, and the items `obj1` to `obj20`. The slots,
// items and compaction are the shared slot-bar core's; the pages and the arrows are level 1's.
#include <array>

#include "levels/room/PageArrows.h"
#include "levels/room/SlotBar.h"
#include "runtime/Fields.h"

namespace level1framework {

inline constexpr int kUsableSlots = 15;  // only these ever hold an item
inline constexpr const char* kStripBar = "invantory";

// The strip's shape for a level of `items` items: obj1.., taken by their things thinks1...
room::SlotBarShape stripShape(int items);

class Strip {
 public:
  // The strip of the level clip's `invantory`, for items obj1 .. obj`items`.
  Strip(tr::Clip& level, int items);
  void exposeFields(tr::FieldTable& f);

  // The once-only part of the level's start: arrows disabled, slot homes recorded, slots empty.
  void start();

  room::SlotBar& bar() { return bar_; }
  room::PageArrows& arrows() { return arrows_; }
  bool hasFreeSlot() const { return bar_.firstEmpty() <= kUsableSlots; }
  void place(int item);  // into the first free slot
  void moveinvantory();  // closes the gap left by a removal, then the next arrow
  void Next_fun();
  void prav_fun();
  void checkout();

  int space = 0;

 private:
  void moveToHome(int slot, int home);  // slots past 15 have no home
  void nextArrowTests();

  room::SlotBar bar_;
  room::PageArrows arrows_;
  int scount1 = 0, scount2 = 0, scount3 = 0;
  std::array<bool, 5> inVar{};  // inVar1..inVar4: slots 6, 11, 16, 21 held an item
};

}  // namespace level1framework
