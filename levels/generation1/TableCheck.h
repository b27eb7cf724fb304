#pragma once
// A first-generation level's tables checked against its scene when the game loads.
#include <string>
#include <vector>

#include "levels/generation1/Tables.h"
#include "levels/room/ContentCheck.h"

namespace generation1 {

std::vector<std::string> checkTables(const RoomTables& tables, const room::SceneView& scene);

}  // namespace generation1
