// Selection, use rules and item removal of the second generation.
#include "levels/generation1/Generation.h"
#include "levels/generation2/Generation.h"
#include "levels/generation2/Level.h"
#include "levels/room/Names.h"
#include "levels/room/ShellContract.h"

namespace generation2 {

// The condition reads the icon's frame when it is tested, not when the rule is built. Both numbers
// are captured by value, as the closure outlives this call.
Condition iconOn(int item, int frame) {
  return [item, frame](Level& l) { return l.itemClip(item)->currentFrame() == frame; };
}

// Clears every slot and item, as nothing records which ones were lit. Both are numbered from 1.
void Level::fillnull() {
  for (int i = 1; i <= kSlots; ++i) bar().slotClip(i)->clearGlow();
  for (int n = 1; n <= rooms_->items; ++n) bar().itemClip(n)->clearGlow();
}

// The old selection is dropped before the press is checked, so a press that names no item of the
// bar leaves nothing selected, while lastPressed keeps its former number.
void Level::selectfun(tr::Event& e) {
  fillnull();
  selected.reset();
  auto n = bar().itemNumber(e.currentTarget->name);
  if (!n || !bar().hasItem(*n)) return;
  auto item = bar().itemClip(*n);
  item->setGlow(glow);
  // An item never placed names no slot: no slot lights up.
  if (int slot = bar().item(*n).refid; bar().hasSlot(slot)) bar().slotClip(slot)->setGlow(glow1);
  lastPressed = *n;
  selected = item.shared();
  bar().item(lastPressed).id = lastPressed;
  if (const Panel* p = panelOf(lastPressed); p && !panelvar1) openPanel(*p);
}

// Every matching rule runs, not just the first, and `when` is tested just before each, so it sees
// the flags an earlier rule set. The item number is read once, ahead of the loop. The selection
// ends here even when nothing matched.
void Level::hitobject(tr::Event& e) {
  if (!selected) return;
  consumed = false;
  auto spot = room::numberAfter(e.currentTarget->name, generation1::kHotspotPrefix);
  int item = bar().item(lastPressed).id;
  if (spot) {
    for (const auto& rule : rooms_->useRules)
      if (rule.item == item && rule.hotspot == *spot && inView(rule.view) && (!rule.when || rule.when(*this)))
        runRule(rule);
    for (const auto& p : rooms_->placements) {
      // Counters are numbered from 1 in the tables: counter 1 is counters[0].
      const generation1::Counter& c = rooms_->counters[static_cast<std::size_t>(p.counter - 1)];
      if (c.item == item && p.hotspot == *spot && inView(p.view) && flag(c.complete)) placePiece(p);
    }
  }
  stobjfixed(consumed);
}

// The rule's flags are set first, so the completion test at the end already counts them.
void Level::runRule(const UseRule& rule) {
  for (const auto& f : rule.flags) flag(f) = true;
  for (const auto& path : rule.hide) node(path)->visible = false;
  if (!rule.prop.empty()) {
    if (rule.plays)
      clip(rule.prop)->gotoAndPlay(rule.frame);
    else
      clip(rule.prop)->gotoAndStop(rule.frame);
  }
  switch (rule.spend) {
    case Spend::Remove: freeobject(); break;
    // Only the icon disappears: removeItem is not called.
    case Spend::Hide: bar().itemClip(lastPressed)->visible = false; break;
    case Spend::Keep: break;
  }
  if (const auto& c = rule.completion; c && progress.all(c->all)) {
    clip(c->prop)->gotoAndStop(c->frame);
    room::shellcontract::interAdFun();
  }
}

// With a size of 3 and a count of 3, the first use leaves 2, writes "2" on the icon and shows
// piece 1. The third brings `placed` to 3, so the use flag is set, the item removed and the target
// sent to its done frame.
void Level::placePiece(const CounterPlacement& p) {
  const generation1::Counter& c = rooms_->counters[static_cast<std::size_t>(p.counter - 1)];
  --count(c.count);
  bar().itemClip(c.item)->textField(c.text)->text = std::to_string(count(c.count));
  int placed = ++count(p.placed);
  clip(p.target)->node(p.piecePrefix + std::to_string(placed))->setAlpha(1);
  if (placed < c.size) return;
  flag(p.useFlag) = true;
  freeobject();
  clip(p.target)->gotoAndStop(p.doneFrame);
}

void Level::stobjfixed(bool fixed) {
  fillnull();
  selected.reset();
  if (fixed) consumed = true;
}

// Relies on lastPressed, which stays set after `selected` is reset.
void Level::freeobject() { removeItem(lastPressed); }

// Setting the guard before the removal makes each drop happen once, however often a puzzle calls.
// Several rows may share one n, and each has its turn.
void Level::freefun(int n) {
  for (const auto& f : rooms_->freefuns) {
    if (f.n != n || flag(f.guard)) continue;
    flag(f.guard) = true;
    removeItem(f.item);
  }
}

}  // namespace generation2
