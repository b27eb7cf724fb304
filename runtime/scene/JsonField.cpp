/*
 * Each typed read checks the JSON type first, then any range, and returns a plain C++ value. A
 * failed check goes to `expected`, which adds the value found and hands over to `fail`, where the
 * SceneError is thrown. `get` and `at` step into the document and lengthen the path as they go, so
 * a fault deep inside still names its spot. A field borrows the value and the file name through
 * pointers, so both must outlive it and the fields made from it.
 */
#include "runtime/scene/JsonField.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "runtime/scene/SceneError.h"

namespace tr {
namespace {

// Short enough to read in a message; long lists and objects are cut.
std::string shown(const nlohmann::json& value) {
  std::string text = value.dump();
  // A dump of 40 bytes stays whole; one of 41 becomes 37 bytes and three dots, 40 again.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters: std::tolower is undefined for a negative char.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Prints a bound for a message. A whole value goes through an integer, so 1.0 reads "1" and not
// "1.0"; the 1e15 limit keeps that cast well inside long long.
std::string fmt(double value) {
  nlohmann::json j = value;
  if (value == std::floor(value) && std::abs(value) < 1e15) j = static_cast<long long>(value);
  return j.dump();
}

}  // namespace

void JsonField::fail(const std::string& what) const {
  throw SceneError(*file_ + ": " + (path_.empty() ? std::string() : path_ + ": ") + what);
}

void JsonField::expected(const std::string& what) const { fail("expected " + what + ", found " + shown(*value_)); }

// An absent key gives nullopt, but a key holding null gives a field, and a value that is no object
// fails. The path grows from "symbols" to "symbols.bg1"; at the root there is no leading dot.
std::optional<JsonField> JsonField::get(const std::string& key) const {
  requireObject();
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return JsonField(*it, *file_, path_.empty() ? key : path_ + "." + key);
}

// Check the index against `listSize` first: past the end, the JSON library throws its own
// exception, not a SceneError.
JsonField JsonField::at(std::size_t index) const {
  return JsonField(value_->at(index), *file_, path_ + "[" + std::to_string(index) + "]");
}

void JsonField::allowKeys(std::initializer_list<std::string_view> known, std::string_view what) const {
  requireObject();
  for (const auto& [key, value] : value_->items()) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (found) continue;
    std::string list;
    for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    fail("unknown key \"" + key + "\" in " + std::string(what) + " (known keys: " + list + ")");
  }
}

void JsonField::requireObject() const {
  if (!value_->is_object()) expected("an object {...}");
}

std::size_t JsonField::listSize() const {
  if (!value_->is_array()) expected("a list [...]");
  return value_->size();
}

std::string JsonField::text() const {
  if (!value_->is_string()) expected("a text in double quotes");
  return value_->get<std::string>();
}

std::string JsonField::nonEmptyText() const {
  // The type test must come first, because `get_ref` throws the library's own error on a value
  // that is no string.
  if (!value_->is_string() || value_->get_ref<const std::string&>().empty()) expected("a non-empty text");
  return value_->get<std::string>();
}

bool JsonField::flag() const {
  if (!value_->is_boolean()) expected("true or false");
  return value_->get<bool>();
}

int JsonField::whole() const {
  constexpr long long lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  // Unsigned numbers are tested first because `is_number_integer` is true for them as well, and a
  // huge one would wrap if read as long long. 3000000000 fails the bound and falls through to the
  // 32-bit message, while 3.0 is stored as a float and is refused as not whole.
  if (value_->is_number_unsigned()) {
    if (value_->get<unsigned long long>() <= static_cast<unsigned long long>(highest))
      return static_cast<int>(value_->get<unsigned long long>());
  } else if (value_->is_number_integer()) {
    long long v = value_->get<long long>();
    if (v >= lowest && v <= highest) return static_cast<int>(v);
  } else {
    expected("a whole number");
  }
  expected("a whole number that fits in 32 bits");
}

int JsonField::wholeAtLeast(int minimum) const {
  int v = whole();
  if (v < minimum) expected("a whole number of at least " + std::to_string(minimum));
  return v;
}

double JsonField::number() const {
  if (!value_->is_number()) expected("a number");
  return value_->get<double>();
}

double JsonField::numberAtLeast(double minimum) const {
  double v = number();
  if (v < minimum) expected("a number of at least " + fmt(minimum));
  return v;
}

double JsonField::numberWithin(double minimum, double maximum) const {
  double v = number();
  if (v < minimum || v > maximum) expected("a number from " + fmt(minimum) + " to " + fmt(maximum));
  return v;
}

Color JsonField::colour() const {
  const char* wanted = "a colour like \"#rrggbb\" or \"#rrggbbaa\"";
  if (!value_->is_string()) expected(wanted);
  const auto& s = value_->get_ref<const std::string&>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') expected(wanted);
  // Opacity starts at 255, so the short form "#rrggbb" is opaque.
  std::uint8_t parts[4] = {0, 0, 0, 255};
  // The length check leaves whole pairs after the '#', so s[i + 1] exists. "#ff800040" gives 255,
  // 128, 0 and 64, the last from 4 * 16 + 0.
  for (std::size_t i = 1, p = 0; i < s.size(); i += 2, ++p) {
    int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) expected(wanted);
    parts[p] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::pair<double, double> JsonField::numberPair() const {
  if (!value_->is_array() || value_->size() != 2 || !(*value_)[0].is_number() || !(*value_)[1].is_number())
    expected("two numbers [x, y]");
  return {(*value_)[0].get<double>(), (*value_)[1].get<double>()};
}

std::pair<double, double> JsonField::sizePair() const {
  if (!value_->is_array() || value_->size() != 2 || !(*value_)[0].is_number() || !(*value_)[1].is_number() ||
      (*value_)[0].get<double>() < 0 || (*value_)[1].get<double>() < 0)
    expected("a size [width, height] of numbers at least 0");
  return {(*value_)[0].get<double>(), (*value_)[1].get<double>()};
}

}  // namespace tr
