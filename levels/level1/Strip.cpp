// Level 1's strip: taking a thing, compaction, the strip pages and the next-arrow state.
#include "levels/level1/Strip.h"

#include "levels/level1/level1.h"

namespace room1 {

namespace {
constexpr tr::Point kParking{0.45, -428.6};  // where slots of earlier pages wait
constexpr double kFirstAlpha = 0.58;  // an arrow never used yet
constexpr double kDimAlpha = 0.5;
constexpr int kPasses = 30;
}  // namespace

void Strip::exposeFields(tr::FieldTable& f) {
  f.expose("space", space);
  f.expose("scount1", scount1);
  f.expose("scount2", scount2);
  f.expose("scount3", scount3);
  f.exposeFamily("inVar", inVar);
  f.exposeFamily("xpos", xpos_);
  f.exposeFamily("ypos", ypos_);
  for (int n = 1; n <= kItems; ++n) {
    auto& fields = level_.item(n).fields();
    fields.expose("id", items_[n].id);
    fields.expose("refId", items_[n].refId);
  }
}

tr::Node& Strip::slot(int n) const { return *level_.node("invantory.pos" + std::to_string(n)); }

void Strip::start() {
  level_.node("nhit")->visible = true;
  level_.node("phit")->visible = true;
  level_.node("next_btn")->setAlpha(kFirstAlpha);
  level_.node("prav_btn")->setAlpha(kFirstAlpha);
  for (int n = 1; n <= kUsableSlots; ++n) {
    tr::Node& s = slot(n);
    xpos_[n] = s.x;
    ypos_[n] = s.y;
    slots_[n] = {};
    // Only the usable slots carry the slot fields.
    s.fields().expose("free", slots_[n].free);
    s.fields().expose("objId", slots_[n].objId);
  }
}

bool Strip::hasFreeSlot() const {
  for (int n = 1; n <= kUsableSlots; ++n)
    if (slots_[n].free == 0) return true;
  return false;
}

int Strip::getFreeSpace() {
  for (int n = 1; n <= kUsableSlots; ++n)
    if (slots_[n].free == 0) {
      slots_[n].free = 1;
      return n;
    }
  return 0;
}

void Strip::moveItemTo(int item, int n) {
  tr::Node& s = slot(n);
  tr::Clip& clip = level_.item(item);
  clip.x = s.x;
  clip.y = s.y;
}

void Strip::placeObj(int item) {
  if (space < 1 || space > kUsableSlots || item < 1 || item > kItems) return;
  items_[item].id = item;
  items_[item].refId = space;
  slots_[space].objId = item;
  moveItemTo(item, space);
  level_.item(item).buttonMode = true;
}

bool Strip::holdsSlot(int item) const {
  if (item < 1 || item > kItems) return false;
  int n = items_[item].refId;
  return occupied(n) && slots_[n].objId == item;
}

tr::Ref<tr::Node> Strip::slotOf(int item) const {
  if (item < 1 || item > kItems) return {};
  int n = items_[item].refId;
  if (n < 1 || n > kUsableSlots) return {};
  return level_.node("invantory.pos" + std::to_string(n));
}

void Strip::free(int item) {
  int n = items_[item].refId;
  slots_[n] = {};
}

// ---- compaction and the next arrow -------------------------------------------------------------

void Strip::setNext(bool enabled, double disabledAlpha) {
  level_.node("nhit")->visible = !enabled;
  level_.node("next_btn")->setAlpha(enabled ? 1 : disabledAlpha);
}

void Strip::setPrev(bool enabled, double disabledAlpha) {
  level_.node("phit")->visible = !enabled;
  level_.node("prav_btn")->setAlpha(enabled ? 1 : disabledAlpha);
}

// The next arrow follows the first slot of the following page, for the page shown. A strip that
// has never held five items leaves the arrow as the start set it.
void Strip::nextArrowTests() {
  if (occupied(5) && scount1 == 0 && !inVar[1]) {
    inVar[1] = true;
    setNext(true, kDimAlpha);
  }
  if (occupied(11) && scount1 == 1 && !inVar[2]) {
    inVar[2] = true;
    setNext(true, kDimAlpha);
  }
  if (!occupied(6) && scount1 == 0 && inVar[1]) {
    inVar[1] = false;
    setNext(false, kDimAlpha);
  }
  if (!occupied(11) && scount1 == 1 && inVar[2]) {
    inVar[2] = false;
    setNext(false, kDimAlpha);
  }
}

void Strip::moveinvantory() {
  for (int pass = 0; pass < kPasses; ++pass) {
    nextArrowTests();
    int e = 0;
    for (int n = 1; n <= kUsableSlots && !e; ++n)
      if (slots_[n].free == 0) e = n;
    // A full strip has no gap, and the last usable slot has nothing after it.
    if (!e || e == kUsableSlots) continue;
    SlotState& after = slots_[e + 1];
    if (after.free != 1 || after.objId == 0) continue;
    int moved = after.objId;
    slots_[e] = {1, moved};
    items_[moved].refId = e;
    moveItemTo(moved, e);
    after = {};
  }
}

// ---- strip pages -------------------------------------------------------------------------------

void Strip::checkout() {
  inVar[1] = occupied(6);
  inVar[2] = occupied(11);
  inVar[3] = occupied(16);
  inVar[4] = occupied(21);
}

void Strip::toParking(int n) {
  tr::Node& s = slot(n);
  s.x = kParking.x;
  s.y = kParking.y;
}

void Strip::toHome(int n, int home) {
  if (home < 1 || home > kUsableSlots) return;
  tr::Node& s = slot(n);
  s.x = xpos_[home];
  s.y = ypos_[home];
}

void Strip::Next_fun() {
  checkout();
  // Past page 2 there are no slots to show.
  if (scount1 >= kLastPage) return;
  ++scount1;
  if (scount1 == 1) {
    scount2 = kShownSlots;
    setPrev(true, kDimAlpha);
    setNext(inVar[2], kDimAlpha);
  } else {
    scount2 = 2 * kShownSlots;
    setPrev(true, kDimAlpha);
    setNext(false, kFirstAlpha);  // slot 16 never holds an item
  }
  for (int n = 1; n <= kSlots; ++n) {
    if (n <= scount2) toParking(n);
    else toHome(n, n - scount2);
    if (n <= kUsableSlots && slots_[n].objId) moveItemTo(slots_[n].objId, n);
  }
}

void Strip::prav_fun() {
  checkout();
  if (scount1 <= 0) return;
  if (scount1 == 1) {
    scount2 = 1;
    scount3 = 0;
    setPrev(false, kDimAlpha);
    setNext(inVar[1], kDimAlpha);
  } else {
    scount2 = kShownSlots + 1;
    scount3 = kShownSlots;
    setPrev(true, kDimAlpha);
    setNext(inVar[2], kDimAlpha);
  }
  for (int n = kSlots; n >= scount2; --n) {
    toHome(n, n - scount3);
    if (n <= kUsableSlots && slots_[n].objId) moveItemTo(slots_[n].objId, n);
  }
  --scount1;
}

// ---- the level's strip routines ----------------------------------------------------------------

tr::Clip& level1::item(int n) const { return *clip("invantory.obj" + std::to_string(n)); }

void level1::addToinvantory(tr::Event& e) {
  auto n = tr::numberAfterPrefix(e.currentTarget->name, 6);
  if (!n || *n < 1 || *n > kItems) return;
  // A full strip leaves the thing where it is rather than losing its item.
  if (!strip_->hasFreeSlot()) return;
  e.currentTarget->visible = false;
  temp[*n] = true;
  strip_->space = strip_->getFreeSpace();
  strip_->placeObj(*n);
  moveinvantory();
}

void level1::moveinvantory() { strip_->moveinvantory(); }
void level1::Next_fun() { strip_->Next_fun(); }
void level1::prav_fun() { strip_->prav_fun(); }
bool level1::holdsSlot(int n) const { return strip_->holdsSlot(n); }

void level1::removeItem(int n) {
  if (!holdsSlot(n)) return;
  strip_->free(n);
  item(n).visible = false;
  moveinvantory();
}

}  // namespace room1
