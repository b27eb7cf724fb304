// The background music: one looping track with its start and stop points.
#include <limits>

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

void Mainclass::startMusic() {
  auto& music = services().music;
  if (!music) return;
  // The channel of the previous start goes first, so an activation that no deactivation
  // preceded cannot stack a second loop on the first.
  if (musicChannel_) music->stop(musicChannel_);
  musicChannel_ = music->play("bgSound", 0, std::numeric_limits<int>::max());
}

void Mainclass::stopAllSound() {
  if (services().music) services().music->stopAll();
  musicChannel_ = 0;
}

void Mainclass::onActivate() {
  if (!pauseSoundVar) startMusic();
}

void Mainclass::onDeactivate() { stopAllSound(); }

}  // namespace shell
