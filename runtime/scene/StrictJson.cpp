#include "runtime/scene/StrictJson.h"

#include <set>
#include <vector>

#include "runtime/scene/SceneError.h"
#include "runtime/scene/SceneLimits.h"

namespace tr {
namespace {

using Json = nlohmann::json;

// An object or list being read. It keeps only its own part of the JSON path ("children",
// "[3]"), so the memory held stays linear in the nesting depth; the full path is put together
// only for a message.
struct Open {
  Json* value = nullptr;
  std::string part;
  std::set<std::string> keys;
  std::string lastKey;
  long index = -1;
};

// Builds the document in one pass, linear in its size (the library's own parse with a callback
// slows down with the square of a list's length), refusing repeated keys and deep nesting.
class SceneJsonReader : public nlohmann::json_sax<Json> {
 public:
  explicit SceneJsonReader(const std::string& file) : file_(file) {}
  Json take() { return std::move(root_); }

  bool null() override { return place(nullptr); }
  bool boolean(bool v) override { return place(v); }
  bool number_integer(number_integer_t v) override { return place(v); }
  bool number_unsigned(number_unsigned_t v) override { return place(v); }
  bool number_float(number_float_t v, const string_t&) override { return place(v); }
  bool string(string_t& v) override { return place(std::move(v)); }
  bool binary(binary_t& v) override { return place(Json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& key) override {
    Open& top = open_.back();
    top.lastKey = key;
    if (!top.keys.insert(key).second)
      throw SceneError(file_ + ": " + path(key) +
                       ": this key is given twice in one object; the second would replace the first");
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // e.what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    // or, for a number too large, "[json.exception.out_of_range.406] number overflow ...".
    std::string what = e.what();
    for (const std::string prefix : {"] ", "parse error at "})
      if (auto cut = what.find(prefix); cut != std::string::npos) what = what.substr(cut + prefix.size());
    throw SceneError(file_ + ": not valid JSON: " + what);
  }

 private:
  // Puts a new value where the reader stands, and returns it with its part of the path.
  std::pair<Json*, std::string> add(Json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return {&root_, {}};
    }
    Open& top = open_.back();
    if (top.value->is_array()) {
      top.value->push_back(std::move(v));
      return {&top.value->back(), "[" + std::to_string(++top.index) + "]"};
    }
    Json& slot = (*top.value)[top.lastKey];
    slot = std::move(v);
    return {&slot, top.lastKey};
  }
  bool place(Json&& v) {
    add(std::move(v));
    return true;
  }
  bool open(Json&& empty) {
    auto [value, part] = add(std::move(empty));
    Open opened;
    opened.value = value;
    opened.part = std::move(part);
    open_.push_back(std::move(opened));
    if (static_cast<int>(open_.size()) > kMostSceneNesting) {
      std::string where = path();
      throw SceneError(file_ + ": " + (where.empty() ? "" : where + ": ") + "lists and objects nest more than " +
                       std::to_string(kMostSceneNesting) + " deep, the most a scene file may");
    }
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  std::string path(const std::string& last = {}) const {
    std::string joined;
    auto join = [&](const std::string& part) {
      if (part.empty()) return;
      joined += (joined.empty() || part.front() == '[') ? part : "." + part;
    };
    for (const Open& o : open_) join(o.part);
    join(last);
    return joined;
  }

  const std::string& file_;
  Json root_;
  std::vector<Open> open_;
};

}  // namespace

nlohmann::json parseSceneJson(const std::string& text, const std::string& file) {
  SceneJsonReader reader(file);
  Json::sax_parse(text, &reader);
  return reader.take();
}

}  // namespace tr
