/*
 * Builds an opaque white glow with the same blur on both axes.
 */
#include "levels/room/WhiteGlow.h"

namespace room {

tr::Glow whiteGlow(double blur, double strength, int quality) {
  tr::Glow g;
  g.color = {255, 255, 255, 255};
  g.alpha = 1;
  g.blurX = g.blurY = blur;
  g.strength = strength;
  g.quality = quality;
  return g;
}

}  // namespace room
