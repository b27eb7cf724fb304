// Item panels of the second generation: panel N of item N slides in when the item is selected and
// out at the click of its close1; the item comes back unless the panel has given up its thing.
#include "levels/generation2/Generation.h"
#include "levels/generation2/Level.h"
#include "levels/room/Names.h"
#include "levels/room/ShellContract.h"

namespace generation2 {

const Panel* Level::panelOf(int item) const {
  for (const auto& p : rooms_->panels)
    if (p.item == item) return &p;
  return nullptr;
}

void Level::openPanel(const Panel& p) {
  room::shellcontract::showOphide(true);
  node(kPanelCover)->visible = true;
  selected.reset();
  panelvar1 = true;
  bar().itemClip(p.item)->visible = false;
  auto panel = node(kPanelPrefix + std::to_string(p.item));
  panel->visible = true;
  kPanelMotion.slideIn(*panel);
  auto close = panel->node(kCloseButton);
  close->buttonMode = true;
  // One close handler, however often the panel opens.
  close->on(tr::Ev::Click, this, &Level::closefunc);
}

void Level::closefunc(tr::Event& e) {
  tr::Node* panel = e.currentTarget->parent();
  auto n = panel ? room::numberAfter(panel->name, kPanelPrefix) : std::nullopt;
  if (const Panel* p = n ? panelOf(*n) : nullptr) closePanel(*p);
}

void Level::closePanel(const Panel& p) {
  room::shellcontract::showOphide(false);
  auto panel = node(kPanelPrefix + std::to_string(p.item));
  kPanelMotion.slideOut(*panel);
  selected.reset();
  node(kPanelCover)->visible = false;
  panelvar1 = false;
  if (!p.drop.empty() && flag(p.drop)) {
    if (!flag(p.dropGuard)) {
      flag(p.dropGuard) = true;
      removeItem(p.item);
    }
  } else if (bar().holdsItsSlot(p.item)) {
    // A puzzle's step may have removed the item while its panel was open: it stays out.
    bar().itemClip(p.item)->visible = true;
    bar().itemClip(p.item)->clearGlow();
  }
  fillnull();
}

}  // namespace generation2
