// Item panels: selecting an item that has one slides it in over the view; its close button
// slides it away and puts the item back, or drops it once the panel has given up its thing.
#include "levels/framework/Level.h"
#include "levels/framework/ShellContract.h"
#include "runtime/Runtime.h"

namespace framework {

const Panel* Level::panelOfItem(int item) const {
  for (const auto& p : tables_->panels)
    if (p.item == item) return &p;
  return nullptr;
}

const Panel* Level::panelNumbered(int panel) const {
  for (const auto& p : tables_->panels)
    if (p.panel == panel) return &p;
  return nullptr;
}

void Level::openPanel(const Panel& p) {
  shellcontract::showOphide(true);
  node("panel_stop_mc")->visible = true;
  dummy.reset();
  panelvar1 = true;
  if (!p.gate.empty()) flag(p.gate) = true;
  bar_.itemClip(p.item)->visible = false;
  std::string k = std::to_string(p.panel);
  auto panel = node("panel" + k);
  panel->visible = true;
  const PanelMotion& m = tables_->panelMotion;
  // Opening again while the panel still slides out replaces that slide: it ends in view.
  panel->tween({{tr::TweenProp::X, m.in.x}, {tr::TweenProp::Y, m.in.y}}, m.inMs);
  auto close = node("panel" + k + ".close" + k);
  close->buttonMode = true;
  close->on(tr::Ev::Click, this, &Level::closefunc);
}

void Level::closefunc(tr::Event& e) {
  auto k = tr::numberAfterPrefix(e.currentTarget->name, 5);
  if (const Panel* p = k ? panelNumbered(*k) : nullptr) closePanel(*p);
}

void Level::closePanel(const Panel& p) {
  shellcontract::showOphide(false);
  auto panel = node("panel" + std::to_string(p.panel));
  const PanelMotion& m = tables_->panelMotion;
  panel->tween({{tr::TweenProp::X, m.out.x}, {tr::TweenProp::Y, m.out.y}}, m.outMs);
  dummy.reset();
  node("panel_stop_mc")->visible = false;
  panelvar1 = false;
  bool drops = !p.drop.empty() && flag(p.drop);
  if (!drops) {
    // A puzzle may have removed the item while its panel was open: it stays out of the bar.
    if (bar_.holdsItsSlot(p.item)) {
      bar_.itemClip(p.item)->visible = true;
      bar_.itemClip(p.item)->clearGlow();
    }
  } else if (!flag(p.dropGuard)) {
    flag(p.dropGuard) = true;
    bar_.freeItem(p.item);
    move_inv();
  }
  clearHighlights();
  if (p.closed) p.closed(*this);
}

}  // namespace framework
