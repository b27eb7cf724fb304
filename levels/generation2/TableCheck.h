#pragma once
// A second-generation level's tables checked against its scene when the game loads.
#include <string>
#include <vector>

#include "levels/generation2/Tables.h"
#include "levels/room/ContentCheck.h"

namespace generation2 {

std::vector<std::string> checkTables(const RoomTables& tables, const room::SceneView& scene);

}  // namespace generation2
