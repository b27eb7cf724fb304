#pragma once
// The game's picture: the stage with the display tree, and the advert stand-in over it. The
// window and the headless `shot` command draw through this one path.
#include <SDL2/SDL.h>

#include <deque>
#include <optional>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/render/Painter.h"
#include "runtime/render/SceneDrawer.h"
#include "runtime/sdl/StageView.h"

namespace tr {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, std::string assetsDir) : painter_(renderer, std::move(assetsDir)) {}

  // One whole frame on a screen of that size; the caller presents it.
  void drawFrame(Runtime& rt, const ScreenSize& screen);
  // Idle time: lays out, for about `budgetMs`, texts the shown tree may draw but has not drawn
  // yet (the other views of a level, the other frames of its props), so that a view change
  // never waits on text. True while some are left.
  bool prepareAhead(Runtime& rt, int budgetMs);
  Painter& painter() { return painter_; }

 private:
  Painter painter_;
  std::optional<StageView> lastView_;  // of the last frame drawn
  bool surveyDue_ = false;
  TextSurvey survey_;
  std::deque<TextRequest> ahead_;
};

// Writes the current frame as a 1280 x 720 PNG, drawn in software; false with `error` filled
// when the file cannot be written.
bool writeScreenshot(Runtime& rt, const std::string& pngPath, std::string& error);

}  // namespace tr
