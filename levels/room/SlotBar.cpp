/*
 * Keeps the inventory bar's slots and items as numbered records beside the clips that show them.
 * An item is entered by claiming a slot with getfreespace, storing that number in the item's refid
 * and then calling placeobj, which links the slot back and moves the clip. Freed slots leave gaps
 * that compactPass closes a step at a time, and the paging moves shift the clips without touching
 * the records. The records and the clips have to change together, or an item is drawn over a slot
 * that doesn't hold it.
 */
#include "levels/room/SlotBar.h"

#include <stdexcept>

#include "levels/room/Names.h"

namespace room {

tr::Clip& barIn(tr::Clip& level, const std::string& name) {
  auto bar = level.clip(name);
  if (!bar) throw std::logic_error("the level's artwork has no inventory bar '" + name + "'");
  return *bar.get();
}

// The vectors have one entry more than the bar has slots or items, so numbers that start at 1
// index them directly. They are sized from shape_, which must be initialized before them.
SlotBar::SlotBar(tr::Clip& bar, SlotBarShape shape)
    : bar_(bar),
      shape_(std::move(shape)),
      slots_(static_cast<std::size_t>(shape_.slots) + 1),
      items_(static_cast<std::size_t>(shape_.items) + 1),
      xpos_(static_cast<std::size_t>(shape_.slots) + 1),
      ypos_(static_cast<std::size_t>(shape_.slots) + 1) {
  for (int i = 1; i <= shape_.slots; ++i) {
    auto& f = slotClip(i)->fields();
    f.expose("free", slots_[static_cast<std::size_t>(i)].free);
    f.expose(shape_.slotItemField, slots_[static_cast<std::size_t>(i)].objectId);
  }
  for (int n = 1; n <= shape_.items; ++n) {
    auto& f = itemClip(n)->fields();
    f.expose("id", items_[static_cast<std::size_t>(n)].id);
    f.expose(shape_.itemSlotField, items_[static_cast<std::size_t>(n)].refid);
  }
}

std::optional<int> SlotBar::itemNumber(std::string_view name) const { return numberAfter(name, shape_.itemPrefix); }

std::optional<int> SlotBar::thingNumber(std::string_view name) const { return numberAfter(name, shape_.thingPrefix); }

SlotBar::Slot& SlotBar::slot(int i) {
  // A number out of range gets the spare record, emptied on each such call, so the caller reads an
  // empty slot and whatever it writes is lost.
  if (!hasSlot(i)) return noSlot_ = {};
  return slots_[static_cast<std::size_t>(i)];
}

SlotBar::Item& SlotBar::item(int n) {
  if (!hasItem(n)) return noItem_ = {};
  return items_[static_cast<std::size_t>(n)];
}

tr::Ref<tr::Clip> SlotBar::slotClip(int i) const { return bar_.clip(shape_.slotPrefix + std::to_string(i)); }

tr::Ref<tr::Clip> SlotBar::itemClip(int n) const { return bar_.clip(shape_.itemPrefix + std::to_string(n)); }

// Both directions must agree: item 3 with refid 5 holds its slot only if slot 5 is occupied and
// names item 3.
bool SlotBar::holdsItsSlot(int n) const {
  if (!hasItem(n)) return false;
  int r = items_[static_cast<std::size_t>(n)].refid;
  return occupied(r) && slots_[static_cast<std::size_t>(r)].objectId == n;
}

// Has to run while the slots stand at their first-page places; after a page move it would record
// shifted positions as homes.
void SlotBar::recordHomes() {
  for (int i = 1; i <= shape_.slots; ++i) {
    auto s = slotClip(i);
    xpos_[static_cast<std::size_t>(i)] = s->x;
    ypos_[static_cast<std::size_t>(i)] = s->y;
  }
}

tr::Point SlotBar::home(int i) const {
  if (!hasSlot(i)) return shape_.parking;
  return {xpos_[static_cast<std::size_t>(i)], ypos_[static_cast<std::size_t>(i)]};
}

// Empties the usable slots only; the items keep their refid, which holdsItsSlot then no longer
// confirms.
void SlotBar::clear() {
  for (int i = 1; i <= shape_.usable; ++i) slot(i) = {};
}

// Claims the slot as it finds it, so two calls in a row give different slots. A full bar gives
// usable + 1, a number that placeobj turns down.
int SlotBar::getfreespace() {
  for (int i = 1; i <= shape_.usable; ++i) {
    if (slot(i).free == 0) {
      slot(i).free = 1;
      return i;
    }
  }
  return shape_.usable + 1;
}

void SlotBar::placeobj(int n) {
  int r = item(n).refid;
  if (!hasSlot(r) || r > shape_.usable) return;
  slot(r).objectId = item(n).id;
  auto s = slotClip(r);
  auto it = itemClip(n);
  it->x = s->x;
  it->y = s->y;
}

// An item's refid can be out of date, so the slot is emptied only while it still names this item;
// otherwise another item's slot would be cleared.
void SlotBar::freeItem(int n) {
  itemClip(n)->visible = false;
  if (holdsItsSlot(n)) slot(item(n).refid) = {};
}

int SlotBar::firstEmpty() const {
  for (int i = 1; i <= shape_.usable; ++i)
    if (slots_[static_cast<std::size_t>(i)].free == 0) return i;
  return shape_.usable + 1;
}

// With item 7 in slot 1, slot 2 empty and item 9 in slot 3, the pass moves 9 to slot 2 and empties
// slot 3, where the next pass finds the gap. Only the slot right after the gap is looked at, so a
// pass moves at most one item and does nothing when that slot is empty too.
void SlotBar::compactPass(const std::function<void(int firstEmpty)>& onFirstEmpty) {
  int e = firstEmpty();
  // Runs before the move, so the callback sees the slots as the previous pass left them.
  if (onFirstEmpty) onFirstEmpty(e);
  int next = e + 1;
  if (next > shape_.usable || !occupied(next)) return;
  int m = slot(next).objectId;
  if (m == 0) return;
  slot(e) = {1, m};
  item(m).refid = e;
  // Uses the slot's present position, not its home, so the item lands correctly while another page
  // is shown.
  auto s = slotClip(e);
  itemClip(m)->x = s->x;
  itemClip(m)->y = s->y;
  slot(next) = {};
}

void SlotBar::moveSlot(int i, tr::Point p) {
  if (!hasSlot(i)) return;
  auto s = slotClip(i);
  s->x = p.x;
  s->y = p.y;
  // The item travels with its slot, while the slot and item records stay as they are.
  if (int m = slot(i).objectId; m != 0) {
    itemClip(m)->x = p.x;
    itemClip(m)->y = p.y;
  }
}

void SlotBar::park(int i) { moveSlot(i, shape_.parking); }

void SlotBar::moveToHome(int i, int homeOf) {
  // Without this test home() would answer the parking point for a bad number and the slot would be
  // parked. On page 1 of the paged bar, slot 6 takes the home of slot 6 - 5 = 1.
  if (hasSlot(homeOf)) moveSlot(i, home(homeOf));
}

}  // namespace room
