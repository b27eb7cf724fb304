/*
 * Checks the mapping between window points, output pixels and the 1280 by 720 stage. Pointer
 * positions are turned into pixels and then into stage units, and the expected stage point is sent
 * back to the same pixel. Touches enter the same path as fractions of the window.
 */
#include <gtest/gtest.h>

#include "runtime/sdl/StageView.h"

namespace tr {
namespace {

DisplayRequests exactFit() {
  DisplayRequests d;
  d.exactFit = true;
  d.alignTopLeft = true;
  return d;
}

TEST(StageView, PointerPositionsMapBackThroughTheScreenScale) {
  struct Case {
    const char* what;
    ScreenSize screen;
    DisplayRequests display;
    Point window;  // where the mouse is, in window points
    Point stage;   // where it lands on the stage
  };
  const DisplayRequests plain;
  // Each screen gives its size in points, then in pixels. At 1000 points and 2000 pixels across,
  // window x 250 is pixel 500, and at 2000/1280 = 1.5625 pixels a unit that is stage x 320. With
  // the shape kept at 1600 by 720 the scale is 1, so centring leaves 160 pixels on each side.
  const Case cases[] = {
      {"same size", {1280, 720, 1280, 720}, exactFit(), {640, 360}, {640, 360}},
      {"stretched more across than down", {1600, 600, 1600, 600}, exactFit(), {800, 300}, {640, 360}},
      {"a tall phone screen, exact fit", {1080, 2340, 1080, 2340}, exactFit(), {540, 1170}, {640, 360}},
      {"the far corner", {1600, 600, 1600, 600}, exactFit(), {1600, 600}, {1280, 720}},
      {"high DPI: two pixels a point", {1000, 500, 2000, 1000}, exactFit(), {250, 125}, {320, 180}},
      {"high DPI, one and a half", {800, 600, 1200, 900}, exactFit(), {400, 300}, {640, 360}},
      {"shape kept, centred: left bar", {1600, 720, 1600, 720}, plain, {160, 360}, {0, 360}},
      {"shape kept, centred: inside", {1600, 720, 1600, 720}, plain, {800, 0}, {640, 0}},
      {"shape kept, top left",
       {1600, 720, 1600, 720},
       [] {
         DisplayRequests d;
         d.alignTopLeft = true;
         return d;
       }(),
       {640, 360},
       {640, 360}},
  };
  for (const auto& c : cases) {
    StageView view = fitStage(c.screen, c.display);
    Point p = view.toStage(windowToPixels(c.screen, c.window));
    EXPECT_NEAR(p.x, c.stage.x, 1e-9) << c.what;
    EXPECT_NEAR(p.y, c.stage.y, 1e-9) << c.what;
    // And the stage point is drawn where the finger is.
    Point back = view.toPixels(c.stage);
    Point pixel = windowToPixels(c.screen, c.window);
    EXPECT_NEAR(back.x, pixel.x, 1e-9) << c.what;
    EXPECT_NEAR(back.y, pixel.y, 1e-9) << c.what;
  }
}

TEST(StageView, TouchesComeAsFractionsOfTheWindow) {
  ScreenSize hiDpi{1000, 500, 2000, 1000};
  StageView view = fitStage(hiDpi, exactFit());
  // Across, 0.25 of 2000 pixels is 500, or 320 stage units; down, 0.75 of 1000 is 750, or 540.
  Point p = view.toStage(touchToPixels(hiDpi, 0.25, 0.75));
  EXPECT_NEAR(p.x, 320, 1e-9);
  EXPECT_NEAR(p.y, 540, 1e-9);
}

}  // namespace
}  // namespace tr
