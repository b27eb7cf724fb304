/*
 * Walks a level's tables beside its scene and returns the faults found as a list of texts.
 * checkTables makes a Checker for a single pass, and its run takes the bar, hit areas, views,
 * panels, use rules and drops in turn. The labels, flags, counts, items and child paths of the
 * rows go to the base class, room::TableChecker, which hands back the faults at the end.
 * LevelRegistration registers this check under the level's name.
 */
#include "levels/lategeneration/TableCheck.h"

#include "levels/lategeneration/Generation.h"
#include "levels/room/TableChecker.h"

namespace lategeneration {

namespace {

// Only the names are passed on; the initial values are not checked.
std::vector<std::string> countNames(const std::vector<Count>& counts) {
  std::vector<std::string> names;
  for (const auto& c : counts) names.push_back(c.name);
  return names;
}

// The base is inherited privately, so callers can reach nothing but run.
class Checker : room::TableChecker {
 public:
  Checker(const RoomTables& t, const room::SceneView& scene)
      : TableChecker(scene, t.flags, countNames(t.counts), t.items), t_(t) {}

  std::vector<std::string> run() {
    barItems(kBar);
    hitAreas(t_.bg1array, kHitPrefix);
    for (const auto& v : t_.views) view(v);
    for (const auto& p : t_.panels) panel(p);
    for (std::size_t i = 0; i < t_.useRules.size(); ++i) useRule(i, t_.useRules[i]);
    drops(t_.freefuns);
    return faults();
  }

 private:
  void view(const View& v) {
    // Without a frame for the label there is nowhere to look for the view's children, so the rest
    // of the row is skipped.
    int f = viewRow(v.label);
    if (!f) return;
    if (f != 1) label(v.back);
    flags(v.sets);
    for (int n : v.things) thing(n, f);
    for (const auto& h : v.hotspots) path(h, f);
    for (const auto& l : v.links) {
      path(l.child, f);
      label(l.view);
    }
    for (const auto& s : v.syncs) {
      path(s.path, f);
      flags(s.when);
      flag(s.unless);
    }
  }

  // Builds the child names as openPanel and closePanel do: a name shared by all panels where the
  // table gives one, else the prefix and the item number. Change them together.
  void panel(const Panel& p) {
    std::string k = std::to_string(p.item);
    row("panels[" + k + "]");
    item(p.item);
    path(kPanelPrefix + k + "." + (t_.panelClose.empty() ? kClosePrefix + k : t_.panelClose), 0);
    path(kPanelPrefix + k + "." + (t_.panelContent.empty() ? kContentPrefix + k : t_.panelContent), 0);
    for (const auto& s : p.stages) flag(s.flag);
    flags(p.dropWhen);
    flag(p.guard);
  }

  // A use rule's sends act on the view shown, which the rule does not name: placed on any frame.
  void sends(const std::vector<Send>& list) {
    for (const auto& s : list) path(s.path, 0);
  }

  void useRule(std::size_t i, const UseRule& r) {
    row("useRules[" + std::to_string(i) + "] (hot spot " + std::to_string(r.hotspot) + ")");
    for (int n : r.items) item(n);
    flags(r.flags);
    sends(r.sends);
    if (!r.view.empty()) label(r.view);
    flag(r.unless);
    flags(r.removesOnceAll);
    if (const auto& f = r.face) {
      // Looked up on the named view's frame, or on any frame (0) where the rule names no view. The
      // qualifier is needed because Checker's own `view` hides the base's.
      path(f->cell, r.view.empty() ? 0 : TableChecker::view(r.view));
      count(f->record);
    }
    if (!r.counts.empty()) count(r.counts);
    if (const auto& c = r.check) {
      flags(c->all);
      if (!c->count.empty()) count(c->count);
      // 0 means the check removes no item.
      if (c->removes) item(c->removes);
      if (!c->view.empty()) label(c->view);
      sends(c->sends);
    }
  }

  const RoomTables& t_;
};

}  // namespace

std::vector<std::string> checkTables(const RoomTables& tables, const room::SceneView& scene) {
  return Checker(tables, scene).run();
}

}  // namespace lategeneration
