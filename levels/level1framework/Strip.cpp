// Level 1's strip: taking a thing, compaction, the strip pages and the next-arrow state.
#include "levels/level1framework/Strip.h"

#include "levels/level1framework/Framework.h"

namespace level1framework {

namespace {
constexpr int kSlots = 30;
constexpr int kShownSlots = 5;  // one strip page
constexpr int kLastPage = 2;
constexpr double kFirstAlpha = 0.58;  // an arrow never used yet
constexpr double kDimAlpha = 0.5;
constexpr int kPasses = 30;
}  // namespace

room::SlotBarShape stripShape(int items) {
  room::SlotBarShape s;
  s.slots = kSlots;
  s.usable = kUsableSlots;
  s.items = items;
  s.itemPrefix = "obj";
  s.thingPrefix = "thinks";
  s.takenPrefix = "temp";
  s.slotItemField = "objId";
  s.itemSlotField = "refId";
  return s;
}

Strip::Strip(tr::Clip& level, int items)
    : bar_(*level.clip(kStripBar), stripShape(items)), arrows_(level, arrowNames(), kInput) {}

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
  arrows_.start(kFirstAlpha);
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

// The next arrow follows the first slot of the following page, for the page shown. A strip that
// has never held five items leaves the arrow as the start set it.
void Strip::nextArrowTests() {
  if (bar_.occupied(5) && scount1 == 0 && !inVar[1]) {
    inVar[1] = true;
    arrows_.setNext(true, kDimAlpha);
  }
  if (bar_.occupied(11) && scount1 == 1 && !inVar[2]) {
    inVar[2] = true;
    arrows_.setNext(true, kDimAlpha);
  }
  if (!bar_.occupied(6) && scount1 == 0 && inVar[1]) {
    inVar[1] = false;
    arrows_.setNext(false, kDimAlpha);
  }
  if (!bar_.occupied(11) && scount1 == 1 && inVar[2]) {
    inVar[2] = false;
    arrows_.setNext(false, kDimAlpha);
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
  arrows_.setPrev(true, kDimAlpha);
  if (scount1 == 1)
    arrows_.setNext(inVar[2], kDimAlpha);
  else
    arrows_.setNext(false, kFirstAlpha);  // slot 16 never holds an item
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
    arrows_.setPrev(false, kDimAlpha);
    arrows_.setNext(inVar[1], kDimAlpha);
  } else {
    scount2 = kShownSlots + 1;
    scount3 = kShownSlots;
    arrows_.setPrev(true, kDimAlpha);
    arrows_.setNext(inVar[2], kDimAlpha);
  }
  for (int n = kSlots; n >= scount2; --n) moveToHome(n, n - scount3);
  --scount1;
}

}  // namespace level1framework
