#pragma once
// The slot-bar core that every room framework shares: the inventory bar's slot clips and item
// clips, the links between them (a slot's item, an item's slot), the free-slot search, placing,
// freeing, the one-slot-a-pass compaction and moving slots between their homes and the parking
// point. Paging and the arrows are each framework's own.
//
// Slot and item states live here and are shown to the driver as fields of the slot and item
// clips, under the names the framework gives them (`free`, `objectId` and `id`, `refid` in the
// first generation).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Clip.h"

namespace room {

struct SlotBarShape {
  int slots = 30;                   // pos1 .. posN
  int usable = 30;                  // the slots that ever hold an item (searched, compacted)
  int items = 0;                    // the item clips, stobj1 .. stobjN
  tr::Point parking{0.45, -428.6};  // where slots before the page shown wait, in the bar's coordinates
  std::string slotPrefix = "pos";
  std::string itemPrefix = "stobj";
  std::string thingPrefix = "thing";  // the things that put item N into the bar: thingN
  std::string takenPrefix = "th";     // the flag family of taken things: thN
  std::string slotItemField = "objectId";
  std::string itemSlotField = "refid";
};

// The level's inventory bar clip, its child `name`; a level whose artwork has none is a fault of
// the scene data and throws.
tr::Clip& barIn(tr::Clip& level, const std::string& name);

class SlotBar {
 public:
  struct Slot {
    int free = 0;      // 0 empty, 1 occupied
    int objectId = 0;  // the item in the slot, 0 none
  };
  struct Item {
    int id = 0;     // its number
    int refid = 0;  // the slot that holds it (kept after it leaves the bar)
  };

  // Binds to the bar clip's slot and item children and shows their fields to the driver.
  SlotBar(tr::Clip& bar, SlotBarShape shape);

  const SlotBarShape& shape() const { return shape_; }
  // The number in an item's or a thing's instance name, by the shape's prefixes.
  std::optional<int> itemNumber(std::string_view name) const;
  std::optional<int> thingNumber(std::string_view name) const;
  // The taken flag of item N ("th12").
  std::string takenFlag(int n) const { return shape_.takenPrefix + std::to_string(n); }
  bool hasSlot(int i) const { return i >= 1 && i <= shape_.slots; }
  bool hasItem(int n) const { return n >= 1 && n <= shape_.items; }
  // Out of range: a throwaway state that nothing reads, so a bad number changes nothing.
  Slot& slot(int i);
  Item& item(int n);
  tr::Ref<tr::Clip> slotClip(int i) const;
  tr::Ref<tr::Clip> itemClip(int n) const;
  bool occupied(int i) const { return hasSlot(i) && slots_[static_cast<std::size_t>(i)].free == 1; }
  // Item n still holds the slot it was given (it has not been removed since).
  bool holdsItsSlot(int n) const;

  // Home positions of the slots, read from the artwork at the level's first start.
  void recordHomes();
  tr::Point home(int i) const;
  const std::vector<double>& xpos() const { return xpos_; }
  const std::vector<double>& ypos() const { return ypos_; }
  // Every usable slot empty.
  void clear();

  // First free usable slot, now occupied; usable + 1 when there is none.
  int getfreespace();
  // Links item n and slot `refid` of the item and moves the item onto the slot. A slot that
  // doesn't exist changes nothing.
  void placeobj(int n);
  // The item leaves the bar: hidden, and its slot emptied while it still holds it.
  void freeItem(int n);
  // One pass of the compaction: the item after the first empty slot moves down into it.
  // `onFirstEmpty` sees that slot's number first (the arrows' tests).
  void compactPass(const std::function<void(int firstEmpty)>& onFirstEmpty);
  int firstEmpty() const;  // usable + 1 when every usable slot is occupied

  // Moves slot i, and its item, to the parking point or to the home of slot `homeOf`.
  void park(int i);
  void moveToHome(int i, int homeOf);

 private:
  void moveSlot(int i, tr::Point p);
  tr::Clip& bar_;
  SlotBarShape shape_;
  std::vector<Slot> slots_;  // index 0 unused
  std::vector<Item> items_;  // index 0 unused
  std::vector<double> xpos_, ypos_;
  Slot noSlot_;
  Item noItem_;
};

}  // namespace room
