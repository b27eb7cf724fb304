#pragma once
// A late-generation level's tables checked against its scene when the game loads.
#include <string>
#include <vector>

#include "levels/lategeneration/Tables.h"
#include "levels/room/ContentCheck.h"

namespace lategeneration {

std::vector<std::string> checkTables(const RoomTables& tables, const room::SceneView& scene);

}  // namespace lategeneration
