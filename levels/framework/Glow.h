#pragma once
// The white glow that the room frameworks put on the selected item and on its slot.
#include "runtime/Node.h"

namespace framework {

tr::Glow whiteGlow(double blur, double strength, int quality);

}  // namespace framework
