/*
 * Turns one child entry into a Placement, starting from defaults and replacing those whose keys
 * are given. Having "symbol" or "text" decides the kind, and with it which other keys are
 * accepted. Frame spans are worked out at once against the parent, so labels end up as plain frame
 * numbers. Whether the placed symbol exists is not checked here; that waits for
 * `SymbolLibrary::validate`, since it may come from another file.
 */
#include "runtime/scene/PlacementReader.h"

#include <string>
#include <tuple>

namespace tr {
namespace {

// The frames a label stands for: from its frame up to the frame before the next label.
std::pair<int, int> labelSpan(const JsonField& where, const Symbol& parent) {
  std::string label = where.nonEmptyText();
  int from = parent.frameOfLabel(label);
  if (from == 0) where.fail("symbol \"" + parent.name + "\" has no frame labelled \"" + label + "\"");
  // `frames` counts from 0, so frames[to] is the frame after `to`. With labels on frames 1 and 4
  // of 6, the first label spans 1 to 3 and the second 4 to 6.
  int to = from;
  while (to < parent.totalFrames() && parent.frames[to].label.empty()) ++to;
  return {from, to};
}

int frameNumber(const JsonField& where, const Symbol& parent) {
  int frame = where.whole();
  if (frame < 1 || frame > parent.totalFrames())
    where.fail("frame " + std::to_string(frame) + " is outside the symbol's frames 1 to " +
               std::to_string(parent.totalFrames()));
  return frame;
}

// "frames": 3, "zoom2", [2, 5] or ["zoom1", "zoom4"] (from the first label's frame to the end
// of the second label's span); left out: every frame of the parent.
void readSpan(const JsonField& frames, const Symbol& parent, Placement& placement) {
  const char* wanted = "a frame number, a label or a span [from, to] of frame numbers or labels";
  // Reads one end of a span. `start` matters for labels alone: a label gives its first frame as a
  // start and its last as an end. If "zoom1" begins at 2 and "zoom4" covers 8 to 10, the pair
  // spans 2 to 10.
  auto bound = [&](const JsonField& f, bool start) {
    if (f.json().is_string()) return start ? labelSpan(f, parent).first : labelSpan(f, parent).second;
    if (!f.json().is_number()) f.expected(wanted);
    return frameNumber(f, parent);
  };
  if (frames.json().is_array()) {
    if (frames.listSize() != 2) frames.expected(wanted);
    placement.from = bound(frames.at(0), true);
    placement.to = bound(frames.at(1), false);
    // Equal ends are fine and mean a single frame. A backward span would satisfy
    // `Placement::covers` on no frame, so the child would silently stay away.
    if (placement.from > placement.to)
      frames.fail("the span runs backwards: frame " + std::to_string(placement.from) + " to " +
                  std::to_string(placement.to));
  } else if (frames.json().is_string()) {
    std::tie(placement.from, placement.to) = labelSpan(frames, parent);
  } else {
    // A lone number is both ends. Objects, null and booleans also come here and are refused inside
    // `bound`.
    placement.from = placement.to = bound(frames, true);
  }
}

TextAlign readAlign(const JsonField& f) {
  // A value of another type skips `text()`, whose message would ask for just a text. It then
  // matches no word, so it gets the same list of three choices as a misspelt one.
  std::string align = f.json().is_string() ? f.text() : std::string();
  if (align == "left") return TextAlign::Left;
  if (align == "center") return TextAlign::Center;
  if (align == "right") return TextAlign::Right;
  f.expected("\"left\", \"center\" or \"right\"");
}

}  // namespace

Placement readPlacement(const JsonField& field, const Symbol& parent, std::size_t order) {
  field.requireObject();
  bool isText = field.get("text").has_value();
  bool isClip = field.get("symbol").has_value();
  // The two are equal when both keys are there or neither is; both cases are refused.
  if (isText == isClip) field.fail("a placement gives either \"symbol\" (a clip) or \"text\" (a text field)");

  Placement placement;
  // The index in the "children" list breaks depth ties, and also names the entry in messages once
  // the placements have been sorted.
  placement.order = order;
  placement.from = 1;
  // Without "frames" the child stays for the whole timeline, so the parent's frame count must be
  // final by now.
  placement.to = parent.totalFrames();
  if (isClip) {
    field.allowKeys({"symbol", "name", "class", "at", "size", "scale", "frames", "depth", "visible", "alpha", "plays",
                     "mouseEnabled", "hitThrough"},
                    "a clip placement");
    placement.kind = PlacementKind::Clip;
    // `isClip` has shown that the key is there, so the optional holds a field.
    placement.symbol = field.get("symbol")->nonEmptyText();
    if (auto f = field.get("class")) placement.className = f->text();
    if (auto f = field.get("plays")) placement.plays = f->flag();
  } else {
    field.allowKeys({"text", "name", "at", "size", "scale", "frames", "depth", "visible", "alpha", "mouseEnabled",
                     "hitThrough", "font", "color", "align", "bold"},
                    "a text placement");
    placement.kind = PlacementKind::Text;
    placement.text = field.get("text")->text();
    if (auto f = field.get("font")) placement.style.size = f->numberAtLeast(0);
    if (auto f = field.get("color")) placement.style.color = f->colour();
    if (auto f = field.get("align")) placement.style.align = readAlign(*f);
    if (auto f = field.get("bold")) placement.style.bold = f->flag();
  }

  if (auto f = field.get("name")) placement.name = f->text();
  if (auto f = field.get("at")) std::tie(placement.x, placement.y) = f->numberPair();
  // Width and height stay unset without this key, which differs from a given size of 0.
  if (auto f = field.get("size")) {
    auto [w, h] = f->sizePair();
    placement.width = w;
    placement.height = h;
  }
  // One number scales both axes: 0.5 means 0.5 by 0.5. Negative values are accepted here.
  if (auto f = field.get("scale")) {
    if (f->json().is_number())
      placement.scaleX = placement.scaleY = f->number();
    else if (f->json().is_array())
      std::tie(placement.scaleX, placement.scaleY) = f->numberPair();
    else
      f->expected("a number or two numbers [x, y]");
  }
  if (auto f = field.get("frames")) readSpan(*f, parent, placement);
  if (auto f = field.get("depth")) placement.depth = f->whole();
  if (auto f = field.get("visible")) placement.visible = f->flag();
  if (auto f = field.get("alpha")) placement.alpha = f->numberWithin(0, 1);
  if (auto f = field.get("mouseEnabled")) placement.mouseEnabled = f->flag();
  if (auto f = field.get("hitThrough")) placement.hitThrough = f->flag();
  return placement;
}

}  // namespace tr
