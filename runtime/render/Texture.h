#pragma once
// An owned SDL texture.
#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <memory>

namespace tr {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
  }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// The texture of a surface, which it then frees; null when either is missing.
inline TexturePtr textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, surface));
  SDL_FreeSurface(surface);
  if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return t;
}

// A small texture made pixel by pixel: `argb(x, y)` gives each pixel, x and y at its centre.
inline TexturePtr paintedTexture(SDL_Renderer* renderer, int w, int h,
                                 const std::function<Uint32(double x, double y)>& argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = argb(x + 0.5, y + 0.5);
  TexturePtr t = textureFrom(renderer, s);
  if (t) SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

// A pixel of colour `rgb` at opacity `alpha` (0 to 1).
inline Uint32 argbPixel(Uint32 rgb, double alpha) {
  double a = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
  return (static_cast<Uint32>(std::lround(a * 255)) << 24) | (rgb & 0xFFFFFF);
}

}  // namespace tr
