// Item panels: selecting an item that has one slides it in over the view; its close button
// slides it away and puts the item back, or drops it once the panel has given up its thing.
#include "levels/generation1/Generation.h"
#include "levels/generation1/Level.h"
#include "levels/room/Names.h"
#include "levels/room/ShellContract.h"
#include "runtime/Runtime.h"

namespace generation1 {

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
  room::shellcontract::showOphide(true);
  node("panel_stop_mc")->visible = true;
  selected.reset();
  panelvar1 = true;
  if (!p.gate.empty()) flag(p.gate) = true;
  bar_.itemClip(p.item)->visible = false;
  std::string k = std::to_string(p.panel);
  auto panel = node(kPanelPrefix + k);
  panel->visible = true;
  // Opening again while the panel still slides out replaces that slide: it ends in view.
  kPanelMotion.slideIn(*panel);
  auto close = node(kPanelPrefix + k + "." + kClosePrefix + k);
  close->buttonMode = true;
  close->on(tr::Ev::Click, this, &Level::closefunc);
}

void Level::closefunc(tr::Event& e) {
  auto k = room::numberAfter(e.currentTarget->name, kClosePrefix);
  if (const Panel* p = k ? panelNumbered(*k) : nullptr) closePanel(*p);
}

void Level::closePanel(const Panel& p) {
  room::shellcontract::showOphide(false);
  auto panel = node(kPanelPrefix + std::to_string(p.panel));
  kPanelMotion.slideOut(*panel);
  selected.reset();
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

}  // namespace generation1
