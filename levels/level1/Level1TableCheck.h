#pragma once
// Level 1's fixed names checked against its scene when the game loads: the strip and its items,
// the room view's hit areas and the close-up views they lead to.
#include <string>
#include <vector>

#include "levels/room/ContentCheck.h"

namespace level1 {

std::vector<std::string> checkTables(const room::SceneView& scene);

}  // namespace level1
