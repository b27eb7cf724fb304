// Level 1's strip: taking a thing, compaction, the strip pages and the next-arrow state.
#include "levels/level1/Strip.h"

namespace room1 {

namespace {
constexpr int kSlots = 30;
constexpr int kShownSlots = 5;  // one strip page
constexpr int kLastPage = 2;
constexpr double kFirstAlpha = 0.58;  // an arrow never used yet
constexpr double kDimAlpha = 0.5;
constexpr int kPasses = 30;

framework::SlotBarShape stripShape() {
  framework::SlotBarShape s;
  s.slots = kSlots;
  s.usable = kUsableSlots;
  s.items = kItems;
  s.itemPrefix = "obj";
  s.slotItemField = "objId";
  s.itemSlotField = "refId";
  return s;
}
}  // namespace

Strip::Strip(level1& level) : level_(level), bar_(*level.clip("invantory"), stripShape()) {}

void Strip::exposeFields(tr::FieldTable& f) {
  f.expose("space", space);
  f.expose("scount1", scount1);
  f.expose("scount2", scount2);
  f.expose("scount3", scount3);
  f.exposeFamily("inVar", inVar);
  f.exposeFamily("xpos", bar_.xpos());
  f.exposeFamily("ypos", bar_.ypos());
}

void Strip::start() {
  level_.node("nhit")->visible = true;
  level_.node("phit")->visible = true;
  level_.node("next_btn")->setAlpha(kFirstAlpha);
  level_.node("prav_btn")->setAlpha(kFirstAlpha);
  bar_.recordHomes();
  bar_.clear();
}

void Strip::place(int item) {
  space = bar_.getfreespace();
  bar_.item(item) = {item, space};
  bar_.placeobj(item);
  bar_.itemClip(item)->buttonMode = true;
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
  if (bar_.occupied(5) && scount1 == 0 && !inVar[1]) {
    inVar[1] = true;
    setNext(true, kDimAlpha);
  }
  if (bar_.occupied(11) && scount1 == 1 && !inVar[2]) {
    inVar[2] = true;
    setNext(true, kDimAlpha);
  }
  if (!bar_.occupied(6) && scount1 == 0 && inVar[1]) {
    inVar[1] = false;
    setNext(false, kDimAlpha);
  }
  if (!bar_.occupied(11) && scount1 == 1 && inVar[2]) {
    inVar[2] = false;
    setNext(false, kDimAlpha);
  }
}

void Strip::moveinvantory() {
  for (int pass = 0; pass < kPasses; ++pass) bar_.compactPass([this](int) { nextArrowTests(); });
}

// ---- strip pages -------------------------------------------------------------------------------

void Strip::checkout() {
  inVar[1] = bar_.occupied(6);
  inVar[2] = bar_.occupied(11);
  inVar[3] = bar_.occupied(16);
  inVar[4] = bar_.occupied(21);
}

void Strip::moveToHome(int slot, int home) {
  if (home <= kUsableSlots) bar_.moveToHome(slot, home);
}

void Strip::Next_fun() {
  checkout();
  // Past page 2 there are no slots to show.
  if (scount1 >= kLastPage) return;
  ++scount1;
  scount2 = scount1 * kShownSlots;
  setPrev(true, kDimAlpha);
  if (scount1 == 1)
    setNext(inVar[2], kDimAlpha);
  else
    setNext(false, kFirstAlpha);  // slot 16 never holds an item
  for (int n = 1; n <= kSlots; ++n) {
    if (n <= scount2)
      bar_.park(n);
    else
      moveToHome(n, n - scount2);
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
  for (int n = kSlots; n >= scount2; --n) moveToHome(n, n - scount3);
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
