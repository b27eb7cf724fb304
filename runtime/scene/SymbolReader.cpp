/*
 * Builds one Symbol from its JSON object, in an order that matters. The frame count is settled
 * first and every frame starts from the symbol's own look; then captions, labels and the per-frame
 * objects are laid over it. Children come last, because their spans are checked against the
 * finished frames and labels. All faults are thrown as SceneError through JsonField, so a caller
 * gets a complete symbol or none.
 */
#include "runtime/scene/SymbolReader.h"

#include <algorithm>
#include <tuple>

#include "runtime/scene/PlacementReader.h"
#include "runtime/scene/SceneLimits.h"

namespace tr {
namespace {

// Keys present in `field` replace those of `base`; the rest is kept.
Look readLook(const JsonField& field, Look look) {
  field.allowKeys({"fill", "outline", "outlineWidth", "corner", "caption", "captionColor", "captionSize", "image"},
                  "a look");
  // Null takes away a colour inherited from the base look, while leaving the key out keeps it.
  // This holds for the two optional colours; the other keys refuse null.
  if (auto f = field.get("fill")) look.fill = f->json().is_null() ? std::nullopt : std::optional(f->colour());
  if (auto f = field.get("outline")) look.outline = f->json().is_null() ? std::nullopt : std::optional(f->colour());
  if (auto f = field.get("outlineWidth")) look.outlineWidth = f->numberAtLeast(0);
  if (auto f = field.get("corner")) look.corner = f->numberAtLeast(0);
  if (auto f = field.get("caption")) look.caption = f->text();
  if (auto f = field.get("captionColor")) look.captionColor = f->colour();
  if (auto f = field.get("captionSize")) look.captionSize = f->numberAtLeast(0);
  if (auto f = field.get("image")) look.image = f->text();
  return look;
}

// How many frames: "frames" as a count or a list, else as many as "captions" or a "labels" list, else 1.
int frameCount(const JsonField& symbol) {
  // Compares before narrowing to int, so an enormous count cannot wrap into a small one.
  auto bounded = [](const JsonField& where, std::size_t count) {
    if (count > static_cast<std::size_t>(kMostSymbolFrames))
      where.fail(std::to_string(count) + " frames are more than " + std::to_string(kMostSymbolFrames) +
                 ", the most a symbol may have");
    return static_cast<int>(count);
  };
  if (auto frames = symbol.get("frames")) {
    if (frames->json().is_array()) {
      // An empty list is refused here, whereas an empty "captions" or "labels" list still gives
      // one frame.
      if (frames->listSize() == 0) frames->expected("a frame count of at least 1 or a list of frame objects");
      return bounded(*frames, frames->listSize());
    }
    if (!frames->json().is_number()) frames->expected("a frame count or a list of frame objects");
    // Zero and negative counts are refused before the cast, which would turn -1 into a huge size.
    return bounded(*frames, static_cast<std::size_t>(frames->wholeAtLeast(1)));
  }
  if (auto captions = symbol.get("captions")) return bounded(*captions, std::max<std::size_t>(1, captions->listSize()));
  // A "labels" object sets no count. With {"open": 2} and nothing else the symbol has one frame,
  // and `readLabels` then refuses frame 2.
  if (auto labels = symbol.get("labels"); labels && labels->json().is_array())
    return bounded(*labels, std::max<std::size_t>(1, labels->listSize()));
  return 1;
}

// A per-frame list may be shorter than the symbol's frames, never longer.
void checkFitsFrames(const JsonField& list, const Symbol& symbol) {
  // With 5 frames, 3 captions are accepted and frames 4 and 5 keep the base caption; 6 captions
  // fail.
  if (static_cast<int>(list.listSize()) > symbol.totalFrames())
    list.fail("has " + std::to_string(list.listSize()) + " entries but the symbol has " +
              std::to_string(symbol.totalFrames()) + " frames");
}

// All labels pass through here, whether from "labels" or from a frame object, so a label names one
// frame and a frame has one label. Giving the same label in both places fails too. `frame` counts
// from 1 and must already be within the symbol's frames, as it indexes them unchecked.
void setLabel(Symbol& symbol, int frame, const std::string& label, const JsonField& where) {
  if (label.empty()) where.fail("a label is not empty (leave the frame out or give null)");
  if (int other = symbol.frameOfLabel(label))
    where.fail("label \"" + label + "\" names frame " + std::to_string(other) + " already");
  std::string& slot = symbol.frames[frame - 1].label;
  if (!slot.empty()) where.fail("frame " + std::to_string(frame) + " has the label \"" + slot + "\" already");
  slot = label;
}

// "labels": ["bg1", "zoom1", null, "zoom2"] (frames in order) or {"open": 2, "shut": 5}.
void readLabels(const JsonField& labels, Symbol& symbol) {
  if (labels.json().is_array()) {
    checkFitsFrames(labels, symbol);
    for (std::size_t i = 0; i < labels.listSize(); ++i) {
      JsonField entry = labels.at(i);
      // Null skips a frame but still takes its place in the list: in ["bg1", "zoom1", null,
      // "zoom2"] the last label lands on frame 4.
      if (!entry.json().is_null()) setLabel(symbol, static_cast<int>(i) + 1, entry.text(), entry);
    }
    return;
  }
  if (!labels.json().is_object()) labels.expected("a list of labels in frame order or an object {\"label\": frame}");
  for (const auto& [label, value] : labels.json().items()) {
    JsonField frame = *labels.get(label);
    int number = frame.wholeAtLeast(1);
    // Must come before `setLabel`, which would otherwise index past the end of the frames.
    if (number > symbol.totalFrames())
      frame.fail("frame " + std::to_string(number) + " is past the symbol's " + std::to_string(symbol.totalFrames()) +
                 " frames");
    setLabel(symbol, number, label, frame);
  }
}

}  // namespace

Symbol readSymbol(const JsonField& field, const std::string& name, const std::string& file) {
  field.allowKeys({"class", "size", "frames", "labels", "look", "captions", "children"}, "a symbol");
  Symbol symbol;
  symbol.name = name;
  symbol.file = file;
  if (auto f = field.get("class")) symbol.className = f->text();
  if (auto f = field.get("size")) std::tie(symbol.width, symbol.height) = f->sizePair();

  Look base;
  if (auto f = field.get("look")) base = readLook(*f, base);
  // Each frame gets its own copy of the base look, so later changes to one leave the others alone.
  symbol.frames.assign(frameCount(field), FrameDef{{}, base});

  if (auto captions = field.get("captions")) {
    checkFitsFrames(*captions, symbol);
    for (std::size_t i = 0; i < captions->listSize(); ++i) symbol.frames[i].look.caption = captions->at(i).text();
  }
  if (auto labels = field.get("labels")) readLabels(*labels, symbol);
  // A plain count was used up by `frameCount`. For a list, the count came from its length, so `i`
  // stays within the symbol's frames.
  if (auto frames = field.get("frames"); frames && frames->json().is_array()) {
    for (std::size_t i = 0; i < frames->listSize(); ++i) {
      JsonField frame = frames->at(i);
      frame.allowKeys({"label", "look"}, "a frame");
      FrameDef& def = symbol.frames[i];
      // Null is not accepted here, unlike in a "labels" list; a frame without a label leaves the
      // key out.
      if (auto f = frame.get("label")) setLabel(symbol, static_cast<int>(i) + 1, f->text(), *f);
      // Starts from the frame's present look, so a caption given here wins over "captions", and
      // keys left out keep what was set before.
      if (auto f = frame.get("look")) def.look = readLook(*f, def.look);
    }
  }

  if (auto children = field.get("children")) {
    for (std::size_t i = 0; i < children->listSize(); ++i)
      symbol.placements.push_back(readPlacement(children->at(i), symbol, i));
    // Drawing order, lowest first. Depths 1, 0, 1 in the file come out as entries 1, 0, 2. As
    // `order` differs for every child, no two compare equal and the result is fixed without a
    // stable sort.
    std::sort(symbol.placements.begin(), symbol.placements.end(), [](const Placement& a, const Placement& b) {
      return std::tie(a.depth, a.order) < std::tie(b.depth, b.order);
    });
  }
  return symbol;
}

}  // namespace tr
