/*
 * Works out the scale and offset that place the stage on the screen, and turns mouse and touch
 * positions into pixels.
 */
#include "runtime/sdl/StageView.h"

#include <algorithm>

namespace tr {

StageView fitStage(const ScreenSize& s, const DisplayRequests& req) {
  double sx = s.pixelW / kStageWidth, sy = s.pixelH / kStageHeight;
  if (req.exactFit) return {sx, sy, 0, 0};
  // The smaller scale keeps the whole stage visible: 2560 x 1080 pixels give 2 and 1.5, so the
  // stage is 1920 x 1080 with 320 pixels on either side when centred.
  double k = std::min(sx, sy);
  if (req.alignTopLeft) return {k, k, 0, 0};
  return {k, k, (s.pixelW - kStageWidth * k) / 2, (s.pixelH - kStageHeight * k) / 2};
}

Point windowToPixels(const ScreenSize& s, Point w) {
  double kx = s.windowW > 0 ? static_cast<double>(s.pixelW) / s.windowW : 1;
  double ky = s.windowH > 0 ? static_cast<double>(s.pixelH) / s.windowH : 1;
  return {w.x * kx, w.y * ky};
}

Point touchToPixels(const ScreenSize& s, double fx, double fy) { return {fx * s.pixelW, fy * s.pixelH}; }

}  // namespace tr
