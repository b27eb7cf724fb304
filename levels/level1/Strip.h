#pragma once
// Level 1's item strip: `invantory` with 30 slot clips `posN`, of which slots 1 to 15 hold
// items, shown five at a time on three strip pages, and the items `obj1` to `obj20`.
#include <array>
#include <memory>

#include "runtime/Clip.h"
#include "runtime/Fields.h"
#include "levels/level1/level1.h"

namespace room1 {

inline constexpr int kSlots = 30;       // slot clips pos1..pos30
inline constexpr int kUsableSlots = 15; // only these ever hold an item
inline constexpr int kShownSlots = 5;   // one strip page
inline constexpr int kLastPage = 2;

class Strip {
 public:
  explicit Strip(level1& level) : level_(level) {}
  void exposeFields(tr::FieldTable& f);

  // The once-only part of the level's start: arrows disabled, slot homes recorded, slots empty.
  void start();

  bool hasFreeSlot() const;
  int getFreeSpace();          // the first free usable slot, now taken; 0 when the strip is full
  void placeObj(int item);     // puts the item on slot `space`
  void moveinvantory();        // closes the gap left by a removal, then the next arrow
  void Next_fun();
  void prav_fun();
  void checkout();
  void free(int item);         // the item's slot becomes empty
  bool holdsSlot(int item) const;
  tr::Ref<tr::Node> slotOf(int item) const;

  int space = 0;

 private:
  struct SlotState {
    int free = 0;   // 1 while an item is in the slot
    int objId = 0;  // the item in it
  };
  struct ItemState {
    int id = 0;
    int refId = 0;  // the slot that holds it; keeps its last value once the item has left
  };
  tr::Node& slot(int n) const;
  bool occupied(int n) const { return n >= 1 && n <= kUsableSlots && slots_[n].free == 1; }
  void moveItemTo(int item, int n);
  void toHome(int n, int home);   // slot n to the home of slot `home` (none past slot 15)
  void toParking(int n);
  void setNext(bool enabled, double disabledAlpha);
  void setPrev(bool enabled, double disabledAlpha);
  void nextArrowTests();

  level1& level_;
  std::array<SlotState, kUsableSlots + 1> slots_{};
  std::array<ItemState, 21> items_{};
  std::array<double, kUsableSlots + 1> xpos_{}, ypos_{};
  int scount1 = 0, scount2 = 0, scount3 = 0;
  std::array<bool, 5> inVar{};  // inVar1..inVar4: slots 6, 11, 16, 21 held an item
};

}  // namespace room1
