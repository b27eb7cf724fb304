#include "levels/generation2/TableCheck.h"

#include "levels/generation2/Generation.h"
#include "levels/room/Progress.h"

namespace generation2 {

namespace {

class Checker {
 public:
  Checker(const RoomTables& t, const room::SceneView& scene) : t_(t), scene_(scene) {
    for (const auto& f : t.flags) progress_.declare(f);
    for (const auto& c : t.counts) progress_.declareCount(c);
  }

  std::vector<std::string> run() {
    faults_.row("items");
    for (int n = 1; n <= t_.items; ++n) path("storagedevice.stobj" + std::to_string(n), 1);
    for (std::size_t n = 1; n < t_.bg1array.size(); ++n) {
      faults_.row("bg1array[" + std::to_string(n) + "]");
      label(t_.bg1array[n]);
      path("hit" + std::to_string(n), 1);
    }
    for (const auto& v : t_.views) view(v);
    for (const auto& p : t_.panels) {
      faults_.row("panels[" + std::to_string(p.item) + "]");
      std::string panel = kPanelPrefix + std::to_string(p.item);
      path(panel + "." + kCloseButton, 0);
      flag(p.drop);
      flag(p.dropGuard);
    }
    for (const auto& r : t_.useRules) {
      faults_.row("useRules[item " + std::to_string(r.item) + " on " + std::to_string(r.hotspot) + "]");
      for (const auto& f : r.flags) flag(f);
      if (!r.view.empty()) label(r.view);
      int f = r.view.empty() ? 0 : scene_.frameOf(r.view);
      if (!r.prop.empty()) path(r.prop, f);
      for (const auto& h : r.hide) path(h, f);
    }
    for (const auto& p : t_.placements) {
      faults_.row("placements[" + p.target + "]");
      label(p.view);
      count(p.placed);
      flag(p.useFlag);
      path(p.target, scene_.frameOf(p.view));
    }
    for (const auto& d : t_.freefuns) {
      faults_.row("freefuns[" + std::to_string(d.n) + "]");
      flag(d.guard);
    }
    return faults_.take();
  }

 private:
  void flag(const std::string& name) {
    if (!name.empty() && !progress_.find(name)) faults_.add("the flag '" + name + "' is not declared");
  }
  void count(const std::string& name) {
    if (!progress_.hasCount(name)) faults_.add("the count '" + name + "' is not declared");
  }
  void label(const std::string& l) {
    if (!scene_.frameOf(l)) faults_.add("the level has no view labelled \"" + l + "\"");
  }
  void path(const std::string& p, int frame) {
    if (!scene_.placed(p, frame))
      faults_.add("'" + p + "' is not placed" + (frame ? " on frame " + std::to_string(frame) : std::string()));
  }
  void view(const View& v) {
    faults_.row("views[" + v.label + "]");
    int f = scene_.frameOf(v.label);
    if (!f) return label(v.label);
    for (int n : v.things) path("thing" + std::to_string(n), f);
    for (const auto& p : v.pieces) path(p, f);
    for (const auto& l : v.links) {
      path(l.child, f);
      label(l.view);
      flag(l.hiddenOnce);
    }
    for (const auto& s : v.sets) flag(s);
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

}  // namespace generation2
