/*
 * Reaches the level in play through the runtime's root, and answers null when that root is not the
 * shell, when it has no level clip or when the clip is off the stage.
 */
#include "levels/room/Playing.h"

#include "shell/Mainclass.h"

namespace room {

tr::Clip* levelPlaying(tr::Runtime& rt) {
  auto* shell = dynamic_cast<shell::Mainclass*>(rt.root());
  if (!shell) return nullptr;
  tr::Clip* level = shell->bgClip.get();
  return level && level->onStage() ? level : nullptr;
}

}  // namespace room
