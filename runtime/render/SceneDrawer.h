#pragma once
// Draws the display tree: depth order, nested position and scale, multiplied alpha, hidden
// subtrees skipped; each clip's look for its current frame, text fields, glows, and a tap marker
// on everything the player can press.
#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/render/Painter.h"
#include "runtime/sdl/StageView.h"

namespace tr {

class Runtime;

// The texts a shown tree may come to draw, gathered ahead of their first frame. What a symbol
// placed at a scale can show is worked out once.
struct TextSurvey {
  using Key = std::tuple<const Symbol*, double, double, double, double>;  // symbol, scale, size
  struct Entry {
    std::vector<TextRequest> texts;
    std::uint64_t readyAt = ~std::uint64_t{0};  // the text cache's generation when all were laid out
  };
  std::map<Key, Entry> bySymbol;
};

class SceneDrawer {
 public:
  SceneDrawer(Painter& painter, const StageView& view);
  // Draws the tree; what cannot be seen is left out: nodes wholly off the stage, and everything
  // under the topmost opaque view that covers the whole stage. With the runtime, tap markers go
  // only on what a finger reaches now.
  void draw(const Node& stage, const Runtime* rt = nullptr);
  // Whether an opaque view covers the whole stage, so nothing under it needs filling.
  bool coversStage(const Node& stage);
  // Every text the tree can show as it stands: each clip's captions on all of its frames, and
  // those of everything its timeline places, at the sizes they would be drawn.
  // `entries`: what the clips of the tree can show; `loose`: the text fields' texts as they stand.
  void survey(const Node& stage, const std::function<const Symbol*(const std::string&)>& symbols, TextSurvey& memo,
              std::vector<TextSurvey::Entry*>& entries, std::vector<TextRequest>& loose);

 private:
  // Stage-to-pixel mapping of a node's local space (scale and offset per axis).
  struct Space {
    double sx, sy, tx, ty;
    Space inner(const Node& n) const { return inner(n.x, n.y, n.scaleX, n.scaleY); }
    Space inner(double x, double y, double scaleX, double scaleY) const {
      return {sx * scaleX, sy * scaleY, tx + sx * x, ty + sy * y};
    }
    SDL_FRect rect(double w, double h) const;
    double unit() const;  // pixels per local unit, the smaller axis
  };
  // A text as drawn: where, how large, in which colour (before fading).
  struct TextCall {
    const std::string* text;
    SDL_FRect box;
    double px;
    bool bold;
    TextAlign align;
    Color color;
    double stretch;
  };
  static std::optional<TextCall> captionOf(const Look& look, const Space& s, const SDL_FRect& own);
  static TextCall fieldOf(const std::string& text, const TextStyle& style, const Space& s, const SDL_FRect& own);
  static void add(const TextCall& call, std::vector<TextRequest>& out);
  void surveyNode(const Node& n, const Space& parent, std::vector<TextSurvey::Entry*>& entries,
                  std::vector<TextRequest>& loose);
  TextSurvey::Entry& surveySymbol(const Symbol& symbol, const Space& s, double w, double h);
  void drawNode(const Node& n, const Space& parent, double alpha);
  const Node* findCover(const Node& n, const Space& parent, double alpha) const;
  bool seen(const SDL_FRect& r) const;  // some of it lies on the stage
  void drawLook(const Look& look, const Space& s, const SDL_FRect& own, double alpha);
  void drawTextField(const TextField& t, const Space& s, const SDL_FRect& own, double alpha);
  // `corner`: the radius in pixels when the bounds are the node's own rounded rectangle.
  void drawTapMarker(const SDL_FRect& bounds, float corner, double alpha);
  SDL_FRect pixels(const Rect& stage) const;

  Painter& painter_;
  StageView view_;
  SDL_FRect stage_;  // the stage in pixels
  const Runtime* rt_ = nullptr;
  std::unordered_set<const Node*> reached_;  // the things to tap that a finger reaches now
  const Node* cover_ = nullptr;              // the topmost node covering the stage, when known
  bool covered_ = false;                     // drawing is held back until the cover is reached
  // While surveying.
  const std::function<const Symbol*(const std::string&)>* symbols_ = nullptr;
  TextSurvey* memo_ = nullptr;
};

}  // namespace tr
