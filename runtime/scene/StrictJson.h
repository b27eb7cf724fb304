#pragma once
// Parses the text of a scene file. Unlike a plain parse it refuses a key given twice in one
// object (the second would silently replace the first: two symbols of one name, say) and
// nesting deeper than the scene limits allow.
#include <nlohmann/json.hpp>
#include <string>

namespace tr {

// Throws SceneError "FILE: line L, column C: ..." for bad JSON, "FILE: PATH: ..." for a repeated
// key or nesting too deep.
nlohmann::json parseSceneJson(const std::string& text, const std::string& file);

}  // namespace tr
