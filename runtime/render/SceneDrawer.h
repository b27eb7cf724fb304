#pragma once
// Draws the display tree: depth order, nested position and scale, multiplied alpha, hidden
// subtrees skipped; each clip's look for its current frame, text fields, glows, and a tap marker
// on everything the player can press.
#include <SDL2/SDL.h>

#include "runtime/Clip.h"
#include "runtime/render/Painter.h"
#include "runtime/sdl/StageView.h"

namespace tr {

class SceneDrawer {
 public:
  SceneDrawer(Painter& painter, const StageView& view) : painter_(painter), view_(view) {}
  // With the runtime, tap markers go only on what a finger reaches now.
  void draw(const Node& stage, const Runtime* rt = nullptr);

 private:
  // Stage-to-pixel mapping of a node's local space (scale and offset per axis).
  struct Space {
    double sx, sy, tx, ty;
    Space inner(const Node& n) const { return {sx * n.scaleX, sy * n.scaleY, tx + sx * n.x, ty + sy * n.y}; }
    SDL_FRect rect(double w, double h) const;
    double unit() const;  // pixels per local unit, the smaller axis
  };
  void drawNode(const Node& n, const Space& parent, double alpha);
  void drawLook(const Look& look, const Space& s, const SDL_FRect& own, double alpha);
  void drawTextField(const TextField& t, const Space& s, const SDL_FRect& own, double alpha);
  // `corner`: the radius in pixels when the bounds are the node's own rounded rectangle.
  void drawTapMarker(const SDL_FRect& bounds, float corner, double alpha);
  SDL_FRect pixels(const Rect& stage) const;

  Painter& painter_;
  StageView view_;
  const Runtime* rt_ = nullptr;
};

}  // namespace tr
