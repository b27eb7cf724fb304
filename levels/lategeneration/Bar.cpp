// The inventory bar: taking things, placing items, selection, the use rules and item removal.
// Compaction and paging are the shared paged bar's.
#include <algorithm>

#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/Level.h"
#include "levels/room/Names.h"
#include "levels/room/ShellContract.h"

namespace lategeneration {

// The taken flag is what `offer` reads through `taken`, so a thing picked up stays hidden when it
// is offered again.
void Level::addstoragefunction(tr::Event& e) {
  tr::Node& thing = *e.currentTarget;
  thing.visible = false;
  auto n = bar_.thingNumber(thing.name);
  if (!n || !bar_.hasItem(*n)) return;
  flag(bar_.takenFlag(*n)) = true;
  addstorage(*n);
  move_inv();
}

void Level::addstorage(int item) {
  if (!bar_.hasItem(item)) return;
  space = getfreespace();
  // A full bar has no slot to give (the search answers one past the last): nothing is placed.
  if (!bar_.hasSlot(space)) return;
  // The slot and number are recorded before placeobj, which is given only the item number.
  bar_.item(item).refid = space;
  bar_.item(item).id = item;
  placeobj(item);
}

void Level::offer(tr::Node& thing) {
  thing.buttonMode = true;
  thing.on(tr::Ev::Press, this, &Level::addstoragefunction);
  if (taken(thing.name)) thing.visible = false;
}

// False for a name without a thing number or with an item the bar doesn't have. The flag is looked
// up only after both tests pass.
bool Level::taken(std::string_view thing) {
  auto n = bar_.thingNumber(thing);
  return n && bar_.hasItem(*n) && flag(bar_.takenFlag(*n));
}

// The spot's name matters: hitobject takes its number from what follows kHotspotPrefix, so
// "hitstobj4" reaches the rules of hot spot 4.
void Level::armHotspot(tr::Node& spot) {
  spot.buttonMode = true;
  spot.on(tr::Ev::Press, this, &Level::hitobject);
}

void Level::fillnull() {
  for (int i = 1; i <= bar_.shape().slots; ++i) bar_.slotClip(i)->clearGlow();
  for (int n = 1; n <= tables_->items; ++n) bar_.itemClip(n)->clearGlow();
}

// A target that is no clip, or whose name gives no item of the bar, ends here with the glows
// cleared and nothing selected. `num` then keeps the item pressed before.
void Level::selectfun(tr::Event& e) {
  fillnull();
  dummy.reset();
  auto item = std::dynamic_pointer_cast<tr::Clip>(e.currentTarget->shared_from_this());
  auto n = item ? bar_.itemNumber(item->name) : std::nullopt;
  if (!n || !bar_.hasItem(*n)) return;
  item->setGlow(glow);
  bar_.slotClip(bar_.item(*n).refid)->setGlow(glow1);
  num = *n;
  dummy = item;
  bar_.item(num).id = num;
  // openPanel resets `dummy`, so an item whose panel opens doesn't stay selected. While a panel is
  // open the item is just selected.
  if (const Panel* p = panelOf(num); p && !panelvar1) openPanel(*p);
}

// All rules that hold are run. `holds` is asked just before each one, so a flag set by an earlier
// rule can shut out a later one through `unless`. The item is read once, so a removal on the way
// doesn't change what is matched.
void Level::hitobject(tr::Event& e) {
  if (!dummy) return;
  fix = false;
  auto spot = room::numberAfter(e.currentTarget->name, kHotspotPrefix);
  int item = bar_.item(num).id;
  if (spot)
    for (const auto& rule : tables_->useRules)
      if (holds(rule, item, *spot)) runRule(rule, *e.currentTarget);
  stobjfixed(fix);
}

// An empty `view` or `unless` sets no limit.
bool Level::holds(const UseRule& rule, int item, int spot) {
  if (rule.hotspot != spot) return false;
  if (std::find(rule.items.begin(), rule.items.end(), item) == rule.items.end()) return false;
  if (!rule.view.empty() && currentLabel() != rule.view) return false;
  return rule.unless.empty() || !flag(rule.unless);
}

// Flags are set before removesOnceAll and the check are tested, so this very use can complete
// them.
void Level::runRule(const UseRule& rule, tr::Node& spot) {
  const int item = num;
  for (const auto& f : rule.flags) flag(f) = true;
  for (const auto& s : rule.sends) applySend(s);
  if (const auto& f = rule.face) {
    // Item 7 with an offset of 4 shows frame 3, and the record keeps 3.
    clip(f->cell)->gotoAndStop(item - f->offset);
    count(f->record) = item - f->offset;
  }
  if (!rule.hotspotStays) spot.visible = false;
  // A list here overrides `spend`: until all its flags are set the item is neither hidden nor
  // removed.
  if (!rule.removesOnceAll.empty()) {
    if (progress.all(rule.removesOnceAll)) freeobject();
  } else if (rule.spend == Spend::Remove) {
    freeobject();
  } else {
    bar_.itemClip(num)->visible = false;
  }
  // Raised before the check: where countIs is 3, the third use lifts the count from 2 to 3 and
  // passes.
  if (!rule.counts.empty()) ++count(rule.counts);
  if (rule.interAdFun) room::shellcontract::interAdFun();
  const auto& c = rule.check;
  if (!c) return;
  if (!c->decidesAtUse) {
    // Flags and count are tested when the delay ends, not now. The check is copied into the
    // closure.
    after(c->delayMs, [this, c = *c] { runCheck(c); });
  } else if (passes(*c)) {
    if (c->interAdFun) room::shellcontract::interAdFun();
    if (c->delayMs == 0)
      actOn(*c);
    else
      after(c->delayMs, [this, c = *c] { actOn(c); });
  }
}

bool Level::passes(const Check& c) { return progress.all(c.all) && (c.count.empty() || count(c.count) == c.countIs); }

// The level's own delayed check: it acts on the level and on the children of the view shown.
void Level::runCheck(const Check& c) {
  if (!passes(c)) return;
  if (c.interAdFun) room::shellcontract::interAdFun();
  actOn(c);
}

// The view changes last, so the sends still act on the children of the view shown until then.
void Level::actOn(const Check& c) {
  if (c.removes) removeItem(c.removes);
  for (const auto& s : c.sends)
    if (!c.sendsWhereShown || node(s.path)) applySend(s);
  if (!c.view.empty()) goView(c.view);
}

// An alpha takes precedence: `frame` and `plays` are then ignored.
void Level::applySend(const Send& s) {
  if (s.alpha)
    node(s.path)->setAlpha(*s.alpha);
  else if (s.plays)
    clip(s.path)->gotoAndPlay(s.frame);
  else
    clip(s.path)->gotoAndStop(s.frame);
}

// Passing false leaves `fix` as it is; only hitobject sets it back to false.
void Level::stobjfixed(bool fixed) {
  fillnull();
  dummy.reset();
  if (fixed) fix = true;
}

void Level::freeobject() {
  removeItem(num);
  fix = true;
}

// The slot is freed first, then move_inv closes the gap. An item number the bar doesn't have is
// ignored.
void Level::removeItem(int item) {
  if (!bar_.hasItem(item)) return;
  bar_.freeItem(item);
  move_inv();
}

// An empty `flag` means the drop has no condition. The guard is set before the removal, so each
// row drops its item once.
void Level::freefun(int n) {
  for (const auto& f : tables_->freefuns) {
    if (f.n != n || (!f.flag.empty() && !flag(f.flag)) || flag(f.guard)) continue;
    flag(f.guard) = true;
    removeItem(f.item);
    fix = true;
  }
}

}  // namespace lategeneration
