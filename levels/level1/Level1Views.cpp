// The scripts of level 1's views: what each view wires on entry and which frames its props are
// sent to from the level's flags (props rebuilt with the view start on frame 1).
#include "levels/level1/Level1Room.h"
#include "levels/level1framework/Framework.h"

namespace level1 {

using level1framework::kInput;

namespace {
// Sends a prop to a frame when its flag is set.
void showWhen(tr::Clip& prop, bool flag, int frame) {
  if (flag) prop.gotoAndStop(frame);
}

void wire(tr::Node& control, Level* level, void (Level::*handler)()) {
  control.buttonMode = true;
  control.on(kInput, level, handler);
}
}  // namespace

void Level::syncRoom() {
  if (temp[6]) node("thinks6")->visible = false;
  if (temp[17]) node("sc")->visible = false;
  showWhen(*clip("computer_mc"), a[1], 2);
  showWhen(*clip("book_mc"), a[2], 2);
  showWhen(*clip("paint_mc"), a[3], 2);
  showWhen(*clip("paint_mc"), p1, 3);
  showWhen(*clip("l_mc"), p2, 2);
  showWhen(*clip("link_mc"), a[5], 4);
  showWhen(*clip("draw_mc"), a[6], 4);
  showWhen(*clip("thot_mc"), a[7], 4);
  showWhen(*clip("vash_mc"), a[8], 4);
  showWhen(*clip("berow_mc"), c2, 3);
}

void Level::closeUpView(int view) {
  stop();
  auto back = node(kBackButton);
  back->buttonMode = true;
  back->on(kInput, this, &Level::btn_fun);
  switch (view) {
    case 3: showWhen(*clip("lamp_mc"), p2, 2); break;
    case 6:
      wire(*node("link_mc"), this, &Level::link_fun);
      showWhen(*clip("link_mc"), a[5], 4);
      break;
    case 7: {
      wire(*node("draw_mc"), this, &Level::draw_fun);
      auto thing = node("thinks6");
      thing->buttonMode = true;
      thing->on(kInput, this, &Level::addToinvantory);
      showWhen(*clip("draw_mc"), a[6], 4);
      if (temp[6]) thing->visible = false;
      break;
    }
    case 8:
      wire(*node("computer_mc"), this, &Level::com_fun);
      showWhen(*clip("computer_mc"), a[1], 2);
      break;
    case 10:
      wire(*node("thot_mc"), this, &Level::toti_fun);
      showWhen(*clip("thot_mc"), a[7], 4);
      break;
    case 11:
      wire(*node("book_mc"), this, &Level::book_fun);
      wire(*node("vash_mc"), this, &Level::vash_fun);
      showWhen(*clip("book_mc"), a[2], 2);
      showWhen(*clip("vash_mc"), a[8], 4);
      break;
    case 12: showWhen(*clip("berow_mc.berow1"), c2, 3); break;
    case 13: {
      auto thing = node("thinks17");
      thing->buttonMode = true;
      thing->on(kInput, this, &Level::addToinvantory);
      if (temp[17]) thing->visible = false;
      break;
    }
    case 14:
      wire(*node("paint.paint_mc"), this, &Level::paint_fun);
      showWhen(*clip("paint.paint_mc"), a[3], 2);
      showWhen(*clip("paint.paint_mc"), p1, 3);
      break;
    case 15:
      wire(*node("door_mc"), this, &Level::door_fun);
      showWhen(*clip("door_mc"), a[15], 4);
      break;
    default: break;  // "s2", "s4", "s5", "s9": the back button only
  }
}

}  // namespace level1
