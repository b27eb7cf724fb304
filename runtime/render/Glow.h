#pragma once
// The glow highlight: a soft halo of the glow's colour around a node's bounds.
#include <SDL2/SDL.h>

#include <map>

#include "runtime/Node.h"
#include "runtime/render/Shapes.h"
#include "runtime/render/Texture.h"

namespace tr {

class GlowPainter {
 public:
  GlowPainter(SDL_Renderer* renderer, Shapes& shapes) : renderer_(renderer), shapes_(shapes) {}
  // `bounds` in pixels; the halo reaches `spreadX` and `spreadY` pixels beyond them.
  void draw(const SDL_FRect& bounds, const Glow& glow, float spreadX, float spreadY, double alpha);

 private:
  SDL_Texture* halo(double strength);
  SDL_Renderer* renderer_;
  Shapes& shapes_;
  std::map<int, TexturePtr> halos_;  // by strength, in quarters
};

}  // namespace tr
