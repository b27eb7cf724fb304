/*
 * Checks the level's tables against the scene without playing the level, and returns the faults as
 * text. LevelRegistration registers it beside the level class, with the same shared tables. The
 * checker walks the tables group by group, naming each row before checking its flags, items, paths
 * and labels. Steps and conditions are not run; the names they carry are checked instead.
 */
#include "levels/level8framework/TableCheck.h"

#include "levels/level8framework/Framework.h"
#include "levels/level8framework/Level.h"
#include "levels/room/TableChecker.h"

namespace level8framework {

namespace {

class Checker : room::TableChecker {
 public:
  Checker(const LevelTables& t, const room::SceneView& scene)
      : TableChecker(scene, t.flags, {}, t.items, barShape(t)), t_(t) {}

  std::vector<std::string> run() {
    barItems(kBar);
    hitAreas(t_.hitAreas, kHitPrefix, "hitAreas");
    row("endView");
    // An empty endView means the tables name no exit view, so there is no label to look for.
    if (!t_.endView.empty()) label(t_.endView);
    row("startedFlag");
    flag(t_.startedFlag);
    for (const auto& v : t_.views) {
      // Sync rows belong to one view, so their paths are checked on that view's frame. Operations,
      // use rules and takings pass 0 below, as they are not tied to a single view.
      int frame = viewRow(v.label);
      for (std::size_t i = 0; i < v.sync.size(); ++i) {
        row("views[" + v.label + "].sync[" + std::to_string(i) + "]");
        names(v.sync[i].when.names(), frame);
        names(v.sync[i].then.names(), frame);
      }
    }
    for (const auto& [name, op] : t_.operations) {
      row("operations[" + name + "]");
      names(op.names(), 0);
    }
    for (const auto& s : t_.selections) {
      row("selections[" + std::to_string(s.item) + "]");
      item(s.item);
      flags(s.sets);
      flags(s.clears);
      flag(s.setsOnly);
    }
    for (const auto& p : t_.panels) {
      row("panels[" + p.panel + "]");
      item(p.item);
      // The same path that openPanel builds to arm the close button, so a panel with close 3 needs
      // a child closeMc3.
      path(p.panel + "." + kClosePrefix + std::to_string(p.close), 0);
      flag(p.flag);
      flag(p.keptOut);
      flag(p.examined);
    }
    for (const auto& r : t_.useRules) {
      row("useRules[" + r.hotspot + "]");
      flags(r.needs);
      for (const auto& e : r.effects) names(e.names(), 0);
    }
    for (const auto& k : t_.takings) {
      row("takings[" + std::to_string(k.item) + "]");
      item(k.item);
      for (const auto& e : k.effects) names(e.names(), 0);
    }
    // A thing number of 0 means the level has no second item, and the row is skipped.
    if (const SecondItem& s = t_.secondItem; s.thing) {
      row("secondItem");
      thing(s.thing, 0);
      flag(s.taken);
      flag(s.once);
      item(s.item);
      flag(s.alsoTaken);
    }
    return faults();
  }

 private:
  // What a step or condition names: its flags declared, its paths placed on the view's frame (0:
  // on some frame), its operations the level's and its labels views of the level.
  void names(const Names& n, int frame) {
    for (const auto& f : n.flags) flag(f);
    for (const auto& p : n.paths) path(p, frame);
    // Taking and using are handled by armWith itself, so they are allowed without a row in the
    // operations table.
    for (const auto& o : n.operations)
      if (o != kTakeOperation && o != kUseOperation && !t_.operations.count(o))
        fault("names the operation '" + o + "', which the level does not have");
    for (const auto& l : n.labels) label(l);
  }

  const LevelTables& t_;
};

}  // namespace

// The checker keeps a reference to the tables, so it lives only for this call.
std::vector<std::string> checkTables(const LevelTables& tables, const room::SceneView& scene) {
  return Checker(tables, scene).run();
}

}  // namespace level8framework
