#pragma once
// A JSON value together with the file and the JSON path it was found at, so that every reader
// of scene data complains in the same words: "level2.json: symbols.bg1.frames[3].look.fill: ...".
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/scene/Symbol.h"

namespace tr {

class JsonField {
 public:
  JsonField(const nlohmann::json& value, const std::string& file, std::string path = {})
      : value_(&value), file_(&file), path_(std::move(path)) {}

  const nlohmann::json& json() const { return *value_; }
  const std::string& path() const { return path_; }

  // Throws SceneError naming the file and this path.
  [[noreturn]] void fail(const std::string& what) const;
  // Throws "expected WHAT, found VALUE".
  [[noreturn]] void expected(const std::string& what) const;

  // Object members and list entries; `get` is empty when the key is absent.
  std::optional<JsonField> get(const std::string& key) const;
  JsonField at(std::size_t index) const;

  // Fails on the first key not in `known`; `what` says what kind of object this is.
  void allowKeys(std::initializer_list<std::string_view> known, std::string_view what) const;

  // Typed reads; each fails with the path when the value is of another type or out of range.
  void requireObject() const;
  std::size_t listSize() const;  // the value must be a list
  std::string text() const;
  std::string nonEmptyText() const;
  bool flag() const;
  int whole() const;
  int wholeAtLeast(int minimum) const;
  double number() const;
  double numberAtLeast(double minimum) const;
  double numberWithin(double minimum, double maximum) const;
  Color colour() const;
  std::pair<double, double> numberPair() const;
  std::pair<double, double> sizePair() const;  // both at least 0

 private:
  const nlohmann::json* value_;
  const std::string* file_;
  std::string path_;
};

}  // namespace tr
