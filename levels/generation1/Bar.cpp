// The inventory bar of the first generation: taking things, placing items, compaction, and the
// bar pages with their arrows.
#include "levels/generation1/Level.h"

namespace generation1 {

namespace {
constexpr int kPasses = 30;  // a compaction's passes
constexpr int kLastPage = 5;
constexpr double kDisabledAlpha = 0.5;
constexpr double kArrivalAlpha = 0.58;  // a disabled next arrow on arrival at pages 2 and 3
}  // namespace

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

void Level::move_inv() {
  for (int pass = 0; pass < kPasses; ++pass)
    bar_.compactPass([this](int e) {
      if (e < bar_.shape().slots) arrowTests(true);
    });
}

// The next-arrow tests, in order. A compaction pass makes them with the page and flag conditions;
// checkout drops the page conditions and those of the flags in the three enabling tests.
void Level::arrowTests(bool c) {
  auto held = [this](int slot) { return bar_.occupied(slot); };
  if (!held(6) && !inVar1) {
    inVar1 = false;
    arrows_.setNext(false, kDisabledAlpha);
  }
  if (held(5) && (!c || (scount1 == 0 && !inVar1))) {
    inVar1 = true;
    arrows_.setNext(true, kDisabledAlpha);
  }
  if (held(11) && (!c || (scount1 == 1 && !inVar2))) {
    inVar2 = true;
    arrows_.setNext(true, kDisabledAlpha);
  }
  if (held(16) && (!c || (scount1 == 2 && !inVar3))) {
    inVar3 = true;
    arrows_.setNext(true, kDisabledAlpha);
  }
  if (!held(6) && (!c || scount1 == 0) && inVar1) {
    inVar1 = false;
    arrows_.setNext(false, kDisabledAlpha);
  }
  if (!held(11) && (!c || scount1 == 1) && inVar2) {
    inVar2 = false;
    arrows_.setNext(false, kDisabledAlpha);
  }
  if (!held(16) && (!c || scount1 == 2) && inVar3) {
    inVar3 = false;
    arrows_.setNext(false, kDisabledAlpha);
  }
}

void Level::checkout() { arrowTests(false); }

void Level::movenext_inv() {
  checkout();
  if (scount1 < kLastPage) ++scount1;
  switch (scount1) {
    case 1:
      scount2 = 5;
      arrows_.setPrev(true, kDisabledAlpha);
      arrows_.setNext(inVar2, kDisabledAlpha);
      break;
    case 2:
      scount2 = 10;
      arrows_.setPrev(true, kDisabledAlpha);
      arrows_.setNext(inVar3, kArrivalAlpha);
      break;
    case 3:
      scount2 = 15;
      arrows_.setPrev(true, kDisabledAlpha);
      arrows_.setNext(false, kArrivalAlpha);
      break;
    case 4: scount2 = 20; break;
    default: scount2 = 25; break;
  }
  for (int i = 1; i <= tables_->paging.nextLast; ++i) {
    if (i <= scount2)
      bar_.park(i);
    else
      bar_.moveToHome(i, i - scount2);
  }
}

void Level::moveprev_inv() {
  checkout();
  switch (scount1) {
    case 1:
      scount2 = 1, scount3 = 0;
      arrows_.setPrev(false, kDisabledAlpha);
      arrows_.setNext(inVar1, kDisabledAlpha);
      break;
    case 2:
      scount2 = 6, scount3 = 5;
      arrows_.setPrev(true, kDisabledAlpha);
      arrows_.setNext(inVar2, kDisabledAlpha);
      break;
    case 3:
      scount2 = 11, scount3 = 10;
      arrows_.setPrev(true, kDisabledAlpha);
      arrows_.setNext(inVar3, kDisabledAlpha);
      break;
    case 4: scount2 = 16, scount3 = 15; break;
    case 5: scount2 = 21, scount3 = 20; break;
    default: break;
  }
  for (int i = tables_->paging.prevFirst; i >= scount2; --i) bar_.moveToHome(i, i - scount3);
  if (scount1 > 0) --scount1;
}

}  // namespace generation1
