#pragma once
// The authored content the runtime plays: symbols with frames, labels and placed children.
// Scene files (assets/scenes/*.json) are read into these structures by the scene loader.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tr {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

// How a symbol frame looks in the schematic stand-in for the artwork.
struct Look {
  std::optional<Color> fill;     // none: nothing is filled
  std::optional<Color> outline;  // none: no outline
  double outlineWidth = 2;
  double corner = 0;    // rounded-corner radius
  std::string caption;  // what the player reads on it ("drawer: open")
  Color captionColor{20, 20, 20, 255};
  double captionSize = 16;
  std::string image;  // optional artwork file under assets/, drawn instead of fill and caption
  bool operator==(const Look&) const = default;
};

struct FrameDef {
  std::string label;  // empty: no label
  Look look;
};

enum class PlacementKind { Clip, Text };

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  double size = 20;
  Color color{20, 20, 20, 255};
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

// One child instance placed on a symbol's timeline.
struct Placement {
  PlacementKind kind = PlacementKind::Clip;
  std::string name;       // instance name (may be empty)
  std::string symbol;     // the symbol it instantiates (clips)
  std::string className;  // a C++ class bound by name; empty: the symbol's own class, else a plain clip
  int from = 1, to = 1;   // frame span, inclusive
  int depth = 0;          // higher lies on top; ties keep file order
  double x = 0, y = 0;
  std::optional<double> width, height;  // overrides the symbol's size
  double scaleX = 1, scaleY = 1;
  bool visible = true;
  double alpha = 1;
  bool plays = false;  // the instance plays its timeline instead of resting on frame 1
  bool mouseEnabled = true;
  bool hitThrough = false;  // a picture only: touches pass through it and all it holds
  std::string text;         // text fields: initial text
  TextStyle style;          // text fields
  std::size_t order = 0;    // position in the file, to break depth ties
  bool covers(int frame) const { return frame >= from && frame <= to; }
};

struct Symbol {
  std::string name;
  std::string className;              // C++ class created for instances of this symbol (may be empty)
  double width = 0, height = 0;       // the local rectangle that draws and takes hits; 0 x 0: none
  std::vector<FrameDef> frames;       // frames[0] is frame 1; never empty once loaded
  std::vector<Placement> placements;  // sorted by (depth, order)
  std::string file;                   // the scene file it came from, for messages

  int totalFrames() const { return static_cast<int>(frames.size()); }
  // Frame number (1-based) of a label, or 0 when the symbol has no such label.
  int frameOfLabel(const std::string& label) const {
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (frames[i].label == label) return static_cast<int>(i) + 1;
    return 0;
  }
  // The label in force on a frame: the nearest label at or before it, as a timeline reads.
  std::string labelAt(int frame) const {
    for (int f = frame; f >= 1; --f)
      if (f <= totalFrames() && !frames[f - 1].label.empty()) return frames[f - 1].label;
    return {};
  }
};

}  // namespace tr
