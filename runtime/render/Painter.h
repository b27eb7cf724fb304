#pragma once
// What the scene and the advert stand-in draw with: shapes, fitted text, pictures and glows on
// one SDL renderer, with the caches that belong to it.
#include <SDL2/SDL.h>

#include <map>
#include <optional>
#include <string>

#include "runtime/render/Fonts.h"
#include "runtime/render/Glow.h"
#include "runtime/render/Images.h"
#include "runtime/render/Shapes.h"
#include "runtime/render/TextLayout.h"

namespace tr {

// A colour with its opacity multiplied by `alpha`.
Color faded(Color c, double alpha);

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string assetsDir);

  SDL_Renderer* sdl() const { return renderer_; }
  void fill(const SDL_FRect& r, Color c, float corner = 0) { shapes_.fill(r, c, corner); }
  void stroke(const SDL_FRect& r, Color c, float width, float corner = 0) { shapes_.stroke(r, c, width, corner); }
  void disc(float cx, float cy, float radius, Color c) { shapes_.disc(cx, cy, radius, c); }

  // Text wrapped and shrunk to fit `box` (pixels) and centred in it vertically. `px` is the font
  // size in pixels; `stretch` widens the glyphs when the stage is stretched more across than down.
  void text(const std::string& text, const SDL_FRect& box, double px, bool bold, TextAlign align, Color color,
            double stretch = 1);
  // What that text lays out (its colour's opacity aside), or nothing when it draws nothing.
  static std::optional<TextRequest> textRequest(const std::string& text, const SDL_FRect& box, double px, bool bold,
                                                TextAlign align, Color color, double stretch = 1);
  // Draws the picture; false when the file cannot be read.
  bool image(const std::string& file, const SDL_FRect& box, bool flipX, bool flipY, double alpha);
  void glow(const SDL_FRect& bounds, const Glow& g, float spreadX, float spreadY, double alpha) {
    glow_.draw(bounds, g, spreadX, spreadY, alpha);
  }

  // The tap marker's dot: a white disc with an orange core on a soft shadow.
  void tapDot(float cx, float cy, float radius, double alpha);

  void endFrame() { texts_.endFrame(); }
  TextCache& texts() { return texts_; }
  FontLibrary& fonts() { return fonts_; }

 private:
  SDL_Renderer* renderer_;
  Shapes shapes_;
  FontLibrary fonts_;
  TextCache texts_;
  ImageCache images_;
  GlowPainter glow_;
  std::map<int, TexturePtr> tapDots_;  // by radius
};

}  // namespace tr
