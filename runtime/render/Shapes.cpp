/*
 * Paints rectangles, outlines and discs by splitting each into axis-aligned rectangles and copies
 * of circle textures. Fills and strokes first round the corner down to whole pixels, draw the
 * straight parts, then add the four corners; discs copy a whole circle. Textures are painted on
 * first use and stay in a map for the life of the object, so a new radius, ring width or colour
 * costs one painting.
 */
#include "runtime/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace tr {
namespace {

constexpr int kLargestCircle = 64;  // larger corners stretch this one

}  // namespace

void Shapes::rects(const SDL_FRect* r, int n, Color c) {
  // Opaque colours are written without blending: in software that is several times faster.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectsF(renderer_, r, n);
}

// Opacity is not in the key: callers set it on the texture before each copy, so a fading shape
// reuses one entry. An empty slot is painted again at the next call, and callers must expect null.
SDL_Texture* Shapes::circle(int radius, int ring, Color c) {
  std::uint32_t rgb = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  auto& slot = circles_[{radius, ring, rgb}];
  if (slot) return slot.get();
  slot = paintedTexture(renderer_, 2 * radius, 2 * radius, [&](double x, double y) {
    double d = std::hypot(x - radius, y - radius);
    // Coverage falls from 1 to 0 over one pixel around the edge: with radius 8, a distance of 7.5
    // gives 1, 8 gives 0.5 and 8.5 gives 0.
    double a = std::clamp(radius - d + 0.5, 0.0, 1.0);
    // The same ramp turned round cuts the hole: radius 8 and ring 2 put the inner edge at 6, so
    // 5.5 gives 0 and 6.5 gives 1.
    if (ring > 0) a *= std::clamp(d - (radius - ring) + 0.5, 0.0, 1.0);
    return argbPixel(rgb, a);
  });
  return slot.get();
}

void Shapes::corners(const SDL_FRect& r, float radius, int ring, Color c) {
  int texRadius = std::clamp(static_cast<int>(std::ceil(radius)), 1, kLargestCircle);
  SDL_Texture* t = circle(texRadius, ring > 0 ? std::clamp(ring, 1, texRadius) : 0, c);
  if (!t) return;
  SDL_SetTextureAlphaMod(t, c.a);
  const int k = texRadius;
  const SDL_Rect src[4] = {{0, 0, k, k}, {k, 0, k, k}, {0, k, k, k}, {k, k, k, k}};
  const SDL_FRect dst[4] = {{r.x, r.y, radius, radius},
                            {r.x + r.w - radius, r.y, radius, radius},
                            {r.x, r.y + r.h - radius, radius, radius},
                            {r.x + r.w - radius, r.y + r.h - radius, radius, radius}};
  for (int i = 0; i < 4; ++i) SDL_RenderCopyF(renderer_, t, &src[i], &dst[i]);
}

void Shapes::fill(const SDL_FRect& r, Color c, float corner) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  // Whole pixels: the corner textures are then copied unscaled, which is the fast path.
  corner = std::floor(std::clamp(corner, 0.0f, std::min(r.w, r.h) / 2));
  if (corner < 1) return rects(&r, 1, c);
  // The three parts must not overlap, or a translucent colour would be blended twice and show
  // darker bands. A 100 by 40 box with corner 10 gives a middle of 80 by 40 and two side strips of
  // 10 by 20.
  const SDL_FRect cross[3] = {{r.x + corner, r.y, r.w - 2 * corner, r.h},
                              {r.x, r.y + corner, corner, r.h - 2 * corner},
                              {r.x + r.w - corner, r.y + corner, corner, r.h - 2 * corner}};
  rects(cross, 3, c);
  corners(r, corner, 0, c);
}

void Shapes::stroke(const SDL_FRect& r, Color c, float width, float corner) {
  if (c.a == 0 || width <= 0 || r.w <= 0 || r.h <= 0) return;
  width = std::min({width, r.w / 2, r.h / 2});
  corner = std::floor(std::clamp(corner, 0.0f, std::min(r.w, r.h) / 2));
  if (corner < width) corner = 0;  // a corner inside the line's thickness reads as square
  // The vertical sides start below the horizontal ones even when the corner is 0, so no pixel is
  // covered twice: width 3 with square corners leaves them 6 shorter than the box.
  const SDL_FRect sides[4] = {
      {r.x + corner, r.y, r.w - 2 * corner, width},
      {r.x + corner, r.y + r.h - width, r.w - 2 * corner, width},
      {r.x, r.y + std::max(corner, width), width, r.h - 2 * std::max(corner, width)},
      {r.x + r.w - width, r.y + std::max(corner, width), width, r.h - 2 * std::max(corner, width)}};
  rects(sides, 4, c);
  if (corner > 0) corners(r, corner, static_cast<int>(std::lround(width)), c);
}

void Shapes::disc(float cx, float cy, float radius, Color c) {
  int k = std::clamp(static_cast<int>(std::lround(radius)), 1, kLargestCircle);
  SDL_Texture* t = c.a == 0 ? nullptr : circle(k, 0, c);
  if (!t) return;
  SDL_SetTextureAlphaMod(t, c.a);
  // The centre is rounded so that the texture lands on whole pixels and is copied at its own size.
  SDL_FRect dst{std::round(cx) - k, std::round(cy) - k, 2.0f * k, 2.0f * k};
  SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

}  // namespace tr
