#pragma once
// How a caption reads: its inset in its clip, the contrast of two colours, and the colour a
// caption is drawn in on its clip's face.
#include <optional>

#include "runtime/scene/Symbol.h"

namespace tr {

// Local units between a clip's edge and its caption (less on a clip too small for it).
inline constexpr double kCaptionPadding = 5;

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double contrastRatio(Color a, Color b);

// A caption keeps its colour unless it would hardly show on the clip's face; then it takes the
// ink or the paper colour, whichever stands out more.
Color legibleOn(Color caption, const std::optional<Color>& fill);

}  // namespace tr
