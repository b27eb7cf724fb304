// Selection, use rules and item removal: an item pressed in the bar is selected (or opens its
// item panel); a hot spot pressed then runs the level's use rules for that item.
#include <algorithm>

#include "levels/generation1/Generation.h"
#include "levels/generation1/Level.h"
#include "levels/room/Names.h"
#include "levels/room/ShellContract.h"

namespace generation1 {

void Level::clearHighlights() {
  for (int i = 1; i <= tables_->items; ++i) {
    bar_.itemClip(i)->clearGlow();
    bar_.slotClip(i)->clearGlow();
  }
}

void Level::selectfun(tr::Event& e) {
  if (selected) {
    clearHighlights();
    selected.reset();
  }
  clearHighlights();
  auto item = std::dynamic_pointer_cast<tr::Clip>(e.currentTarget->shared_from_this());
  auto n = bar_.itemNumber(item->name);
  if (!n) return;
  item->setGlow(glow);
  bar_.slotClip(bar_.item(*n).refid)->setGlow(glow1);
  lastPressed = *n;
  selected = item;
  bar_.item(lastPressed).id = lastPressed;
  if (const Panel* p = panelOfItem(lastPressed); p && !panelvar1) openPanel(*p);
}

void Level::hitobject(tr::Event& e) {
  if (!selected) return;
  consumed = false;
  auto spot = room::numberAfter(e.currentTarget->name, kHotspotPrefix);
  int item = bar_.item(lastPressed).id;
  for (const auto& rule : tables_->useRules) {
    bool forItem = std::find(rule.items.begin(), rule.items.end(), item) != rule.items.end();
    if (forItem && spot && *spot == rule.hotspot && holds(rule)) runRule(rule, item);
  }
  for (const auto& c : tables_->counters)
    if (item == c.item && spot && *spot == c.hotspot && flag(c.complete)) useCounter(c);
  stobjfixed(consumed);
}

// A rule that spends a counter's piece waits for the counter to be complete.
bool Level::holds(const UseRule& rule) {
  if (!rule.spends) return true;
  const Counter* c = counter(rule.spends);
  return c && flag(c->complete);
}

void Level::runRule(const UseRule& rule, int item) {
  bool reusable = !rule.removeOnceAll.empty();
  if (rule.spends) {
    spendPiece(*counter(rule.spends));
  } else if (const auto& r = rule.reuse) {
    if (r->hides) bar_.itemClip(item)->visible = false;
    if (++count(r->count) == r->uses) removeItem(item);
  } else if (!reusable) {
    removeItem(item);
  }
  for (const auto& f : rule.flags) flag(f) = true;
  // A reusable item leaves with the use that completes its set.
  if (reusable && progress.all(rule.removeOnceAll)) removeItem(item);
  if (!rule.prop.empty()) clip(rule.prop)->gotoAndStop(rule.frame);
  if (const auto& c = rule.completion) {
    if (c->delayMs > 0)
      after(c->delayMs, [this, c = *c] { completionTest(c); });
    else
      completionTest(*c);
  }
  if (rule.interAdFun) room::shellcontract::interAdFun();
}

// A socket set is complete: the prop of the view shown opens and an interstitial is asked for.
void Level::completionTest(const Completion& c) {
  if (!progress.all(c.all)) return;
  auto prop = clip(c.prop);
  if (c.onlyWhereShown && !prop) return;
  prop->gotoAndStop(c.frame);
  room::shellcontract::interAdFun();
}

void Level::stobjfixed(bool fixed) {
  clearHighlights();
  selected.reset();
  if (fixed) consumed = true;
}

void Level::removeItem(int item) {
  bar_.freeItem(item);
  consumed = true;
  move_inv();
}

void Level::freefun(int n) {
  for (const auto& f : tables_->freefuns) {
    if (f.n != n || !flag(f.flag) || flag(f.guard)) continue;
    flag(f.guard) = true;
    removeItem(f.item);
  }
}

}  // namespace generation1
