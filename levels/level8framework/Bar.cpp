// The inventory bar: taking a thing, filling a slot, the inline removal, and the bar's
// compaction and paging, which are the later rooms' (room::PagedBar) under this level's names.
#include "levels/level8framework/Framework.h"
#include "levels/level8framework/Level.h"

namespace level8framework {

void Level::addToInventory(tr::Event& e) {
  tr::Node& thing = *e.currentTarget;
  auto n = bar_.thingNumber(thing.name);
  // A thing past the item table gives nothing.
  if (!n || !bar_.hasItem(*n)) return;
  const SecondItem& second = tables_->secondItem;
  int item = *n;
  thing.setGlow(glow);
  thing.visible = false;
  if (item == second.thing) {
    flag(second.taken) = true;
    if (flag(second.once)) {
      item = second.item;
      flag(second.alsoTaken) = true;
    }
  }
  // A thing gives its item once: no item enters the bar a second time.
  if (!bar_.hasItem(item) || given_[static_cast<std::size_t>(item)]) return;
  given_[static_cast<std::size_t>(item)] = true;
  for (const auto& t : tables_->takings)
    if (t.item == item)
      for (const auto& step : t.effects) step(*this);
  addstorage(item);
  moveInventory();
}

void Level::addstorage(int item) {
  space = getfreespace();
  if (!bar_.hasSlot(space)) return;
  bar_.item(item).refid = space;
  bar_.item(item).id = item;
  placeobj(item);
}

int Level::getfreespace() { return bar_.getfreespace(); }

void Level::placeobj(int item) { bar_.placeobj(item); }

void Level::removeItem(int item) {
  if (!bar_.hasItem(item)) return;
  bar_.freeItem(item);
  moveInventory();
}

void Level::moveInventory() { paged_.move_inv(); }

void Level::nextInvFunc() { paged_.movenext_inv(); }

void Level::prevInvFunc() { paged_.moveprev_inv(); }

void Level::checkout() { paged_.checkout(); }

}  // namespace level8framework
