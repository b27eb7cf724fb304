#include "runtime/render/Glow.h"

#include <algorithm>
#include <cmath>

namespace tr {
namespace {

constexpr int kHalf = 32;  // texels from the halo's inner edge to its outer edge

// Opacity at a fraction of the way out: strong glows stay solid near the edge, then fade.
double falloff(double t, double strength) {
  if (t >= 1) return 0;
  return std::min(1.0, 0.6 * strength * (1 - t) * (1 - t));
}

}  // namespace

SDL_Texture* GlowPainter::halo(double strength) {
  int key = static_cast<int>(std::lround(std::clamp(strength, 0.25, 32.0) * 4));
  auto& slot = halos_[key];
  if (slot) return slot.get();
  const double bucketed = key / 4.0;
  slot = paintedTexture(renderer_, 2 * kHalf, 2 * kHalf, [&](double x, double y) {
    // Distance beyond the centre texels, which stand for the node's edge.
    double dx = std::max(0.0, std::abs(x - kHalf) - 0.5), dy = std::max(0.0, std::abs(y - kHalf) - 0.5);
    return argbPixel(0xFFFFFF, falloff(std::hypot(dx, dy) / kHalf, bucketed));
  });
  return slot.get();
}

void GlowPainter::draw(const SDL_FRect& b, const Glow& g, float sx, float sy, double alpha) {
  double a = g.alpha * alpha * g.color.a / 255.0;
  if (a <= 0 || sx <= 0 || sy <= 0) return;
  SDL_Texture* t = halo(g.strength);
  if (!t) return;
  SDL_SetTextureColorMod(t, g.color.r, g.color.g, g.color.b);
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)));
  const int h = kHalf;
  struct Piece {
    SDL_Rect src;
    SDL_FRect dst;
  };
  const Piece pieces[] = {
      {{0, 0, h, h}, {b.x - sx, b.y - sy, sx, sy}},  {{h, 0, h, h}, {b.x + b.w, b.y - sy, sx, sy}},
      {{0, h, h, h}, {b.x - sx, b.y + b.h, sx, sy}}, {{h, h, h, h}, {b.x + b.w, b.y + b.h, sx, sy}},
      {{h, 0, 1, h}, {b.x, b.y - sy, b.w, sy}},      {{h, h, 1, h}, {b.x, b.y + b.h, b.w, sy}},
      {{0, h, h, 1}, {b.x - sx, b.y, sx, b.h}},      {{h, h, h, 1}, {b.x + b.w, b.y, sx, b.h}},
  };
  for (const auto& p : pieces) SDL_RenderCopyF(renderer_, t, &p.src, &p.dst);
  // The halo reaches a little under the node, so rounded corners glow instead of showing gaps.
  float under = std::min({std::min(sx, sy), b.w / 4, b.h / 4});
  Color edge = g.color;
  edge.a = static_cast<std::uint8_t>(std::lround(std::clamp(a * falloff(0, g.strength), 0.0, 1.0) * 255));
  shapes_.stroke(b, edge, under);
}

}  // namespace tr
