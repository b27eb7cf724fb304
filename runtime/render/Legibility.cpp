/*
 * Chooses a readable caption colour by comparing the relative luminance of the caption and the
 * face behind it.
 */
#include "runtime/render/Legibility.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Palette.h"

namespace tr {
namespace {

double luminance(Color c) {
  auto lin = [](double v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

}  // namespace

double contrastRatio(Color a, Color b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color legibleOn(Color caption, const std::optional<Color>& fill) {
  // A face less than half opaque does not settle what lies behind the caption, so the caption's
  // own colour stands.
  if (!fill || fill->a < 128 || contrastRatio(caption, *fill) >= 2.5) return caption;
  Color pick =
      contrastRatio(palette::kPaper, *fill) > contrastRatio(palette::kInk, *fill) ? palette::kPaper : palette::kInk;
  // Paper and ink are opaque, so the caption's own opacity is carried over.
  pick.a = caption.a;
  return pick;
}

}  // namespace tr
