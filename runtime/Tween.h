#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tr {

struct NodeLife;

enum class TweenProp { X, Y, ScaleX, ScaleY, Alpha };

struct TweenTo {
  TweenProp prop;
  double value;
};

struct Tween {
  std::shared_ptr<NodeLife> target;
  struct Channel {
    TweenProp prop;
    double from, to;
  };
  std::vector<Channel> channels;
  std::int64_t start = 0;
  std::int64_t duration = 0;
  std::function<void()> done;
  // A pulse goes there and back for ever, resting `repeatDelay` ms between runs.
  bool pulse = false;
  std::int64_t repeatDelay = 0;
};

}  // namespace tr
