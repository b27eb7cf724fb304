#pragma once
// Level 8's tables checked against its scene when the game loads. Its syncs, use rules' effects
// and operations are steps, checked when they run; its labels, flags, bar, hit areas and panels
// are checked here.
#include <string>
#include <vector>

#include "levels/level8framework/Tables.h"
#include "levels/room/ContentCheck.h"

namespace level8framework {

std::vector<std::string> checkTables(const LevelTables& tables, const room::SceneView& scene);

}  // namespace level8framework
