// Level 1's use handlers (one per target), its click openers and the completion of item 1's
// panel. A use handler acts once: while its flag is down, with its item selected (selected
// earlier, glowing or not) and its target at rest.
#include "levels/level1/Level1Room.h"
#include "levels/level1framework/Framework.h"
#include "levels/room/Names.h"
#include "runtime/Fields.h"

namespace level1 {

using level1framework::kInput;

namespace {
constexpr int kSocketCheckMs = 300;
}

bool Level::useOn(int itemNumber, bool& onceFlag, const char* targetPath, const char* view) {
  if (onceFlag || !selected(itemNumber)) return false;
  if (view && currentLabel() != view) return false;
  auto target = clip(targetPath);
  if (!target || target->currentFrame() != 1) return false;
  onceFlag = true;
  removeItem(itemNumber);
  target->gotoAndStop(2);  // an opening steps on by itself from there
  glownull();
  return true;
}

// Item 3's panel itself moves on: its frame 2 offers item 20.
void Level::stick_fun() { useOn(2, a[4], "pan_mc"); }
void Level::link_fun() { useOn(20, a[5], "link_mc", "s6"); }
void Level::draw_fun() { useOn(4, a[6], "draw_mc", "s7"); }
void Level::toti_fun() { useOn(11, a[7], "thot_mc", "s10"); }
void Level::vash_fun() { useOn(12, a[8], "vash_mc", "s11"); }
void Level::ring_fun() { useOn(10, a[9], "pan4_mc.ring_mc"); }
void Level::penda_fun() { useOn(9, a[10], "pan5_mc.penda_mc"); }
void Level::flower_fun() { useOn(17, a[11], "pan7_mc.flower_mc"); }

void Level::door_fun() {
  if (!useOn(19, a[15], "door_mc", "s15")) return;
  // There is no other way out of "s15": the level ends from here.
  node(kBackButton)->visible = false;
  askInterstitial();
}

void Level::Panvar_fun(tr::Event& e) {
  auto socket = room::numberAfter(e.currentTarget->name, "c");
  if (!socket) return;
  // Each socket takes one item: c1 item 5, c2 item 18, c3 item 14.
  struct Socket {
    int item;
    bool& filled;    // the socket's once flag
    bool& iconMark;  // drives its mark on item 1's icon
  };
  Socket sockets[] = {{5, a[12], myvar1}, {18, a[14], myvar2}, {14, a[13], vrj1}};
  if (*socket < 1 || *socket > 3) return;
  Socket& s = sockets[*socket - 1];
  if (s.filled || !selected(s.item)) return;
  s.filled = true;
  s.iconMark = true;
  removeItem(s.item);
  e.currentTarget->setAlpha(1);
  glownull();
  after(kSocketCheckMs, [this] { pg1(); });
}

void Level::pg1() {
  if (!(a[12] && a[13] && a[14])) return;
  clip("pan8_mc")->gotoAndStop(4);
  a[16] = true;
  askInterstitial();
}

// ---- click openers -----------------------------------------------------------------------------

void Level::com_fun() {
  a[1] = true;
  clip("computer_mc")->gotoAndStop(2);
}

void Level::book_fun() {
  a[2] = true;
  clip("book_mc")->gotoAndStop(2);
}

void Level::paint_fun() {
  a[3] = true;
  auto painting = clip("paint.paint_mc");
  painting->off(kInput, this, &Level::paint_fun);
  painting->gotoAndStop(2);
}

}  // namespace level1
