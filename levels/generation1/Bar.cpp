// The inventory bar of the first generation: taking things and placing items. Compaction and the
// bar pages with their arrows are the early rooms' paged bar.
#include "levels/generation1/Level.h"

namespace generation1 {

void Level::addstoragefunction(tr::Event& e) {
  tr::Node& thing = *e.currentTarget;
  auto n = bar_.thingNumber(thing.name);
  thing.visible = false;
  if (!n) return;
  if (bar_.hasItem(*n)) flag(bar_.takenFlag(*n)) = true;
  addstorage(*n);
  move_inv();
  if (tables_->afterTaking) tables_->afterTaking(*this);
}

void Level::offer(tr::Node& thing) {
  thing.buttonMode = true;
  thing.on(tr::Ev::Press, this, &Level::addstoragefunction);
  if (taken(thing.name)) thing.visible = false;
}

bool Level::taken(std::string_view thing) {
  auto n = bar_.thingNumber(thing);
  return n && flag(bar_.takenFlag(*n));
}

void Level::addstorage(int item) {
  if (const auto& c = tables_->counterException; c && item == c->item && count(c->count) > c->above) return;
  // A counter item is placed by its first piece only.
  for (const auto& c : tables_->counters)
    if (item == c.item && count(c.count) > 1) return;
  if (!bar_.hasItem(item)) return;
  freeSlot = getfreespace();
  // A full bar has no slot to give (the search answers one past the last): nothing is placed.
  if (!bar_.hasSlot(freeSlot)) return;
  bar_.item(item).refid = freeSlot;
  bar_.item(item).id = item;
  placeobj(item);
}

int Level::getfreespace() { return bar_.getfreespace(); }

void Level::placeobj(int item) { bar_.placeobj(item); }

}  // namespace generation1
