// Selection and the item panels: a press on an item in the bar selects it (its glow and its
// slot's), sets and clears the selection flags of its row and opens its panel, where it has one;
// a panel's close button slides the panel away and gives the item back.
#include "levels/level8framework/Framework.h"
#include "levels/level8framework/Level.h"
#include "levels/room/Names.h"
#include "levels/room/ShellContract.h"

namespace level8framework {

void Level::fillnull() {
  for (int i = 1; i <= bar_.shape().slots; ++i) bar_.slotClip(i)->clearGlow();
  for (int n = 1; n <= bar_.shape().items; ++n) bar_.itemClip(n)->clearGlow();
}

void Level::selectfun(tr::Event& e) {
  auto n = bar_.itemNumber(e.currentTarget->name);
  if (!n || !bar_.hasItem(*n)) return;
  fillnull();
  bar_.itemClip(*n)->setGlow(glow);
  if (int slot = bar_.item(*n).refid; bar_.hasSlot(slot)) bar_.slotClip(slot)->setGlow(glow);
  for (const auto& s : tables_->selections) {
    if (s.item != *n) continue;
    for (const auto& f : s.clears) flag(f) = false;
    if (s.setsOnly.empty() || flag(s.setsOnly))
      for (const auto& f : s.sets) flag(f) = true;
  }
  if (const Panel* p = panelOf(*n)) openPanel(*p);
}

const Panel* Level::panelOf(int item) const {
  for (const auto& p : tables_->panels)
    if (p.item == item) return &p;
  return nullptr;
}

const Panel* Level::panelClosedBy(int close) const {
  for (const auto& p : tables_->panels)
    if (p.close == close) return &p;
  return nullptr;
}

void Level::openPanel(const Panel& p) {
  // Another flagged panel open: this one only sets its flag and the cover.
  bool slides = true;
  if (!p.flag.empty()) {
    for (const auto& other : tables_->panels)
      if (&other != &p && !other.flag.empty() && flag(other.flag)) slides = false;
    flag(p.flag) = true;
  }
  if (p.cover) node(kCover)->visible = true;
  room::shellcontract::showOphide(true);
  auto panel = node(p.panel);
  if (slides) {
    kPanelMotion.slideIn(*panel);
    bar_.itemClip(p.item)->visible = false;
  }
  auto close = node(p.panel + "." + kClosePrefix + std::to_string(p.close));
  close->buttonMode = true;
  close->on(tr::Ev::Click, this, &Level::closFunc);
}

void Level::closFunc(tr::Event& e) {
  auto k = room::numberAfter(e.currentTarget->name, kClosePrefix);
  if (const Panel* p = k ? panelClosedBy(*k) : nullptr) closePanel(*p);
}

void Level::closePanel(const Panel& p) {
  fillnull();
  node(kCover)->visible = false;
  room::shellcontract::showOphide(false);
  if (!p.flag.empty())
    for (const auto& other : tables_->panels)
      if (!other.flag.empty()) flag(other.flag) = false;
  // An item removed while its panel was open stays out of the bar.
  if ((p.keptOut.empty() || !flag(p.keptOut)) && bar_.holdsItsSlot(p.item)) {
    auto item = bar_.itemClip(p.item);
    if (!p.examined.empty() && flag(p.examined)) item->gotoAndStop(p.examinedFrame);
    item->visible = true;
  }
  kPanelMotion.slideOut(*node(p.panel));
}

}  // namespace level8framework
