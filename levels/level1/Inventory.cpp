// Level 1's strip routines: taking a thing, compaction, the strip pages and item removal.
#include "levels/level1/level1.h"
#include "levels/level1framework/Strip.h"
#include "levels/room/Names.h"

namespace room1 {

tr::Clip& level1::item(int n) const { return *clip("invantory.obj" + std::to_string(n)); }

void level1::addToinvantory(tr::Event& e) {
  auto n = strip_->bar().thingNumber(e.currentTarget->name);
  if (!n || *n < 1 || *n > kItems) return;
  // A full strip leaves the thing where it is rather than losing its item.
  if (!strip_->hasFreeSlot()) return;
  e.currentTarget->visible = false;
  temp[*n] = true;
  hideSeenPictures();
  strip_->place(*n);
  moveinvantory();
}

void level1::moveinvantory() { strip_->moveinvantory(); }
void level1::Next_fun() { strip_->Next_fun(); }
void level1::prav_fun() { strip_->prav_fun(); }
bool level1::holdsSlot(int n) const { return strip_->bar().holdsItsSlot(n); }

void level1::removeItem(int n) {
  if (!holdsSlot(n)) return;
  strip_->bar().freeItem(n);
  moveinvantory();
}

tr::Ref<tr::Node> level1::slotOf(int n) const {
  auto& bar = strip_->bar();
  int slot = bar.item(n).refid;
  if (!bar.hasSlot(slot)) return {};
  return std::shared_ptr<tr::Node>(bar.slotClip(slot).shared());
}

}  // namespace room1
