#pragma once
// Reads one entry of a symbol's "children" list: a clip ({"symbol": ...}) or a text field
// ({"text": ...}) placed on a span of the parent's frames.
#include <cstddef>

#include "runtime/scene/JsonField.h"
#include "runtime/scene/Symbol.h"

namespace tr {

// `parent` must have its frames and labels read already: spans may be given by label.
Placement readPlacement(const JsonField& field, const Symbol& parent, std::size_t order);

}  // namespace tr
