#pragma once
// Filled and outlined (rounded) rectangles and discs, in pixels. Straight parts are plain
// rectangles; round corners come from small cached anti-aliased textures, which the software
// renderer draws far faster than triangles.
#include <SDL2/SDL.h>

#include <map>
#include <tuple>

#include "runtime/render/Texture.h"
#include "runtime/scene/Symbol.h"

namespace tr {

class Shapes {
 public:
  explicit Shapes(SDL_Renderer* renderer) : renderer_(renderer) {}

  void fill(const SDL_FRect& rect, Color c, float corner = 0);
  // The outline lies inside the rectangle, `width` pixels thick.
  void stroke(const SDL_FRect& rect, Color c, float width, float corner = 0);
  void disc(float cx, float cy, float radius, Color c);

 private:
  void rects(const SDL_FRect* r, int n, Color c);
  // Four quarter circles (or rings `ring` pixels wide; 0: filled) in the corners of `rect`.
  void corners(const SDL_FRect& rect, float radius, int ring, Color c);
  // In its colour: tinting when drawn is the slow path in software.
  SDL_Texture* circle(int radius, int ring, Color c);

  SDL_Renderer* renderer_;
  std::map<std::tuple<int, int, std::uint32_t>, TexturePtr> circles_;
};

}  // namespace tr
