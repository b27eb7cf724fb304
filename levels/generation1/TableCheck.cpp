/*
 * Walks a level's tables and collects faults where an entry doesn't fit the scene or the declared
 * flags, counts and items. Each section first names its row, then passes the entry's names to the
 * base checker's helpers. A fault is recorded and the walk goes on, so one run can report several.
 */
#include "levels/generation1/TableCheck.h"

#include "levels/generation1/Generation.h"
#include "levels/room/TableChecker.h"

namespace generation1 {

namespace {

class Checker : room::TableChecker {
 public:
  Checker(const RoomTables& t, const room::SceneView& scene) : TableChecker(scene, t.flags, t.counts, t.items), t_(t) {}

  std::vector<std::string> run() {
    barItems("storagedevice");
    hitAreas(t_.bg1array, "hit");
    for (const auto& v : t_.views) view(v);
    panels();
    useRules();
    drops(t_.freefuns);
    counters();
    return faults();
  }

 private:
  void view(const View& v) {
    // Without a frame for the label there is nothing to look the view's paths up in, so the rest
    // of its row is skipped.
    int f = viewRow(v.label);
    if (!f) return;
    for (int n : v.things) thing(n, f);
    for (int n : v.hideTaken) thing(n, f);
    for (const auto& h : v.hotspots) path(h, f);
    // Counter numbers start at 1: with two counters, 1 and 2 pass, while 0 and 3 are faults.
    for (const auto& p : v.pieces) {
      path(p.path, f);
      if (p.counter < 1 || p.counter > static_cast<int>(t_.counters.size()))
        fault("'" + p.path + "' is a piece of counter " + std::to_string(p.counter) + ", which the level lacks");
    }
    for (const auto& s : v.syncs) {
      path(s.prop, f);
      flags(s.when);
    }
    for (const auto& l : v.links) {
      path(l.child, f);
      label(l.view);
      flag(l.when);
    }
    for (const auto& h : v.hides) {
      path(h.path, f);
      flag(h.when);
    }
    // Frame 1 is the room view, which runs roomEntry; only close-up views push their back label.
    if (f != 1) label(v.back);
  }

  void panels() {
    for (const auto& p : t_.panels) {
      std::string k = std::to_string(p.panel);
      row("panels[" + k + "]");
      path(kPanelPrefix + k, 0);
      path(kPanelPrefix + k + "." + kClosePrefix + k, 0);
      item(p.item);
      flag(p.gate);
      flag(p.drop);
      flag(p.dropGuard);
    }
  }

  void useRules() {
    for (std::size_t i = 0; i < t_.useRules.size(); ++i) {
      const UseRule& r = t_.useRules[i];
      row("useRules[" + std::to_string(i) + "] (hot spot " + std::to_string(r.hotspot) + ")");
      for (int n : r.items) item(n);
      flags(r.flags);
      flags(r.removeOnceAll);
      if (r.reuse) count(r.reuse->count);
      // Unlike a piece's counter, 0 is valid here and means the rule spends nothing; with two
      // counters, 0 to 2 pass.
      if (r.spends < 0 || r.spends > static_cast<int>(t_.counters.size()))
        fault("spends a piece of counter " + std::to_string(r.spends) + ", which the level lacks");
      if (!r.prop.empty()) path(r.prop, 0);
      if (r.completion) {
        flags(r.completion->all);
        path(r.completion->prop, 0);
      }
    }
  }

  void counters() {
    for (std::size_t i = 0; i < t_.counters.size(); ++i) {
      const Counter& c = t_.counters[i];
      // Labelled from 1 to match the numbers that pieces and use rules give, so the vector's
      // element 0 is reported as counters[1].
      row("counters[" + std::to_string(i + 1) + "]");
      item(c.item);
      count(c.count);
      flag(c.complete);
      flag(c.useFlag);
      // Pieces that props count have no flags of their own; a counter spent by use rules has no target.
      if (!c.piecePrefix.empty())
        for (int k = 1; k <= c.size; ++k) flag(c.pieceFlag + std::to_string(k));
      if (!c.target.empty()) path(c.target, 0);
      if (!c.hideAtLast.empty()) path(c.hideAtLast, 0);
    }
    if (const auto& e = t_.counterException) {
      row("counterException");
      item(e->item);
      count(e->count);
    }
  }

  // Held by reference: the checker is a temporary inside checkTables, so the caller's tables
  // outlive it.
  const RoomTables& t_;
};

}  // namespace

std::vector<std::string> checkTables(const RoomTables& tables, const room::SceneView& scene) {
  return Checker(tables, scene).run();
}

}  // namespace generation1
