#pragma once
// The white glow that the room frameworks put on the selected item and on its slot.
#include "runtime/Node.h"

namespace room {

tr::Glow whiteGlow(double blur, double strength, int quality);
// The selected item's glow and its slot's, alike in every room.
inline tr::Glow selectedItemGlow() { return whiteGlow(5, 4, 4); }
inline tr::Glow selectedSlotGlow() { return whiteGlow(7, 5, 5); }

}  // namespace room
