#pragma once
// Reads one entry of a scene file's "symbols" object into a Symbol: size, frames, labels,
// looks and placed children (see docs/scene-format.md).
#include <string>

#include "runtime/scene/JsonField.h"
#include "runtime/scene/Symbol.h"

namespace tr {

// Throws SceneError for anything the format does not allow. Placements are sorted by
// (depth, order); the symbols they name are checked later, once every file is loaded.
Symbol readSymbol(const JsonField& field, const std::string& name, const std::string& file);

}  // namespace tr
