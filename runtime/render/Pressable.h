#pragma once
#include <unordered_set>

#include "runtime/Node.h"
#include "runtime/Runtime.h"

namespace tr {

// A thing the player can tap: it listens for presses or clicks, or is a button. A node as large
// as the stage is a view listening for presses that bubble up from its things, not a thing.
bool isPressable(const Node& n);

// Whether a finger at the thing's centre reaches it now: no cover, modal layer or other thing
// takes the touch there first.
bool reachedAtCentre(const Node& n, const Runtime& rt);
// The same for every thing to tap in the tree under `root`, in one walk over the tree: those reached.
std::unordered_set<const Node*> reachedAtCentres(const Node& root, const Runtime& rt);

// The pressable thing under the pointer: the node hit, or the nearest pressable node above it.
const Node* pressableAt(const Node* hit);

}  // namespace tr
