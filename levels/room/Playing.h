#pragma once
// The level being played, for the rules random play checks after every event: the shell's level
// clip while it is on the stage, as the framework's level class; none otherwise.
#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace room {

tr::Clip* levelPlaying(tr::Runtime& rt);

template <class L>
L* playing(tr::Runtime& rt) {
  return dynamic_cast<L*>(levelPlaying(rt));
}

}  // namespace room
