#pragma once
// A level's views by frame: the row of the level's tables for each frame's label, or a bare view
// of that label where the tables have none.
#include <cstddef>
#include <vector>

#include "runtime/Clip.h"

namespace room {

// Index 0 unused; a view's place never changes, so the level's frame scripts may hold it.
template <class View>
std::vector<View> viewsByFrame(const tr::Symbol& symbol, const std::vector<View>& rows) {
  std::vector<View> views(symbol.frames.size() + 1);
  for (std::size_t frame = 1; frame < views.size(); ++frame) {
    View& view = views[frame];
    view.label = symbol.frames[frame - 1].label;
    for (const auto& v : rows)
      if (v.label == view.label) view = v;
  }
  return views;
}

}  // namespace room
