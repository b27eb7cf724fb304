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
    if (!t_.endView.empty()) label(t_.endView);
    row("startedFlag");
    flag(t_.startedFlag);
    for (const auto& v : t_.views) viewRow(v.label);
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
      path(p.panel + "." + kClosePrefix + std::to_string(p.close), 0);
      flag(p.flag);
      flag(p.keptOut);
      flag(p.examined);
    }
    for (const auto& r : t_.useRules) {
      row("useRules[" + r.hotspot + "]");
      flags(r.needs);
    }
    for (const auto& k : t_.takings) {
      row("takings[" + std::to_string(k.item) + "]");
      item(k.item);
    }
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
  const LevelTables& t_;
};

}  // namespace

std::vector<std::string> checkTables(const LevelTables& tables, const room::SceneView& scene) {
  return Checker(tables, scene).run();
}

}  // namespace level8framework
