#pragma once
// Public fields of game objects, readable by name (the headless driver reads `lev`, `open21`,
// `bgClip.storagedevice.pos3.objectId`). Each class registers its fields once in its constructor.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tr {

class Node;

using FieldValue = std::variant<std::monostate, bool, int, double, std::string>;

std::string formatFieldValue(const FieldValue& v);

class FieldTable {
 public:
  template <class T>
  void expose(std::string name, T& field) {
    Entry e;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string>) {
      e.value = [&field] { return FieldValue(field); };
    } else if constexpr (requires { field.get(); }) {
      e.node = [&field]() -> Node* { return field.get(); };
    } else {
      static_assert(sizeof(T) == 0, "unsupported field type");
    }
    entries_[std::move(name)] = std::move(e);
  }
  // A computed field.
  void expose(std::string name, std::function<FieldValue()> get) { entries_[std::move(name)].value = std::move(get); }

  // A numbered family read as prefix + number: `open21` is element 21 (index 0 unused).
  template <class Container>
  void exposeFamily(std::string prefix, Container& items) {
    families_.push_back({std::move(prefix), [&items](int i) -> std::optional<FieldValue> {
                           if (i < 0 || static_cast<std::size_t>(i) >= std::size(items)) return std::nullopt;
                           using V = typename Container::value_type;
                           return FieldValue(static_cast<V>(items[static_cast<std::size_t>(i)]));
                         }});
  }

  std::optional<FieldValue> value(std::string_view name) const;
  Node* node(std::string_view name) const;  // a field that holds a node, such as `bgClip`
  bool has(std::string_view name) const;

 private:
  struct Entry {
    std::function<FieldValue()> value;
    std::function<Node*()> node;
  };
  struct Family {
    std::string prefix;
    std::function<std::optional<FieldValue>(int)> at;
  };
  std::optional<FieldValue> familyValue(std::string_view name) const;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<Family> families_;
};

// Reads the number after a fixed-length prefix of an instance name: "stobj12" with 5 gives 12.
// Names whose rest is empty or holds a non-digit give no number.
std::optional<int> numberAfterPrefix(std::string_view name, std::size_t prefixLength);

}  // namespace tr
