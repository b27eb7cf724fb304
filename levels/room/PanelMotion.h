#pragma once
// Where an item panel slides to open and to close, and in how long (the runtime's one easing).
#include "runtime/Node.h"

namespace room {

struct PanelMotion {
  tr::Point in{};
  int inMs = 0;
  tr::Point out{};
  int outMs = 0;

  // A slide started while the other still runs replaces it: the panel ends where this one goes.
  void slideIn(tr::Node& panel) const { panel.tween({{tr::TweenProp::X, in.x}, {tr::TweenProp::Y, in.y}}, inMs); }
  void slideOut(tr::Node& panel) const { panel.tween({{tr::TweenProp::X, out.x}, {tr::TweenProp::Y, out.y}}, outMs); }
};

}  // namespace room
