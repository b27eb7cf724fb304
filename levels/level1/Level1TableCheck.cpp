/*
 * Checks the scene against the names the level's code relies on, gathering faults into a list: the
 * room view first, then the strip's items and the hit areas within it.
 */
#include "levels/level1/Level1TableCheck.h"

#include "levels/level1/Level1Room.h"
#include "levels/level1framework/Strip.h"
#include "levels/room/TableChecker.h"

namespace level1 {

namespace {

class Checker : room::TableChecker {
 public:
  explicit Checker(const room::SceneView& scene)
      : TableChecker(scene, {}, {}, kItems, level1framework::stripShape(kItems)) {}

  std::vector<std::string> run() {
    row("views");
    int room = TableChecker::view(kRoom);
    if (!room) return faults();
    barItems(level1framework::kStripBar, room);
    // Entry 0 is a filler so that the index equals the hit area's number: entry 1 is "s2", entry
    // 14 "s15".
    std::vector<std::string> leadsTo{""};
    for (int n = 1; n <= kHitAreas; ++n) leadsTo.push_back(viewLabel(n + 1));
    hitAreas(leadsTo, "hit", "hitAreas", room);
    return faults();
  }
};

}  // namespace

std::vector<std::string> checkTables(const room::SceneView& scene) { return Checker(scene).run(); }

}  // namespace level1
