/*
 * Turns drawing calls in pixels into textures copied to one SDL renderer, with text blocks,
 * pictures and tap dots coming from caches. Text passes through a request that describes its
 * layout; the same request can be built ahead of time to fill the text cache. Opacity is applied
 * when a texture is copied, so one cached texture serves every stage of a fade.
 */
#include "runtime/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Palette.h"

namespace tr {

Color faded(Color c, double alpha) {
  c.a = static_cast<std::uint8_t>(std::lround(std::clamp(c.a * alpha, 0.0, 255.0)));
  return c;
}

// The text cache is handed the fonts and the glow painter the shapes, so those two members must
// stay declared before their users.
Painter::Painter(SDL_Renderer* renderer, std::string assetsDir)
    : renderer_(renderer),
      shapes_(renderer),
      texts_(renderer, fonts_),
      images_(renderer, std::move(assetsDir)),
      glow_(renderer, shapes_) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::optional<TextRequest> Painter::textRequest(const std::string& text, const SDL_FRect& box, double px, bool bold,
                                                TextAlign align, Color color, double stretch) {
  if (text.empty() || px < 1 || stretch <= 0) return std::nullopt;
  TextRequest req;
  req.text = text;
  req.px = static_cast<int>(std::lround(px));
  req.bold = bold;
  req.align = align;
  // The layout is made in unstretched width and text() widens it again: a box of 300 pixels at
  // stretch 1.5 is laid out in 200 and drawn over 300.
  req.boxW = static_cast<int>(std::lround(box.w / stretch));
  req.boxH = static_cast<int>(std::lround(box.h));
  req.color = color;
  return req;
}

void Painter::text(const std::string& text, const SDL_FRect& box, double px, bool bold, TextAlign align, Color color,
                   double stretch) {
  if (color.a == 0) return;
  auto req = textRequest(text, box, px, bold, align, color, stretch);
  if (!req) return;
  const TextBlock& block = texts_.block(*req);
  for (const TextPiece& p : block.pieces) {
    // The texture keeps its last opacity between draws, so it is set before each copy.
    SDL_SetTextureAlphaMod(p.texture, color.a);
    SDL_FRect dst{box.x + p.x * static_cast<float>(stretch), box.y + p.y, p.w * static_cast<float>(stretch), p.h};
    SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
  }
}

void Painter::tapDot(float cx, float cy, float radius, double alpha) {
  // Rounding the radius to a whole number from 2 to 64 bounds the cache to 63 dots.
  const int k = std::clamp(static_cast<int>(std::lround(radius)), 2, 64);
  auto& slot = tapDots_[k];
  if (!slot) {
    // Shadow, white and core, each laid over the one below.
    const std::pair<double, Color> layers[] = {
        {1.0, palette::kTapShadow}, {0.78, palette::kTapDot}, {0.43, palette::kTapCore}};
    // Each layer's edge is softened over one pixel: with k = 10 the core's radius is 4.3, so a
    // pixel centre 4.3 away is half covered, one 3.8 away fully and one 4.8 away not at all.
    slot = paintedTexture(renderer_, 2 * k, 2 * k, [&](double x, double y) {
      double d = std::hypot(x - k, y - k), r = 0, g = 0, b = 0, a = 0;
      for (const auto& [size, c] : layers) {
        double cover = std::clamp(size * k - d + 0.5, 0.0, 1.0) * c.a / 255.0;
        r = c.r * cover + r * (1 - cover), g = c.g * cover + g * (1 - cover), b = c.b * cover + b * (1 - cover);
        a = cover + a * (1 - cover);
      }
      // Stored unpremultiplied, as the blender expects.
      auto byte = [&](double v) { return static_cast<Uint32>(std::lround(std::clamp(a > 0 ? v / a : 0, 0.0, 255.0))); };
      return argbPixel(byte(r) << 16 | byte(g) << 8 | byte(b), a);
    });
    if (!slot) return;
  }
  SDL_SetTextureAlphaMod(slot.get(), static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  // Whole-pixel placement at the texture's own size keeps the dot from being blurred by
  // resampling.
  SDL_FRect dst{std::round(cx) - k, std::round(cy) - k, 2.0f * k, 2.0f * k};
  SDL_RenderCopyF(renderer_, slot.get(), nullptr, &dst);
}

bool Painter::image(const std::string& file, const SDL_FRect& box, bool flipX, bool flipY, double alpha) {
  SDL_Texture* t = images_.get(file, static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h)));
  if (!t) return false;
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, t, nullptr, &box, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  return true;
}

}  // namespace tr
