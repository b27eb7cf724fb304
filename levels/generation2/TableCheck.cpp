/*
 * Walks every table of a level and compares the names it uses with the scene, the flag families,
 * the counts and the number of items. Each group of rows is named first through row() or
 * viewRow(), then its entries go to the base checker, and run() returns the faults gathered.
 */
#include "levels/generation2/TableCheck.h"

#include "levels/generation2/Generation.h"
#include "levels/room/TableChecker.h"

namespace generation2 {

namespace {

class Checker : room::TableChecker {
 public:
  Checker(const RoomTables& t, const room::SceneView& scene) : TableChecker(scene, t.flags, t.counts, t.items), t_(t) {}

  std::vector<std::string> run() {
    barItems("storagedevice");
    hitAreas(t_.bg1array, "hit");
    for (const auto& v : t_.views) view(v);
    for (const auto& p : t_.panels) {
      row("panels[" + std::to_string(p.item) + "]");
      item(p.item);
      path(kPanelPrefix + std::to_string(p.item) + "." + kCloseButton, 0);
      flag(p.drop);
      flag(p.dropGuard);
    }
    for (const auto& r : t_.useRules) {
      // A rule for item 3 on hot spot 2 is labelled "useRules[item 3 on 2]".
      row("useRules[item " + std::to_string(r.item) + " on " + std::to_string(r.hotspot) + "]");
      item(r.item);
      flags(r.flags);
      // A rule for any view has no frame of its own and passes 0, as the panels do. The call is
      // qualified because this class's own view() hides the base's.
      int f = r.view.empty() ? 0 : TableChecker::view(r.view);
      if (!r.prop.empty()) path(r.prop, f);
      for (const auto& h : r.hide) path(h, f);
    }
    for (const auto& p : t_.placements) {
      row("placements[" + p.target + "]");
      int f = TableChecker::view(p.view);
      count(p.placed);
      flag(p.useFlag);
      path(p.target, f);
    }
    for (const auto& d : t_.freefuns) {
      row("freefuns[" + std::to_string(d.n) + "]");
      flag(d.guard);
      item(d.item);
    }
    return faults();
  }

 private:
  void view(const View& v) {
    int f = viewRow(v.label);
    // Without a frame for its label, the view's contents have nothing to be looked up on, so they
    // are skipped.
    if (!f) return;
    for (int n : v.things) thing(n, f);
    for (const auto& p : v.pieces) path(p, f);
    for (const auto& l : v.links) {
      path(l.child, f);
      label(l.view);
      flag(l.hiddenOnce);
    }
    flags(v.sets);
  }

  // Held by reference: the checker lives only within one checkTables call, while the caller's
  // tables exist.
  const RoomTables& t_;
};

}  // namespace

std::vector<std::string> checkTables(const RoomTables& tables, const room::SceneView& scene) {
  return Checker(tables, scene).run();
}

}  // namespace generation2
