#include "runtime/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Legibility.h"
#include "runtime/render/Palette.h"
#include "runtime/render/Pressable.h"

namespace tr {
namespace {

constexpr double kGlowReach = 2;       // stage units the halo reaches beyond the blur

}  // namespace

SDL_FRect SceneDrawer::Space::rect(double w, double h) const {
  double x0 = tx, x1 = tx + sx * w, y0 = ty, y1 = ty + sy * h;
  return {static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
          static_cast<float>(std::abs(x1 - x0)), static_cast<float>(std::abs(y1 - y0))};
}

double SceneDrawer::Space::unit() const { return std::min(std::abs(sx), std::abs(sy)); }

SDL_FRect SceneDrawer::pixels(const Rect& r) const {
  Point a = view_.toPixels({r.x, r.y}), b = view_.toPixels({r.x + r.w, r.y + r.h});
  return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)};
}

void SceneDrawer::draw(const Node& stage, const Runtime* rt) {
  rt_ = rt;
  Space base{view_.scaleX, view_.scaleY, view_.offsetX, view_.offsetY};
  for (const auto& child : stage.children()) drawNode(*child, base, 1);
}

void SceneDrawer::drawNode(const Node& n, const Space& parent, double parentAlpha) {
  if (!n.visible) return;
  double alpha = parentAlpha * std::clamp(n.alpha(), 0.0, 1.0);
  Space s = parent.inner(n);
  if (alpha <= 0 || s.sx == 0 || s.sy == 0) return;  // nothing of it shows

  if (const auto& g = n.glow()) {
    Rect b = n.boundsInStage();
    if (!b.empty())
      painter_.glow(pixels(b), *g, static_cast<float>((g->blurX + kGlowReach) * view_.scaleX),
                    static_cast<float>((g->blurY + kGlowReach) * view_.scaleY), alpha);
  }
  SDL_FRect own = s.rect(n.width, n.height);
  if (n.width > 0 && n.height > 0)
    if (const Look* look = n.look()) drawLook(*look, s, own, alpha);
  if (const auto* text = dynamic_cast<const TextField*>(&n)) drawTextField(*text, s, own, alpha);
  for (const auto& child : n.children()) drawNode(*child, s, alpha);

  // A thing to tap shows it, even when it is an invisible hit area over a picture; a covered one
  // (a disabled arrow, what lies under a panel) cannot be tapped now.
  if (isPressable(n) && (!rt_ || reachedAtCentre(n, *rt_))) {
    Rect b = n.boundsInStage(), own = n.ownRectInStage();
    const Look* look = n.look();
    bool ownShape = look && std::abs(b.w - own.w) < 0.5 && std::abs(b.h - own.h) < 0.5;
    if (!b.empty()) drawTapMarker(pixels(b), ownShape ? static_cast<float>(look->corner * s.unit()) : 0, alpha);
  }
}

void SceneDrawer::drawLook(const Look& look, const Space& s, const SDL_FRect& own, double alpha) {
  float unit = static_cast<float>(s.unit());
  float corner = static_cast<float>(look.corner) * unit;
  bool pictured = !look.image.empty() && painter_.image(look.image, own, s.sx < 0, s.sy < 0, alpha);
  if (!pictured && look.fill) painter_.fill(own, faded(*look.fill, alpha), corner);
  if (look.outline)
    painter_.stroke(own, faded(*look.outline, alpha), std::max(1.0f, static_cast<float>(look.outlineWidth) * unit),
                    corner);
  if (pictured || look.caption.empty()) return;
  double pad = std::min({kCaptionPadding, own.w / unit / 8.0, own.h / unit / 8.0}) * unit;
  SDL_FRect box{own.x + static_cast<float>(pad), own.y + static_cast<float>(pad), own.w - 2 * static_cast<float>(pad),
                own.h - 2 * static_cast<float>(pad)};
  painter_.text(look.caption, box, look.captionSize * std::abs(s.sy), false, TextAlign::Center,
                faded(legibleOn(look.captionColor, look.fill), alpha), std::abs(s.sx / s.sy));
}

void SceneDrawer::drawTextField(const TextField& t, const Space& s, const SDL_FRect& own, double alpha) {
  if (t.text.empty()) return;
  painter_.text(t.text, own, t.style.size * std::abs(s.sy), t.style.bold, t.style.align, faded(t.style.color, alpha),
                std::abs(s.sx / s.sy));
}

void SceneDrawer::drawTapMarker(const SDL_FRect& b, float corner, double alpha) {
  float u = static_cast<float>(std::min(view_.scaleX, view_.scaleY));
  if (b.w < 28 * u || b.h < 28 * u) {
    // Too small for the dot: a light rim says it instead.
    painter_.stroke({b.x + u, b.y + u, b.w - 2 * u, b.h - 2 * u}, faded(palette::kTapBorder, alpha), 2 * u);
    return;
  }
  // A small dot tucked into the top-right corner, clear of a centred caption, and inside the
  // curve of a rounded one (the curve lies 0.29 of its radius in from the corner).
  float in = 9 * u + 0.29f * corner;
  painter_.tapDot(b.x + b.w - in, b.y + in, 7 * u, alpha);
}

}  // namespace tr
