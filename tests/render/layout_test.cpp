// What a new player must be able to read and press in every room and on every page: captions big
// enough and inside their shapes, nothing drawn over them, text that stands out from what lies
// behind it, nothing under the advert banner, and every pressable thing reached by a
// finger at its centre. Every level with a registered class and a scene symbol is checked, and
// the shell, so a new level is checked by being built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/ClassRegistry.h"
#include "runtime/render/Fonts.h"
#include "runtime/render/Legibility.h"
#include "runtime/render/Palette.h"
#include "runtime/render/Pressable.h"
#include "runtime/render/TextLayout.h"
#include "runtime/sdl/StageView.h"
#include "tests/support/PlayedGame.h"
#include "tests/support/ViewPieces.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ViewPiece;

constexpr double kMinCaptionPx = 14;
constexpr double kMinContrast = 4.5;
const tr::Rect kBanner{480, 670, 320, 50};  // the advert strip: 320 x 50 points at the bottom centre
const tr::Rect kStage{0, 0, tr::kStageWidth, tr::kStageHeight};
const tr::Rect kBarPlace{205, 567, 670, 100};  // the bar with its page arrows, the same in every level
constexpr const char* kShell = "Mainclass";

const tr::SymbolLibrary& shippedScenes() {
  static const std::unique_ptr<tr::SymbolLibrary> library = [] {
    auto lib = std::make_unique<tr::SymbolLibrary>();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(TR_TESTS_DIR) / ".." / "assets" / "scenes"))
      if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) lib->loadFile(f.string());
    lib->validate();
    return lib;
  }();
  return *library;
}

// The shell and every level that is built: a class registered under its name and its symbol.
std::vector<std::string> checkedScenes() {
  std::vector<std::string> names = {kShell};
  for (int n = 1; n <= 12; ++n) {
    std::string name = "level" + std::to_string(n);
    if (tr::ClassRegistry::global().find(name) && shippedScenes().find(name)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> checkedLevels() {
  auto names = checkedScenes();
  names.erase(names.begin());  // the shell
  return names;
}

bool overlap(const tr::Rect& a, const tr::Rect& b) {
  double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 1 && h > 1;  // more than touching
}

bool opaque(const std::optional<tr::Color>& c) { return c && c->a >= 250; }

tr::Color over(tr::Color top, tr::Color below) {
  double a = top.a / 255.0;
  auto mix = [&](int t, int b) { return static_cast<std::uint8_t>(std::lround(t * a + b * (1 - a))); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// A caption or a text field's text as the window lays it out, on the stage.
struct Caption {
  std::string text;
  tr::Color color;
  std::optional<tr::Color> fill;  // the face it is written on
  double px = 0;                  // asked for, after every scale
  int fittedPx = 0;               // drawn at, once shrunk to fit
  bool spills = false;
  tr::Rect box, ink;  // the box it is laid out in; what its letters cover
};

bool showsSomething(const ViewPiece& p);

bool onStage(const ViewPiece& p) { return overlap(p.rect, kStage); }

// Things parked off the stage (panels, items not yet taken) lie over each other there: a piece
// off the stage is judged only with what is parked with it, the pieces of the same parked thing.
bool sameParking(const std::vector<ViewPiece>& pieces, int i, int j) {
  auto parked = [&](int k) {
    int top = -1;
    for (; k > 0; k = pieces[static_cast<std::size_t>(k)].parent) {
      const ViewPiece& p = pieces[static_cast<std::size_t>(k)];
      // A holder of no size is where its origin is.
      bool off = p.rect.empty() ? !kStage.contains({p.rect.x, p.rect.y}) : !onStage(p);
      if (off) top = k;
    }
    return top;
  };
  int a = parked(i);
  return a < 0 || j == a || testsupport::holds(pieces, a, j);
}

// A dimmer as large as the stage, under a modal layer: what is drawn after it lies over the view,
// not in it.
bool isBackdrop(const ViewPiece& p) { return p.rect.w >= kStage.w * 0.95 && p.rect.h >= kStage.h * 0.95; }

// Whether a modal layer's backdrop lies between piece `i` and piece `j` drawn after it.
bool modalBetween(const std::vector<ViewPiece>& pieces, std::size_t i, std::size_t j) {
  for (std::size_t k = i + 1; k <= j; ++k)
    if (isBackdrop(pieces[k]) && showsSomething(pieces[k])) return true;
  return false;
}

// Draws a piece on some frame: a look with a fill, an outline, a caption or text.
bool showsSomething(const ViewPiece& p) {
  if (p.rect.w <= 0 || p.rect.h <= 0) return false;
  if (p.isText()) return !p.placement->text.empty();
  for (int f = p.firstFrame; f <= p.lastFrame; ++f) {
    const tr::Look& l = p.look(f);
    if ((l.fill && l.fill->a >= 128) || l.outline || !l.caption.empty() || !l.image.empty()) return true;
  }
  return false;
}

// Whether a piece hides part of `ink` whatever frame it shows: its face, caption or text over it,
// or an outline only across it. A piece that covers only in some states (a cupboard door, shut
// over what it holds) comes and goes with the state.
bool coversOnEveryFrame(const ViewPiece& q, const tr::Rect& ink) {
  if (!overlap(q.rect, ink) || !showsSomething(q)) return false;
  if (q.isText()) return true;
  bool inside = ink.x >= q.rect.x && ink.y >= q.rect.y && ink.x + ink.w <= q.rect.x + q.rect.w &&
                ink.y + ink.h <= q.rect.y + q.rect.h;
  for (int f = q.firstFrame; f <= q.lastFrame; ++f) {
    const tr::Look& l = q.look(f);
    bool face = (l.fill && l.fill->a >= 128) || !l.caption.empty() || !l.image.empty();
    if (!face && !(l.outline && !inside)) return false;
  }
  return true;
}

// A wordless shape in the colour of what holds it: the edge of a window that a list scrolls
// through, hiding what has scrolled out of view.
bool isMask(const std::vector<ViewPiece>& pieces, int j) {
  const ViewPiece& q = pieces[static_cast<std::size_t>(j)];
  if (q.isText() || q.parent < 0) return false;
  const ViewPiece& holder = pieces[static_cast<std::size_t>(q.parent)];
  if (holder.isText()) return false;
  for (int f = q.firstFrame; f <= q.lastFrame; ++f) {
    const tr::Look& l = q.look(f);
    if (!l.caption.empty() || !l.fill) return false;
    bool sameColour = false;
    for (int g = holder.firstFrame; g <= holder.lastFrame; ++g) sameColour |= holder.look(g).fill == l.fill;
    if (!sameColour) return false;
  }
  return true;
}

bool inside(const tr::Rect& a, const tr::Rect& b) {
  return a.x >= b.x - 0.5 && a.y >= b.y - 0.5 && a.x + a.w <= b.x + b.w + 0.5 && a.y + a.h <= b.y + b.h + 0.5;
}

// A clip of the level that holds a child of that name: the bar holds its slot `pos1`.
int levelChildHolding(const std::vector<ViewPiece>& pieces, const std::string& name) {
  for (const ViewPiece& p : pieces)
    if (p.parent > 0 && pieces[static_cast<std::size_t>(p.parent)].parent == 0 && p.placement->name == name)
      return p.parent;
  return -1;
}

// An item panel: a clip of the level parked off the stage until it is opened, holding its close
// button (`close1`, `close_mc`, `closeMc5`, ...).
bool isItemPanel(const std::vector<ViewPiece>& pieces, std::size_t i) {
  const ViewPiece& p = pieces[i];
  bool parked = p.rect.empty() ? !kStage.contains({p.rect.x, p.rect.y}) : !onStage(p);
  if (p.parent != 0 || p.isText() || !parked) return false;
  for (std::size_t k = i + 1; k < pieces.size(); ++k)
    if (pieces[k].parent == static_cast<int>(i) && pieces[k].placement->name.starts_with("close")) return true;
  return false;
}

// How the options panel dims the game: the fill of the shell's `stopPanel`.
std::optional<tr::Color> optionsDim() {
  for (const tr::Placement& pl : shippedScenes().find(kShell)->placements)
    if (pl.name == "stopPanel") return shippedScenes().find(pl.symbol)->frames[0].look.fill;
  return std::nullopt;
}

class SceneLayout : public ::testing::TestWithParam<std::string> {
 protected:
  struct View {
    std::string name;
    std::vector<ViewPiece> pieces;
  };

  static void SetUpTestSuite() {
    renderer_ = SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    fonts_ = std::make_unique<tr::FontLibrary>();
    texts_ = std::make_unique<tr::TextCache>(renderer_, *fonts_);
  }
  static void TearDownTestSuite() {
    texts_.reset();
    fonts_.reset();
  }

  const tr::Symbol& root() const { return *shippedScenes().find(GetParam()); }

  std::vector<View> views() const {
    std::vector<View> out;
    for (int f = 1; f <= root().totalFrames(); ++f) {
      std::string label = root().labelAt(f);
      out.push_back({(label.empty() ? "frame " : label + " (frame ") + std::to_string(f) + (label.empty() ? "" : ")"),
                     testsupport::viewPieces(shippedScenes(), root(), f)});
    }
    return out;
  }

  static std::string where(const View& v, const ViewPiece& p, int frame, const std::string& text) {
    std::ostringstream s;
    s << v.name << ": " << p.path;
    if (!p.isText()) s << " frame " << frame << " (" << p.symbol->name << ")";
    if (!text.empty()) s << " \"" << text << "\"";
    return s.str();
  }

  // The piece's caption on that frame, laid out; none when it shows no text there.
  static std::optional<Caption> caption(const ViewPiece& p, int frame) {
    Caption c;
    double unit = std::min(std::abs(p.sx), std::abs(p.sy)), stretch = std::abs(p.sx / p.sy);
    bool bold = false;
    tr::TextAlign align = tr::TextAlign::Center;
    if (p.isText()) {
      const tr::Placement& t = *p.placement;
      c.text = t.text, c.color = t.style.color, c.px = t.style.size * std::abs(p.sy);
      bold = t.style.bold, align = t.style.align;
      c.box = p.rect;
    } else {
      const tr::Look& l = p.look(frame);
      if (!l.image.empty()) return std::nullopt;
      c.text = l.caption, c.fill = l.fill, c.color = tr::legibleOn(l.captionColor, l.fill);
      c.px = l.captionSize * std::abs(p.sy);
      double pad = std::min({tr::kCaptionPadding, p.rect.w / unit / 8.0, p.rect.h / unit / 8.0}) * unit;
      c.box = {p.rect.x + pad, p.rect.y + pad, p.rect.w - 2 * pad, p.rect.h - 2 * pad};
    }
    if (c.text.empty() || c.color.a == 0 || std::lround(c.px) < 1 || c.box.w <= 0 || c.box.h <= 0) return std::nullopt;
    tr::TextRequest req;
    req.text = c.text, req.px = static_cast<int>(std::lround(c.px)), req.bold = bold, req.align = align;
    req.boxW = static_cast<int>(std::lround(c.box.w / stretch)), req.boxH = static_cast<int>(std::lround(c.box.h));
    const tr::TextBlock& block = texts_->block(req);
    c.fittedPx = block.px;
    c.spills = block.width > req.boxW + 0.5 || block.height > req.boxH + 0.5;
    double w = block.width * stretch, h = block.height;
    double x = align == tr::TextAlign::Left ? 0 : align == tr::TextAlign::Right ? c.box.w - w : (c.box.w - w) / 2;
    c.ink = {c.box.x + x, c.box.y + (c.box.h - h) / 2, w, h};
    return c;
  }

  // Runs `check` on every caption that can show in every view.
  template <class Check>
  std::vector<std::string> eachCaption(Check check) const {
    std::vector<std::string> faults;
    for (const View& v : views())
      for (std::size_t i = 1; i < v.pieces.size(); ++i) {
        // Also what is parked off the stage (an item before it is taken): its place in the bar is
        // its own size, and what it holds moves with it.
        const ViewPiece& p = v.pieces[i];
        int first = p.isText() ? 1 : p.firstFrame, last = p.isText() ? 1 : p.lastFrame;
        for (int f = first; f <= last; ++f)
          if (auto c = caption(p, f)) check(v, static_cast<int>(i), f, *c, faults);
      }
    return faults;
  }

  // One line a fault, a fault seen in several views once with the first of them.
 public:
  static std::string report(const std::vector<std::string>& faults) {
    std::vector<std::pair<std::string, int>> lines;  // the fault from its first view, the other views
    std::map<std::string, std::size_t> seen;
    for (const std::string& f : faults) {
      std::size_t cut = f.find(": ");
      std::string what = f.substr(cut);
      if (auto it = seen.find(what); it != seen.end()) {
        ++lines[it->second].second;
      } else {
        seen[what] = lines.size();
        lines.emplace_back(f, 0);
      }
    }
    std::ostringstream s;
    std::size_t shown = std::min<std::size_t>(lines.size(), 5000);
    for (std::size_t i = 0; i < shown; ++i) {
      s << "\n  " << lines[i].first;
      if (lines[i].second > 0) s << " (and in " << lines[i].second << " more views)";
    }
    if (lines.size() > shown) s << "\n  ... and " << lines.size() - shown << " more";
    return s.str();
  }

 protected:
  static SDL_Renderer* renderer_;
  static std::unique_ptr<tr::FontLibrary> fonts_;
  static std::unique_ptr<tr::TextCache> texts_;
};

SDL_Renderer* SceneLayout::renderer_ = nullptr;
std::unique_ptr<tr::FontLibrary> SceneLayout::fonts_;
std::unique_ptr<tr::TextCache> SceneLayout::texts_;

TEST_P(SceneLayout, CaptionsAreAtLeast14PxAndInsideTheirShapes) {
  auto faults = eachCaption([](const View& v, int i, int f, const Caption& c, std::vector<std::string>& out) {
    const ViewPiece& p = v.pieces[static_cast<std::size_t>(i)];
    std::ostringstream s;
    if (std::lround(c.px) < kMinCaptionPx)
      s << "is " << std::lround(c.px) << " px on the stage (scaled by " << std::abs(p.sy) << ")";
    else if (c.fittedPx < kMinCaptionPx)
      s << "shrinks to " << c.fittedPx << " px to fit its shape";
    else if (c.spills)
      s << "spills out of its shape";
    else
      return;
    out.push_back(where(v, p, f, c.text) + ": " + s.str());
  });
  EXPECT_TRUE(faults.empty()) << faults.size() << " captions too small or spilling:" << report(faults);
}

TEST_P(SceneLayout, NoShapeOfTheViewLiesOverACaption) {
  auto faults = eachCaption([](const View& v, int i, int f, const Caption& c, std::vector<std::string>& out) {
    for (std::size_t j = static_cast<std::size_t>(i) + 1; j < v.pieces.size(); ++j) {
      const ViewPiece& q = v.pieces[j];
      if (modalBetween(v.pieces, static_cast<std::size_t>(i), j)) return;
      if (!sameParking(v.pieces, i, static_cast<int>(j))) continue;
      bool there = testsupport::together(v.pieces, i, f, static_cast<int>(j)) &&
                   testsupport::always(v.pieces, i, static_cast<int>(j));
      if (there && coversOnEveryFrame(q, c.ink) && !isMask(v.pieces, static_cast<int>(j))) {
        out.push_back(where(v, v.pieces[static_cast<std::size_t>(i)], f, c.text) + ": covered by " + q.path + " (" +
                      (q.isText() ? "text" : q.symbol->name) + ")");
        return;
      }
    }
  });
  EXPECT_TRUE(faults.empty()) << faults.size() << " captions under other shapes:" << report(faults);
}

TEST_P(SceneLayout, CaptionsStandOutFromWhatLiesBehindThem) {
  auto faults = eachCaption([](const View& v, int i, int f, const Caption& c, std::vector<std::string>& out) {
    // What lies behind: the face it is written on when that is solid, else the last solid shape
    // drawn before it under the middle of its text, on any frame that can be there with it.
    std::vector<tr::Color> behind;
    std::string on = "its own face";
    if (opaque(c.fill)) {
      behind.push_back(*c.fill);
    } else {
      tr::Point mid = c.ink.centre();
      for (int j = i - 1; j >= 0 && behind.empty(); --j) {
        const ViewPiece& q = v.pieces[static_cast<std::size_t>(j)];
        if (q.isText() || !q.rect.contains(mid) || !testsupport::together(v.pieces, i, f, j)) continue;
        if (!sameParking(v.pieces, i, j)) continue;
        auto [from, to] = testsupport::framesHolding(v.pieces, j, i);
        for (int g = std::max(from, q.firstFrame); g <= std::min(to, q.lastFrame); ++g)
          if (opaque(q.look(g).fill) && q.look(g).image.empty()) behind.push_back(*q.look(g).fill), on = q.path;
      }
      if (behind.empty()) behind.push_back(tr::palette::kStage), on = "the stage";
      if (c.fill && c.fill->a > 0)
        for (auto& b : behind) b = over(*c.fill, b);
    }
    double worst = 21;
    for (const auto& b : behind) worst = std::min(worst, tr::contrastRatio(over(c.color, b), b));
    if (worst < kMinContrast) {
      std::ostringstream s;
      s.precision(2);
      s << std::fixed << "contrast " << worst << " : 1 on " << on;
      out.push_back(where(v, v.pieces[static_cast<std::size_t>(i)], f, c.text) + ": " + s.str());
    }
  });
  EXPECT_TRUE(faults.empty()) << faults.size() << " captions hard to read:" << report(faults);
}

TEST_P(SceneLayout, NothingLiesUnderTheAdvertBanner) {
  std::vector<std::string> faults;
  for (const View& v : views())
    for (std::size_t i = 1; i < v.pieces.size(); ++i) {
      const ViewPiece& p = v.pieces[i];
      if (showsSomething(p) && !isBackdrop(p) && overlap(p.rect, kBanner))
        faults.push_back(where(v, p, p.firstFrame, "") + ": reaches y " + std::to_string(int(p.rect.y + p.rect.h)));
    }
  EXPECT_TRUE(faults.empty()) << faults.size() << " shapes under the banner:" << report(faults);
}

// An open item panel dims the room as the options panel does. Its first child is its dimmer: as
// large as the stage, a picture only (hitThrough), its shapes in the options panel's colour with
// no words. Opened (its dimmer on the stage), the dimmer covers everything of the view but the bar
// and its page arrows: those it spares, or they lie over it, so they stay bright and usable; and
// the panel lies on the stage, centred, clear of the bar.
class LevelLayout : public SceneLayout {
 protected:
  struct PanelFaults {
    int panels = 0;
    std::vector<std::string> room;  // the dimmer, the view under it, the panel's place
    std::vector<std::string> bar;   // the bar and its arrows dimmed
  };
  PanelFaults itemPanels() const;
};

LevelLayout::PanelFaults LevelLayout::itemPanels() const {
  PanelFaults out;
  const auto dim = optionsDim();
  if (!dim) return {0, {"the shell has no stopPanel"}, {}};
  std::vector<std::string>& faults = out.room;
  int& panels = out.panels;
  for (const View& v : views()) {
    const std::vector<ViewPiece>& pieces = v.pieces;
    auto held = [&](std::size_t a, std::size_t b) {
      return testsupport::holds(pieces, static_cast<int>(a), static_cast<int>(b));
    };
    int bar = levelChildHolding(pieces, "pos1");
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      if (!isItemPanel(pieces, i)) continue;
      ++panels;
      const ViewPiece& panel = pieces[i];
      std::size_t d = i + 1;  // its first child in drawing order
      while (d < pieces.size() && pieces[d].parent != static_cast<int>(i)) ++d;
      // The dimmer's shapes, moved to where they lie once the panel is open.
      std::vector<std::pair<std::size_t, tr::Rect>> shades;
      bool wordless = true;
      tr::Point open = d < pieces.size() ? tr::Point{pieces[d].rect.x, pieces[d].rect.y} : tr::Point{};
      for (std::size_t k = d; k < pieces.size() && (k == d || held(d, k)); ++k) {
        const ViewPiece& q = pieces[k];
        if (q.isText()) {
          wordless = false;
          continue;
        }
        for (int f = q.firstFrame; f <= q.lastFrame; ++f) {
          const tr::Look& l = q.look(f);
          wordless = wordless && l.caption.empty() && (!l.fill || l.fill == dim) && !l.outline;
        }
        if (q.look(q.firstFrame).fill == dim)
          shades.emplace_back(k, tr::Rect{q.rect.x - open.x, q.rect.y - open.y, q.rect.w, q.rect.h});
      }
      if (d == pieces.size() || pieces[d].isText() || !pieces[d].placement->hitThrough || !isBackdrop(pieces[d]) ||
          !wordless || shades.empty()) {
        faults.push_back(where(v, panel, panel.firstFrame, "") +
                         ": its first child is no stage-sized dimmer, placed hitThrough, of wordless shapes in the "
                         "options panel's colour");
        continue;
      }
      // Everything on the stage outside the bar's place lies under a shade (looked at every 10 px).
      auto bright = [&]() -> std::optional<tr::Point> {
        for (double y = 5; y < kStage.h; y += 10)
          for (double x = 5; x < kStage.w; x += 10)
            if (!kBarPlace.contains({x, y}) && std::none_of(shades.begin(), shades.end(), [&](const auto& s) {
                  return s.second.contains({x, y});
                }))
              return tr::Point{x, y};
        return std::nullopt;
      }();
      if (bright)
        faults.push_back(where(v, panel, panel.firstFrame, "") + ": its dimmer leaves the stage bright at " +
                         std::to_string(std::lround(bright->x)) + ", " + std::to_string(std::lround(bright->y)));
      double left = kStage.w, right = 0;
      for (std::size_t k = d + 1; k < pieces.size(); ++k) {
        if (!held(i, k) || held(d, k) || !showsSomething(pieces[k])) continue;
        tr::Rect opened = pieces[k].rect;
        opened.x -= open.x, opened.y -= open.y;
        left = std::min(left, opened.x), right = std::max(right, opened.x + opened.w);
        if (!inside(opened, kStage) || overlap(opened, kBarPlace))
          faults.push_back(where(v, pieces[k], pieces[k].firstFrame, "") +
                           ": lies off the stage or over the bar once opened");
      }
      if (std::abs((left + right) / 2 - kStage.w / 2) > 1)
        faults.push_back(where(v, panel, panel.firstFrame, "") + ": spans x " + std::to_string(std::lround(left)) +
                         " to " + std::to_string(std::lround(right)) + " once opened, not centred on the stage");
      // The view lies under the dimmer; the bar and its arrows lie over it or where it spares them.
      for (std::size_t j = 1; j < pieces.size(); ++j) {
        const ViewPiece& q = pieces[j];
        if (j == i || held(i, j) || !onStage(q) || !showsSomething(q)) continue;
        bool ofBar =
            inside(q.rect, kBarPlace) && (q.parent == 0 || (bar > 0 && held(static_cast<std::size_t>(bar), j)));
        bool shaded = std::any_of(shades.begin(), shades.end(),
                                  [&](const auto& s) { return s.first > j && overlap(s.second, q.rect); });
        if (!ofBar && j > d)
          faults.push_back(where(v, q, q.firstFrame, "") + ": drawn over the dimmer of " + panel.path + ", not dimmed");
        if (ofBar && shaded)
          out.bar.push_back(where(v, q, q.firstFrame, "") + ": under the dimmer of " + panel.path +
                            ", looks out of use");
      }
    }
  }
  return out;
}

TEST_P(LevelLayout, AnOpenItemPanelDimsTheRoomAndLiesCentredClearOfTheBar) {
  PanelFaults f = itemPanels();
  EXPECT_GT(f.panels, 0) << "no item panel found: parked off the stage, holding its close button";
  EXPECT_TRUE(f.room.empty()) << f.room.size() << " faults of the item panels:" << report(f.room);
}

// Levels whose panel dimmers still cover the whole stage, the bar too; a level on this list whose
// dimmers spare the bar fails, so that it comes off the list.
const std::set<std::string> kBarStillDimmed = {};

TEST_P(LevelLayout, AnOpenItemPanelLeavesTheBarAndItsArrowsBright) {
  PanelFaults f = itemPanels();
  if (kBarStillDimmed.contains(GetParam())) {
    EXPECT_FALSE(f.bar.empty()) << GetParam() << " now leaves its bar bright: take it off kBarStillDimmed";
    return;
  }
  EXPECT_TRUE(f.bar.empty()) << f.bar.size() << " pieces of the bar dimmed:" << report(f.bar);
}

// The bar stands where it stands in every level: what it shows of itself lies in its place.
TEST_P(LevelLayout, TheBarStandsInItsPlace) {
  std::vector<std::string> faults;
  for (const View& v : views()) {
    int bar = levelChildHolding(v.pieces, "pos1");
    ASSERT_GT(bar, 0) << v.name << ": no bar (a clip of the level holding the slot pos1)";
    for (std::size_t j = static_cast<std::size_t>(bar) + 1; j < v.pieces.size(); ++j) {
      const ViewPiece& q = v.pieces[j];
      if (testsupport::holds(v.pieces, bar, static_cast<int>(j)) && onStage(q) && showsSomething(q) &&
          !inside(q.rect, kBarPlace))
        faults.push_back(where(v, q, q.firstFrame, "") + ": outside the bar's place");
    }
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " pieces of the bar out of place:" << report(faults);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelLayout, ::testing::ValuesIn(checkedLevels()),
                         [](const auto& info) { return info.param; });

// Every thing the player can press where it is shown that a finger at its centre cannot reach
// because another pressable thing takes the touch there, a line each. A thing under a cover that
// takes touches and does nothing (a disabled arrow, a modal layer's dimmer) waits for its turn,
// and one under a solid picture is not shown.
std::vector<std::string> unreached(tr::Runtime& rt, const std::string& where) {
  std::vector<std::string> faults;
  auto path = [](const tr::Node* n) {
    std::string p;
    for (; n; n = n->parent())
      if (!n->name.empty()) p = n->name + (p.empty() ? "" : "." + p);
    return p.empty() ? std::string("nothing") : p;
  };
  // The drawer finds them all in one walk over the tree: it must find the same.
  const auto reachedInOneWalk = tr::reachedAtCentres(rt.stage(), rt);
  std::function<void(const tr::Node&)> visit = [&](const tr::Node& n) {
    if (!n.visible || n.alpha() <= 0) return;
    tr::Point c = n.boundsInStage().centre();
    if (tr::isPressable(n) && tr::reachedAtCentre(n, rt) != (reachedInOneWalk.count(&n) > 0))
      faults.push_back(where + ": " + path(&n) +
                       " is reached at its centre tested alone but not tested with the others, or the other way round");
    if (tr::isPressable(n) && kStage.contains(c) && !tr::reachedAtCentre(n, rt)) {
      const tr::Node* hit = rt.hitTest(c.x, c.y);
      const tr::Look* face = hit ? hit->look() : nullptr;
      bool hidden = face && face->fill && face->fill->a >= 250;
      if (tr::pressableAt(hit) && !hidden)
        faults.push_back(where + ": " + path(&n) + " is shown pressable, but its centre takes " + path(hit));
    }
    for (const auto& child : n.children()) visit(*child);
  };
  visit(rt.stage());
  return faults;
}

class LevelReach : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelReach, EveryPressableThingTakesAFingerAtItsCentreInEveryView) {
  int n = std::stoi(GetParam().substr(5));
  testsupport::PlayedGame g;
  g.wait(4500);
  g.pressTile(n);
  g.wait(20);
  tr::Clip& level = *g.shell().bgClip;
  ASSERT_TRUE(level.symbol() && level.symbol()->name == GetParam()) << "the level did not start";
  std::vector<std::string> faults;
  for (int f = 1; f <= level.totalFrames(); ++f) {
    level.gotoAndStop(f);
    g.wait(1);
    std::string label = level.currentLabel();
    for (auto& fault : unreached(g.rt(), label.empty() ? "frame " + std::to_string(f) : label)) faults.push_back(fault);
  }
  EXPECT_TRUE(faults.empty()) << faults.size()
                              << " pressable things out of a finger's reach:" << SceneLayout::report(faults);
}

// The shell's pages: below.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelReach, ::testing::ValuesIn(checkedLevels()),
                         [](const auto& info) { return info.param; });

TEST(ShellReach, EveryPressableThingOnThePagesAndPanelsTakesAFingerAtItsCentre) {
  testsupport::PlayedGame g;
  std::vector<std::string> faults;
  auto look = [&](const std::string& where) {
    for (auto& fault : unreached(g.rt(), where)) faults.push_back(fault);
  };
  g.toMenu();
  look("menu");
  g.toLevelSelect();
  look("level select");
  g.pressTile(1);
  g.wait(20);
  g.run("click options");
  g.wait(600);  // slid in
  look("options panel");
  g.run("click optionsPanel.closeOp");
  g.wait(600);
  g.run("key back");
  look("exit dialog");
  EXPECT_TRUE(faults.empty()) << faults.size()
                              << " pressable things out of a finger's reach:" << SceneLayout::report(faults);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SceneLayout, ::testing::ValuesIn(checkedScenes()),
                         [](const auto& info) { return info.param == kShell ? std::string("shell") : info.param; });

}  // namespace
