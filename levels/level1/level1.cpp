// Level 1: construction, the start, navigation between the views and the end routine.
#include "levels/level1/level1.h"

#include "levels/level1framework/Framework.h"
#include "levels/level1framework/Strip.h"
#include "levels/room/Names.h"
#include "levels/room/WhiteGlow.h"
#include "runtime/ClassRegistry.h"

namespace room1 {

// Builds the level and moves it between the room view and the close-ups, each of which is a frame
// whose script sets it up on entry. A click on hit area N opens view `s` N+1, and the back button
// returns to the room. Flags live in the level, not in the views, so every entry can bring the
// props back to the state reached so far.
TR_REGISTER_CLASS(level1);

namespace sc = room::shellcontract;
using level1framework::kInput;

namespace {
constexpr int kLevel = 1;
}  // namespace

// Null when the node's owner is not a `level1`; callers test for that.
level1* levelOf(const tr::Node& node) { return dynamic_cast<level1*>(node.owner()); }

level1::level1(const tr::Symbol* symbol)
    : tr::Clip(symbol),
      glow(room::selectedItemGlow()),
      glow1(room::selectedSlotGlow()),
      strip_(std::make_shared<level1framework::Strip>(*this, kItems)) {
  markAsOwner();
  exposeFields();
  // Frame 1 is only a way in: the level goes on to the room view in the same event.
  addFrameScript(1, [this] { gotoAndStop(kRoom); });
  addFrameScript(kRoom, [this] { roomView(); });
  for (int view = 2; view <= 15; ++view)
    addFrameScript("s" + std::to_string(view), [this, view] { closeUpView(view); });
}

void level1::exposeFields() {
  auto& f = fields();
  f.expose("game", game);
  f.expose("p3", p3);
  f.exposeFamily("temp", temp);
  // Exposed through a getter because `dummy` may be unset, in which case the field reads as empty.
  f.expose("dummy", [this]() -> tr::FieldValue {
    if (dummy) return *dummy;
    return {};
  });
  f.expose("dummyObjMc", dummyObjMc);
  f.exposeFamily("a", a);
  f.expose("p1", p1);
  f.expose("p2", p2);
  f.expose("p4", p4);
  f.expose("c2", c2);
  f.expose("myvar1", myvar1);
  f.expose("myvar2", myvar2);
  f.expose("vrj1", vrj1);
  f.expose("vrj2", vrj2);
  f.expose("vrj3", vrj3);
  f.expose("vrj4", vrj4);
  strip_->exposeFields(f);
}

// ---- the start ---------------------------------------------------------------------------------

void level1::startFunc() {
  sc::showOphide(false);
  // The room script runs on every return from a close-up. Without this test each return would
  // restart the clock and run the strip's start again.
  if (game) return;
  sc::startClock(kLevel);
  strip_->start();
  node("stop_mc")->visible = false;
  game = true;
  for (int n = 1; n <= kItems; ++n) item(n).on(kInput, this, &level1::selectFun);
}

void level1::hitFunC() {
  for (int n = 1; n <= kHitAreas; ++n) {
    auto area = node("hit" + std::to_string(n));
    area->buttonMode = true;
    area->on(kInput, this, &level1::hitfun);
  }
}

void level1::hitfun(tr::Event& e) {
  auto n = room::numberAfter(e.currentTarget->name, "hit");
  if (!n || *n < 1 || *n > kHitAreas) return;
  // Hit area 1 leads to the colour lock's clue.
  if (*n == 1) a[17] = true;
  // Area 1 opens `s2`, area 14 would open `s15`, the last view given a script. A flag set above is
  // thus in place before the new view's script runs.
  gotoAndStop("s" + std::to_string(*n + 1));
}

void level1::btn_fun() { gotoAndStop(kRoom); }

// The order matters for the first entry: the strip is started before its arrows are armed. Wiring
// and prop frames are redone each time.
void level1::roomView() {
  stop();
  startFunc();
  hitFunC();
  strip_->arrows().arm(this, &level1::Next_fun, &level1::prav_fun);
  syncRoom();
}

// ---- the end -----------------------------------------------------------------------------------

void level1::tweeningFunc() {
  sc::stopClock(kLevel);
  after(level1framework::kEndDelayMs, [] { sc::showEndPage(level1framework::kEndPage); });
}

}  // namespace room1
