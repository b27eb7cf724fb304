#include "runtime/scene/StrictJson.h"

#include <set>
#include <vector>

#include "runtime/scene/SceneError.h"

namespace tr {
namespace {

// The object or list being read, with its JSON path, to name the place of a repeated key.
struct Open {
  bool list = false;
  std::string path;
  std::set<std::string> keys;
  std::string lastKey;
  long index = -1;
};

std::string member(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

}  // namespace

nlohmann::json parseSceneJson(const std::string& text, const std::string& file) {
  using Event = nlohmann::json::parse_event_t;
  std::vector<Open> open;
  // A new value starts: count it when it is a list entry, and return its path.
  auto startValue = [&]() -> std::string {
    if (open.empty()) return {};
    Open& top = open.back();
    if (!top.list) return member(top.path, top.lastKey);
    ++top.index;
    return top.path + "[" + std::to_string(top.index) + "]";
  };
  auto watch = [&](int, Event event, nlohmann::json& parsed) {
    switch (event) {
      case Event::object_start:
      case Event::array_start: {
        Open next;
        next.list = event == Event::array_start;
        next.path = startValue();
        open.push_back(std::move(next));
        break;
      }
      case Event::object_end:
      case Event::array_end:
        open.pop_back();
        break;
      case Event::key: {
        Open& top = open.back();
        top.lastKey = parsed.get<std::string>();
        if (!top.keys.insert(top.lastKey).second)
          throw SceneError(file + ": " + member(top.path, top.lastKey) +
                           ": this key is given twice in one object; the second would replace the first");
        break;
      }
      case Event::value:
        startValue();
        break;
    }
    return true;
  };
  try {
    return nlohmann::json::parse(text, watch);
  } catch (const nlohmann::json::exception& e) {
    // e.what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    // or, for a number too large, "[json.exception.out_of_range.406] number overflow ...".
    std::string what = e.what();
    for (const std::string prefix : {"] ", "parse error at "})
      if (auto cut = what.find(prefix); cut != std::string::npos) what = what.substr(cut + prefix.size());
    throw SceneError(file + ": not valid JSON: " + what);
  }
}

}  // namespace tr
