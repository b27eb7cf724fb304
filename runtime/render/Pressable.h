#pragma once
#include "runtime/Node.h"

namespace tr {

// A thing the player can tap: it listens for presses or clicks, or is a button. A node as large
// as the stage is a view listening for presses that bubble up from its things, not a thing.
bool isPressable(const Node& n);

// The pressable thing under the pointer: the node hit, or the nearest pressable node above it.
const Node* pressableAt(const Node* hit);

}  // namespace tr
