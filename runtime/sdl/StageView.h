#pragma once
// Where the authored 1280 x 720 stage lies on the screen, and the way back from a finger on the
// screen to the stage.
#include "runtime/Node.h"
#include "runtime/services/Services.h"

namespace tr {

constexpr double kStageWidth = 1280, kStageHeight = 720;

// The window's size in points (mouse positions) and in pixels (drawing); on a high-DPI screen a
// point is several pixels.
struct ScreenSize {
  int windowW = 1280, windowH = 720;
  int pixelW = 1280, pixelH = 720;
  double density() const { return windowW > 0 ? static_cast<double>(pixelW) / windowW : 1; }
};

// Stage to pixels, per axis: pixel = offset + stage * scale.
struct StageView {
  double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
  Point toPixels(Point stage) const { return {offsetX + stage.x * scaleX, offsetY + stage.y * scaleY}; }
  Point toStage(Point pixel) const {
    return {scaleX != 0 ? (pixel.x - offsetX) / scaleX : 0, scaleY != 0 ? (pixel.y - offsetY) / scaleY : 0};
  }
};

// Exact fit stretches the stage over the whole screen, aspect not kept; otherwise the stage keeps
// its shape, at the top left when asked, else centred.
StageView fitStage(const ScreenSize& screen, const DisplayRequests& requests);

Point windowToPixels(const ScreenSize& screen, Point window);
// Touch positions come as fractions of the window.
Point touchToPixels(const ScreenSize& screen, double fx, double fy);

}  // namespace tr
