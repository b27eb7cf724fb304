#include "levels/generation1/TableCheck.h"

#include "levels/generation1/Generation.h"

namespace generation1 {

namespace {

class Checker {
 public:
  Checker(const RoomTables& t, const room::SceneView& scene) : t_(t), scene_(scene) {
    for (const auto& f : t.flags) progress_.declare(f);
    for (const auto& c : t.counts) progress_.declareCount(c);
  }

  std::vector<std::string> run() {
    bar();
    hitAreas();
    for (const auto& v : t_.views) view(v);
    panels();
    useRules();
    drops();
    counters();
    return faults_.take();
  }

 private:
  void row(std::string name) { faults_.row(std::move(name)); }

  void flag(const std::string& name) {
    if (!name.empty() && !progress_.find(name)) faults_.add("the flag '" + name + "' is not declared");
  }
  void flags(const FlagNames& names) {
    for (const auto& n : names) flag(n);
  }
  void count(const std::string& name) {
    if (!progress_.hasCount(name)) faults_.add("the count '" + name + "' is not declared");
  }
  void label(const std::string& l) {
    if (!scene_.frameOf(l)) faults_.add("the level has no view labelled \"" + l + "\"");
  }
  // Placed on the view's frame (0: on any frame of the level).
  void path(const std::string& p, int frame) {
    if (scene_.placed(p, frame)) return;
    if (frame)
      faults_.add("'" + p + "' is not placed on frame " + std::to_string(frame) + " (\"" +
                  scene_.level().labelAt(frame) + "\")");
    else
      faults_.add("'" + p + "' is not placed on any frame");
  }
  void item(int n) {
    if (n < 1 || n > t_.items) faults_.add("item " + std::to_string(n) + " is not one of the level's items");
  }

  void bar() {
    row("items");
    path("storagedevice", 1);
    for (int n = 1; n <= t_.items; ++n) path("storagedevice.stobj" + std::to_string(n), 1);
  }

  void hitAreas() {
    for (std::size_t n = 1; n < t_.bg1array.size(); ++n) {
      row("bg1array[" + std::to_string(n) + "]");
      label(t_.bg1array[n]);
      path("hit" + std::to_string(n), 1);
    }
  }

  void view(const View& v) {
    row("views[" + v.label + "]");
    int f = scene_.frameOf(v.label);
    if (!f) return label(v.label);
    for (int n : v.things) path("thing" + std::to_string(n), f);
    for (int n : v.hideTaken) path("thing" + std::to_string(n), f);
    for (const auto& h : v.hotspots) path(h, f);
    for (const auto& p : v.pieces) {
      path(p.path, f);
      if (p.counter < 1 || p.counter > static_cast<int>(t_.counters.size()))
        faults_.add("'" + p.path + "' is a piece of counter " + std::to_string(p.counter) + ", which the level lacks");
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
      if (r.spends < 0 || r.spends > static_cast<int>(t_.counters.size()))
        faults_.add("spends a piece of counter " + std::to_string(r.spends) + ", which the level lacks");
      if (!r.prop.empty()) path(r.prop, 0);
      if (r.completion) {
        flags(r.completion->all);
        path(r.completion->prop, 0);
      }
    }
  }

  void drops() {
    for (const auto& d : t_.freefuns) {
      row("freefuns[" + std::to_string(d.n) + "]");
      flag(d.flag);
      flag(d.guard);
      item(d.item);
    }
  }

  void counters() {
    for (std::size_t i = 0; i < t_.counters.size(); ++i) {
      const Counter& c = t_.counters[i];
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

  const RoomTables& t_;
  const room::SceneView& scene_;
  room::Progress progress_;
  room::Faults faults_;
};

}  // namespace

std::vector<std::string> checkTables(const RoomTables& tables, const room::SceneView& scene) {
  return Checker(tables, scene).run();
}

}  // namespace generation1
