// Level 1's strip routines: taking a thing, compaction, the strip pages and item removal.
#include "levels/level1/Level1Room.h"
#include "levels/level1framework/Strip.h"
#include "levels/room/Names.h"

namespace level1 {

tr::Clip& Level::item(int n) const { return *clip("invantory.obj" + std::to_string(n)); }

void Level::addToinvantory(tr::Event& e) {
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

void Level::moveinvantory() { strip_->moveinvantory(); }
void Level::Next_fun() { strip_->Next_fun(); }
void Level::prav_fun() { strip_->prav_fun(); }
bool Level::holdsSlot(int n) const { return strip_->bar().holdsItsSlot(n); }

void Level::removeItem(int n) {
  if (!holdsSlot(n)) return;
  strip_->bar().freeItem(n);
  moveinvantory();
}

tr::Ref<tr::Node> Level::slotOf(int n) const {
  auto& bar = strip_->bar();
  int slot = bar.item(n).refid;
  if (!bar.hasSlot(slot)) return {};
  return std::shared_ptr<tr::Node>(bar.slotClip(slot).shared());
}

}  // namespace level1
