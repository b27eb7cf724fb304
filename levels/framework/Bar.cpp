// The inventory bar of the first generation: taking things, placing items, compaction, and the
// bar pages with their arrows.
#include "levels/framework/Level.h"

namespace framework {

namespace {
constexpr int kPasses = 30;  // a compaction's passes
constexpr int kLastPage = 5;
constexpr double kDisabledAlpha = 0.5;
constexpr double kArrivalAlpha = 0.58;  // a disabled next arrow on arrival at pages 2 and 3
}  // namespace

void Level::addstoragefunction(tr::Event& e) {
  tr::Node& thing = *e.currentTarget;
  auto n = tr::numberAfterPrefix(thing.name, 5);
  thing.visible = false;
  if (!n) return;
  if (*n >= 1 && *n <= tables_->items) flag("th" + std::to_string(*n)) = true;
  addstorage(*n);
  move_inv();
  if (tables_->afterTaking) tables_->afterTaking(*this);
}

void Level::addstorage(int item) {
  if (const auto& c = tables_->counterException; c && item == c->item && count(c->count) > c->above) return;
  if (!bar_.hasItem(item)) return;
  space = getfreespace();
  // A full bar has no slot to give (the search answers one past the last): nothing is placed.
  if (!bar_.hasSlot(space)) return;
  bar_.item(item).refid = space;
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

void Level::setNextArrow(bool enabled, double disabledAlpha) {
  node("next_inv")->setAlpha(enabled ? 1 : disabledAlpha);
  node("nhit")->visible = !enabled;
}

void Level::setPrevArrow(bool enabled, double disabledAlpha) {
  node("prev_inv")->setAlpha(enabled ? 1 : disabledAlpha);
  node("phit")->visible = !enabled;
}

// The next-arrow tests, in order. A compaction pass makes them with the page and flag conditions;
// checkout drops the page conditions and those of the flags in the three enabling tests.
void Level::arrowTests(bool c) {
  auto held = [this](int slot) { return bar_.occupied(slot); };
  if (!held(6) && !inVar1) {
    inVar1 = false;
    setNextArrow(false, kDisabledAlpha);
  }
  if (held(5) && (!c || (scount1 == 0 && !inVar1))) {
    inVar1 = true;
    setNextArrow(true, kDisabledAlpha);
  }
  if (held(11) && (!c || (scount1 == 1 && !inVar2))) {
    inVar2 = true;
    setNextArrow(true, kDisabledAlpha);
  }
  if (held(16) && (!c || (scount1 == 2 && !inVar3))) {
    inVar3 = true;
    setNextArrow(true, kDisabledAlpha);
  }
  if (!held(6) && (!c || scount1 == 0) && inVar1) {
    inVar1 = false;
    setNextArrow(false, kDisabledAlpha);
  }
  if (!held(11) && (!c || scount1 == 1) && inVar2) {
    inVar2 = false;
    setNextArrow(false, kDisabledAlpha);
  }
  if (!held(16) && (!c || scount1 == 2) && inVar3) {
    inVar3 = false;
    setNextArrow(false, kDisabledAlpha);
  }
}

void Level::checkout() { arrowTests(false); }

void Level::movenext_inv() {
  checkout();
  if (scount1 < kLastPage) ++scount1;
  switch (scount1) {
    case 1:
      scount2 = 5;
      setPrevArrow(true, kDisabledAlpha);
      setNextArrow(inVar2, kDisabledAlpha);
      break;
    case 2:
      scount2 = 10;
      setPrevArrow(true, kDisabledAlpha);
      setNextArrow(inVar3, kArrivalAlpha);
      break;
    case 3:
      scount2 = 15;
      setPrevArrow(true, kDisabledAlpha);
      setNextArrow(false, kArrivalAlpha);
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
      setPrevArrow(false, kDisabledAlpha);
      setNextArrow(inVar1, kDisabledAlpha);
      break;
    case 2:
      scount2 = 6, scount3 = 5;
      setPrevArrow(true, kDisabledAlpha);
      setNextArrow(inVar2, kDisabledAlpha);
      break;
    case 3:
      scount2 = 11, scount3 = 10;
      setPrevArrow(true, kDisabledAlpha);
      setNextArrow(inVar3, kDisabledAlpha);
      break;
    case 4: scount2 = 16, scount3 = 15; break;
    case 5: scount2 = 21, scount3 = 20; break;
    default: break;
  }
  for (int i = tables_->paging.prevFirst; i >= scount2; --i) bar_.moveToHome(i, i - scount3);
  if (scount1 > 0) --scount1;
}

}  // namespace framework
