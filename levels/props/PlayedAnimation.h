#pragma once
// Played animation: a prop whose animation the runtime plays frame after frame (no delays).
// Frame 1 stops and runs `first` (it wires the prop's hot spot); once `used` holds it goes
// straight to the rest frame, so a view entered again shows the end state without the play (the
// rest frame's script runs again, the cover frames do not). A use rule plays the prop from
// frame 2; `coverFrom` shows the level's input cover, `coverUntil` hides it again; the rest frame
// stops and runs `atRest` (offers a thing, sets a flag, jumps the level to a view).
#include "levels/props/Prop.h"

namespace props {

struct Played {
  int rest = 0;
  int coverFrom = 2;   // 0: the play shows no cover of its own
  int coverUntil = 0;  // 0: the cover stays until something else hides it
};

struct PlayedScripts {
  Script first{};
  Test used{};  // the prop's use has happened (null: frame 1 never jumps)
  Script cover{};
  Script uncover{};
  Script atRest{};
};

PropClass playedAnimation(PropClass rows, Played p, PlayedScripts s);

}  // namespace props
