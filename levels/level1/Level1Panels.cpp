// Selection and level 1's eight item panels. A panel appears in place over the views; closing
// it gives its item back to the strip, on a new icon state where the panel changed the item, or
// drops it once the panel has given up what it held.
#include <array>

#include "levels/level1framework/Framework.h"
#include "levels/level1framework/Strip.h"
#include "levels/room/ShellContract.h"
#include "levels/level1/Level1Room.h"
#include "runtime/Fields.h"

namespace level1 {

namespace {
using level1framework::kPanelAway;
using level1framework::kPanelShown;

struct PanelRule {
  int item;
  const char* panel;
  const char* close;
  void (Level::*closeHandler)();
  // On close: once the panel's use happened (flag 0: always), the item shows `frame` (0: as it
  // is) and is dropped once thing `dropAfter` has been taken (0: never).
  int usedFlag;
  int frame;
  int dropAfter;
};

// Item 1's panel (`pan8_mc`) has its own close rule below.
const std::array<PanelRule, 8> kPanels{{
    {3, "pan_mc", "close_mc", &Level::close_fun, 4, 2, 20},
    {6, "pan1_mc", "close1_mc", &Level::close1_fun, 0, 2, 11},
    {7, "pan3_mc", "close3_mc", &Level::close3_fun, 0, 2, 8},
    {8, "pan4_mc", "close4_mc", &Level::close4_fun, 9, 2, 9},
    {13, "pan5_mc", "close5_mc", &Level::close5_fun, 10, 3, 14},
    {15, "pan6_mc", "close6_mc", &Level::close6_fun, 0, 2, 0},
    {16, "pan7_mc", "close7_mc", &Level::close7_fun, 11, 2, 18},
    {1, "pan8_mc", "close8_mc", &Level::close8_fun, 0, 0, 0},
}};

const PanelRule* panelOf(int item) {
  for (const auto& rule : kPanels)
    if (rule.item == item) return &rule;
  return nullptr;
}

void placeAt(tr::Node& panel, tr::Point at) {
  panel.x = at.x;
  panel.y = at.y;
}
}  // namespace

void Level::glownull() {
  for (int n = 1; n <= kItems; ++n) {
    item(n).clearGlow();
    node("invantory.pos" + std::to_string(n))->clearGlow();
  }
}

void Level::selectFun(tr::Event& e) {
  if (dummyObjMc) dummyObjMc->clearGlow();
  glownull();
  auto n = strip_->bar().itemNumber(e.currentTarget->name);
  if (!n || *n < 1 || *n > kItems) return;
  tr::Clip& chosen = item(*n);
  chosen.setGlow(glow);
  slotOf(*n)->setGlow(glow1);
  dummyObjMc = chosen.shared_from_this();
  dummy = *n;
  if (panelOf(*n) && !p3) openPanel(*n);
}

void Level::openPanel(int itemNumber) {
  const PanelRule& rule = *panelOf(itemNumber);
  p3 = true;
  room::shellcontract::showOphide(true);
  placeAt(*node(rule.panel), kPanelShown);
  node("stop_mc")->visible = true;
  auto close = node(std::string(rule.panel) + "." + rule.close);
  close->buttonMode = true;
  close->on(level1framework::kInput, this, rule.closeHandler);
  // Item 15's panel is the letter lock's clue.
  if (itemNumber == 15) p4 = true;
  item(itemNumber).visible = false;  // its slot keeps its glow
}

void Level::closePanel(int itemNumber) {
  const PanelRule& rule = *panelOf(itemNumber);
  room::shellcontract::showOphide(false);
  placeAt(*node(rule.panel), kPanelAway);
  node("stop_mc")->visible = false;
  p3 = false;
  tr::Clip& closed = item(itemNumber);
  bool dropped = false;
  if (rule.usedFlag == 0 || a[rule.usedFlag]) {
    if (rule.frame) closed.gotoAndStop(rule.frame);
    if (rule.dropAfter && temp[rule.dropAfter]) {
      removeItem(itemNumber);
      dropped = true;
    }
  }
  if (itemNumber == 1) {
    if (a[16]) closed.clip("objj")->gotoAndStop(4);
    // Each filled socket puts its mark on the icon, once.
    struct Mark {
      bool filled;
      bool& shown;
      const char* mark;
    };
    Mark marks[] = {{myvar1, vrj2, "objj.c1"}, {myvar2, vrj3, "objj.c2"}, {vrj1, vrj4, "objj.c3"}};
    for (auto& m : marks)
      if (m.filled && !m.shown) {
        closed.node(m.mark)->setAlpha(1);
        m.shown = true;
      }
  }
  // A lock may have taken the item while its panel was open: a removed item stays away.
  if (!dropped && holdsSlot(itemNumber)) closed.visible = true;
  glownull();
}

void Level::close_fun() { closePanel(3); }
void Level::close1_fun() { closePanel(6); }
void Level::close3_fun() { closePanel(7); }
void Level::close4_fun() { closePanel(8); }
void Level::close5_fun() { closePanel(13); }
void Level::close6_fun() { closePanel(15); }
void Level::close7_fun() { closePanel(16); }
void Level::close8_fun() { closePanel(1); }

}  // namespace level1
