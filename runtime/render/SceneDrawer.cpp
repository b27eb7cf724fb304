/*
 * Walks the display tree in two ways: draw() paints it, and survey() collects the texts it may
 * paint later. Both pass a Space from parent to child that maps local units to pixels, and both
 * describe texts through captionOf() and fieldOf(), so surveyed texts get the sizes they are drawn
 * at. Before painting, the topmost node that hides the whole stage is looked up, and drawNode()
 * walks the tree without painting until it comes to that node. Tap markers are painted after a
 * node's children, so they lie on top of them.
 */
#include "runtime/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Legibility.h"
#include "runtime/render/Palette.h"
#include "runtime/render/Pressable.h"

namespace tr {
namespace {

constexpr double kGlowReach = 2;  // stage units the halo reaches beyond the blur

}  // namespace

// A negative scale mirrors the node, so the corners are sorted: tx = 100, sx = -2 and w = 30 span
// 100 to 40 and give x = 40 with width 60.
SDL_FRect SceneDrawer::Space::rect(double w, double h) const {
  double x0 = tx, x1 = tx + sx * w, y0 = ty, y1 = ty + sy * h;
  return {static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
          static_cast<float>(std::abs(x1 - x0)), static_cast<float>(std::abs(y1 - y0))};
}

double SceneDrawer::Space::unit() const { return std::min(std::abs(sx), std::abs(sy)); }

SDL_FRect SceneDrawer::pixels(const Rect& r) const {
  Point a = view_.toPixels({r.x, r.y}), b = view_.toPixels({r.x + r.w, r.y + r.h});
  return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x - a.x),
          static_cast<float>(b.y - a.y)};
}

// The stage's rectangle is computed through view_, which must therefore be declared before stage_.
SceneDrawer::SceneDrawer(Painter& painter, const StageView& view)
    : painter_(painter), view_(view), stage_(pixels({0, 0, kStageWidth, kStageHeight})) {}

// Rectangles that merely touch the stage's edge, or have no area, do not count as seen.
bool SceneDrawer::seen(const SDL_FRect& r) const {
  return r.w > 0 && r.h > 0 && r.x < stage_.x + stage_.w && stage_.x < r.x + r.w && r.y < stage_.y + stage_.h &&
         stage_.y < r.y + r.h;
}

// The last node in drawing order whose opaque, square-cornered fill covers the whole stage.
const Node* SceneDrawer::findCover(const Node& n, const Space& parent, double parentAlpha) const {
  if (!n.visible) return nullptr;
  double alpha = parentAlpha * std::clamp(n.alpha(), 0.0, 1.0);
  Space s = parent.inner(n);
  if (alpha <= 0 || s.sx == 0 || s.sy == 0) return nullptr;
  const Node* found = nullptr;
  // A node with a picture is ruled out because the picture is drawn in place of the fill. A corner
  // radius under half a pixel passes as square.
  if (const Look* look = n.look(); look && alpha >= 1 && n.width > 0 && n.height > 0 && look->image.empty() &&
                                   look->fill && look->fill->a == 255 && look->corner * s.unit() < 0.5) {
    SDL_FRect own = s.rect(n.width, n.height);
    if (own.x <= stage_.x && own.y <= stage_.y && own.x + own.w >= stage_.x + stage_.w &&
        own.y + own.h >= stage_.y + stage_.h)
      found = &n;
  }
  const auto& kids = n.children();
  // Children paint over their parent and later ones over earlier ones, so the search runs
  // backwards and the node itself counts only when no descendant covers the stage.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (const Node* c = findCover(**it, s, alpha)) return c;
  return found;
}

// The cover found is kept as a pointer for the draw() that follows, so the tree must not change
// between the two calls.
bool SceneDrawer::coversStage(const Node& stage) {
  Space base{view_.scaleX, view_.scaleY, view_.offsetX, view_.offsetY};
  cover_ = nullptr;
  const auto& kids = stage.children();
  for (auto it = kids.rbegin(); it != kids.rend() && !cover_; ++it) cover_ = findCover(**it, base, 1);
  return cover_ != nullptr;
}

void SceneDrawer::draw(const Node& stage, const Runtime* rt) {
  rt_ = rt;
  // Reach is worked out for the whole tree at once, before painting, and looked up for each
  // marker.
  if (rt) reached_ = reachedAtCentres(stage, *rt);
  Space base{view_.scaleX, view_.scaleY, view_.offsetX, view_.offsetY};
  if (!cover_) coversStage(stage);
  covered_ = cover_ != nullptr;
  for (const auto& child : stage.children()) drawNode(*child, base, 1);
}

void SceneDrawer::drawNode(const Node& n, const Space& parent, double parentAlpha) {
  if (!n.visible) return;
  double alpha = parentAlpha * std::clamp(n.alpha(), 0.0, 1.0);
  Space s = parent.inner(n);
  if (alpha <= 0 || s.sx == 0 || s.sy == 0) return;  // nothing of it shows
  if (&n == cover_) covered_ = false;                // from here on everything drawn shows

  // The halo is painted before the node's own look, so it lies behind it. Blur is scaled by the
  // view alone: a blur of 10 at view scale 1.5 reaches (10 + 2) * 1.5 = 18 pixels.
  if (const auto& g = n.glow(); g && !covered_) {
    Rect b = n.boundsInStage();
    float reachX = static_cast<float>((g->blurX + kGlowReach) * view_.scaleX);
    float reachY = static_cast<float>((g->blurY + kGlowReach) * view_.scaleY);
    SDL_FRect p = pixels(b);
    if (!b.empty() && seen({p.x - reachX, p.y - reachY, p.w + 2 * reachX, p.h + 2 * reachY}))
      painter_.glow(p, *g, reachX, reachY, alpha);
  }
  SDL_FRect own = s.rect(n.width, n.height);
  // A text field without a size of its own runs from its corner: only the sized are culled.
  bool offStage = own.w > 0 && own.h > 0 && !seen(own);
  if (!covered_ && !offStage) {
    if (n.width > 0 && n.height > 0)
      if (const Look* look = n.look()) drawLook(*look, s, own, alpha);
    if (const auto* text = dynamic_cast<const TextField*>(&n)) drawTextField(*text, s, own, alpha);
  }
  // Children are visited even when this node is covered or off the stage: the cover may be among
  // them, and they may lie outside its rectangle.
  for (const auto& child : n.children()) drawNode(*child, s, alpha);

  // A thing to tap shows it, even when it is an invisible hit area over a picture; a covered one
  // (a disabled arrow, what lies under a panel) cannot be tapped now.
  if (!covered_ && isPressable(n) && (!rt_ || reached_.count(&n))) {
    Rect b = n.boundsInStage(), own = n.ownRectInStage();
    const Look* look = n.look();
    // The corner radius applies only when the bounds match the node's own rectangle to within half
    // a stage unit; wider bounds, such as those stretched by children, are treated as square.
    bool ownShape = look && std::abs(b.w - own.w) < 0.5 && std::abs(b.h - own.h) < 0.5;
    if (!b.empty() && seen(pixels(b)))
      drawTapMarker(pixels(b), ownShape ? static_cast<float>(look->corner * s.unit()) : 0, alpha);
  }
}

std::optional<SceneDrawer::TextCall> SceneDrawer::captionOf(const Look& look, const Space& s, const SDL_FRect& own) {
  if (look.caption.empty()) return std::nullopt;
  float unit = static_cast<float>(s.unit());
  // The padding shrinks to an eighth of a small side: at one pixel per unit, a clip 200 wide and
  // 24 high gets min(5, 25, 3) = 3, leaving a box 18 high.
  double pad = std::min({kCaptionPadding, own.w / unit / 8.0, own.h / unit / 8.0}) * unit;
  SDL_FRect box{own.x + static_cast<float>(pad), own.y + static_cast<float>(pad), own.w - 2 * static_cast<float>(pad),
                own.h - 2 * static_cast<float>(pad)};
  // The font follows the vertical scale and the stretch makes up the rest: size 20 at sx = 3 and
  // sy = 2 gives 40 pixels and a stretch of 1.5. Callers turn away zero scales beforehand, so the
  // division holds.
  return TextCall{&look.caption,
                  box,
                  look.captionSize * std::abs(s.sy),
                  false,
                  TextAlign::Center,
                  legibleOn(look.captionColor, look.fill),
                  std::abs(s.sx / s.sy)};
}

// The result points at the caller's string, which must outlive it. Unlike a caption, a field uses
// its whole rectangle without padding.
SceneDrawer::TextCall SceneDrawer::fieldOf(const std::string& text, const TextStyle& style, const Space& s,
                                           const SDL_FRect& own) {
  return {&text, own, style.size * std::abs(s.sy), style.bold, style.align, style.color, std::abs(s.sx / s.sy)};
}

void SceneDrawer::drawLook(const Look& look, const Space& s, const SDL_FRect& own, double alpha) {
  float unit = static_cast<float>(s.unit());
  float corner = static_cast<float>(look.corner) * unit;
  // The rectangle has lost the sign of the scale, so mirroring is passed as flips. If the picture
  // cannot be drawn, the fill and caption stand in for it.
  bool pictured = !look.image.empty() && painter_.image(look.image, own, s.sx < 0, s.sy < 0, alpha);
  if (!pictured && look.fill) painter_.fill(own, faded(*look.fill, alpha), corner);
  // The outline never gets thinner than one pixel, however far the node is scaled down.
  if (look.outline)
    painter_.stroke(own, faded(*look.outline, alpha), std::max(1.0f, static_cast<float>(look.outlineWidth) * unit),
                    corner);
  if (pictured) return;
  if (auto c = captionOf(look, s, own))
    painter_.text(*c->text, c->box, c->px, c->bold, c->align, faded(c->color, alpha), c->stretch);
}

void SceneDrawer::drawTextField(const TextField& t, const Space& s, const SDL_FRect& own, double alpha) {
  TextCall c = fieldOf(t.text, t.style, s, own);
  painter_.text(*c.text, c.box, c.px, c.bold, c.align, faded(c.color, alpha), c.stretch);
}

// ---- texts ahead of their first frame ----------------------------------------------------------

void SceneDrawer::add(const TextCall& c, std::vector<TextRequest>& out) {
  if (auto req = Painter::textRequest(*c.text, c.box, c.px, c.bold, c.align, c.color, c.stretch))
    out.push_back(std::move(*req));
}

// The entries returned point into `memo`, whose map keeps its elements in place while others are
// added; they hold as long as the memo keeps them. The symbol lookup is borrowed for this call
// alone and cleared at the end.
void SceneDrawer::survey(const Node& stage, const std::function<const Symbol*(const std::string&)>& symbols,
                         TextSurvey& memo, std::vector<TextSurvey::Entry*>& entries, std::vector<TextRequest>& loose) {
  symbols_ = &symbols;
  memo_ = &memo;
  Space base{view_.scaleX, view_.scaleY, view_.offsetX, view_.offsetY};
  for (const auto& child : stage.children()) surveyNode(*child, base, entries, loose);
  symbols_ = nullptr;
  memo_ = nullptr;
}

// Hidden and transparent nodes count too: they are what a view change shows next.
void SceneDrawer::surveyNode(const Node& n, const Space& parent, std::vector<TextSurvey::Entry*>& entries,
                             std::vector<TextRequest>& loose) {
  Space s = parent.inner(n);
  // A zero scale shows nothing and would divide by zero in the stretch.
  if (s.sx == 0 || s.sy == 0) return;
  SDL_FRect own = s.rect(n.width, n.height);
  if (const auto* text = dynamic_cast<const TextField*>(&n)) add(fieldOf(text->text, text->style, s, own), loose);
  // Clips with the same symbol, scale and size share an entry, so one pointer can be listed more
  // than once.
  if (const Clip* clip = n.asClip(); clip && clip->symbol())
    entries.push_back(&surveySymbol(*clip->symbol(), s, n.width, n.height));
  // Children made by code are not in the scene data: the level in the shell's holder.
  for (const auto& child : n.children()) surveyNode(*child, s, entries, loose);
}

TextSurvey::Entry& SceneDrawer::surveySymbol(const Symbol& symbol, const Space& s, double w, double h) {
  // The offset is left out of the key because a text request takes only the size of its box, so a
  // symbol moved about keeps its entry.
  TextSurvey::Key key{&symbol, s.sx, s.sy, w, h};
  if (auto it = memo_->bySymbol.find(key); it != memo_->bySymbol.end()) return it->second;
  std::vector<TextRequest> out;
  SDL_FRect own = s.rect(w, h);
  if (w > 0 && h > 0)
    for (const FrameDef& f : symbol.frames)
      if (f.look.image.empty())
        if (auto c = captionOf(f.look, s, own)) add(*c, out);
  for (const Placement& p : symbol.placements) {
    Space inner = s.inner(p.x, p.y, p.scaleX, p.scaleY);
    if (inner.sx == 0 || inner.sy == 0) continue;
    if (p.kind == PlacementKind::Text) {
      // A text placed without a size gets a zero box, just as a text field without one does when
      // drawn.
      add(fieldOf(p.text, p.style, inner, inner.rect(p.width.value_or(0), p.height.value_or(0))), out);
      continue;
    }
    const Symbol* child = (*symbols_)(p.symbol);
    if (!child) continue;
    // A placement without a size of its own takes the symbol's.
    const auto& placed =
        surveySymbol(*child, inner, p.width.value_or(child->width), p.height.value_or(child->height)).texts;
    // The nested texts are copied in, so an entry answers for all that its symbol places, at any
    // depth.
    out.insert(out.end(), placed.begin(), placed.end());
  }
  return memo_->bySymbol.emplace(key, TextSurvey::Entry{std::move(out)}).first->second;
}

void SceneDrawer::drawTapMarker(const SDL_FRect& b, float corner, double alpha) {
  // Marker sizes are in stage units and ignore the node's own scale, so dots look alike on large
  // and small things.
  float u = static_cast<float>(std::min(view_.scaleX, view_.scaleY));
  // At u = 1.5 the dot needs a thing of at least 42 by 42 pixels.
  if (b.w < 28 * u || b.h < 28 * u) {
    // Too small for the dot: a light rim says it instead.
    painter_.stroke({b.x + u, b.y + u, b.w - 2 * u, b.h - 2 * u}, faded(palette::kTapBorder, alpha), 2 * u);
    return;
  }
  // A small dot tucked into the top-right corner, clear of a centred caption, and inside the
  // curve of a rounded one (the curve lies 0.29 of its radius in from the corner).
  float in = 9 * u + 0.29f * corner;
  // With u = 1.5 and a corner of 20 pixels the centre lies 13.5 + 5.8 = 19.3 pixels in from both
  // edges. On a square corner, 9u less the radius of 7u leaves a gap of 2u.
  painter_.tapDot(b.x + b.w - in, b.y + in, 7 * u, alpha);
}

}  // namespace tr
