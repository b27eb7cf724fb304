#pragma once
// The small room on which the tests check a level's tables against its scene: two views and the
// pieces every generation's rows can name.
#include <string>
#include <vector>

namespace fixture {

// bg1 holds hit1, the bar and a drawer; "zoom1" holds the locker with its lock and hot spot,
// thing1 and a link; panel1 with close1 and its content obj1 stands on every frame.
inline constexpr const char* kCheckedRoomScene = R"({
  "symbols": {
    "room": {
      "class": "checkedRoom",
      "labels": ["bg1", "zoom1"],
      "children": [
        {"symbol": "bar", "name": "storagedevice", "frames": [1, 2]},
        {"symbol": "box", "name": "hit1", "frames": "bg1"},
        {"symbol": "box", "name": "drawer", "frames": "bg1"},
        {"symbol": "locker", "name": "locker", "frames": "zoom1"},
        {"symbol": "box", "name": "thing1", "frames": "zoom1"},
        {"symbol": "box", "name": "link", "frames": "zoom1"},
        {"symbol": "panel", "name": "panel1", "frames": [1, 2]}
      ]
    },
    "bar": {"children": [{"symbol": "box", "name": "stobj1"}, {"symbol": "box", "name": "stobj2"}]},
    "locker": {"frames": 2, "children": [{"symbol": "lock", "name": "lock1", "frames": 2}]},
    "lock": {"children": [{"symbol": "box", "name": "hitstobj5"}]},
    "panel": {"children": [{"symbol": "box", "name": "close1"}, {"symbol": "box", "name": "obj1"}]},
    "box": {}
  }
})";

// Fault lines one under the other, for comparing with what a test expects.
inline std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

}  // namespace fixture
