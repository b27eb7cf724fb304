/*
 * Resolves field names to live values or nodes. A name is looked up first among the exact entries;
 * value() and has() then fall back on the numbered families, while node() does not. The getters
 * read through captured references, so each call sees the field's present value.
 */
#include "runtime/Fields.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace tr {

std::string formatFieldValue(const FieldValue& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      // Whole numbers print without a fraction: 3.0 gives "3", while 2.5 goes to the stream. The
      // 1e15 bound keeps the cast within long long.
      if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<long long>(d));
      std::ostringstream out;
      out.precision(15);
      out << d;
      return out.str();
    }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, v);
}

std::optional<int> numberAfterPrefix(std::string_view name, std::size_t prefixLength) {
  if (name.size() <= prefixLength) return std::nullopt;
  std::string_view rest = name.substr(prefixLength);
  int value = 0;
  for (char c : rest)
    if (c < '0' || c > '9') return std::nullopt;
  auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // Digits too large for int end here with an error code, so an overflowing index gives no number
  // instead of a wrapped one.
  if (ec != std::errc() || ptr != rest.data() + rest.size()) return std::nullopt;
  return value;
}

std::optional<FieldValue> FieldTable::value(std::string_view name) const {
  // An entry that holds a node has no value getter, so its name goes on to the families.
  if (auto it = entries_.find(name); it != entries_.end() && it->second.value) return it->second.value();
  return familyValue(name);
}

Node* FieldTable::node(std::string_view name) const {
  if (auto it = entries_.find(name); it != entries_.end() && it->second.node) return it->second.node();
  return nullptr;
}

bool FieldTable::has(std::string_view name) const {
  if (entries_.find(name) != entries_.end()) return true;
  return familyValue(name).has_value();
}

std::optional<FieldValue> FieldTable::familyValue(std::string_view name) const {
  for (const auto& f : families_) {
    if (name.substr(0, f.prefix.size()) != f.prefix) continue;
    if (auto n = numberAfterPrefix(name, f.prefix.size())) {
      // An index outside this family doesn't end the search, since a later family may share the
      // prefix.
      if (auto v = f.at(*n)) return v;
    }
  }
  return std::nullopt;
}

}  // namespace tr
