/*
 * Converts a map of typed values to JSON text and back, with the type name stored beside each
 * value. Encoding chooses the name from the variant's active alternative, and decoding chooses the
 * alternative from the name. Failures come at two levels: text that is no JSON object throws to
 * the caller, while a bad entry throws inside the loop and becomes one line in the dropped list.
 */
#include "runtime/services/StoreCodec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tr {
namespace {

nlohmann::json encodeDouble(double v) {
  // The JSON library writes a non-finite number as null, so these values travel as strings to stay
  // distinct from a null entry.
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return v;
}

StoreValue decodeDouble(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v == "nan") return std::numeric_limits<double>::quiet_NaN();
  if (v == "inf") return std::numeric_limits<double>::infinity();
  if (v == "-inf") return -std::numeric_limits<double>::infinity();
  throw std::runtime_error("not a double: " + v.dump());
}

StoreValue decodeValue(const nlohmann::json& entry) {
  if (entry.is_null()) return std::monostate{};
  if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("expected null or {\"TYPE\": value}");
  const std::string& type = entry.begin().key();
  const nlohmann::json& v = entry.begin().value();
  if (type == "int" && v.is_number_integer()) {
    constexpr long long lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // The parser holds non-negative integers as unsigned, so they are compared unsigned. Read as
    // signed first, 18446744073709551615 would wrap to -1 and seem to fit. An integer out of
    // range, such as 3000000000, falls through to the final throw.
    bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(highest)
                                       : v.get<long long>() >= lowest && v.get<long long>() <= highest;
    if (fits) return static_cast<int>(v.get<long long>());
  }
  if (type == "double") return decodeDouble(v);
  if (type == "text" && v.is_string()) return v.get<std::string>();
  throw std::runtime_error("unknown type or bad value {\"" + type + "\": " + v.dump() + "}");
}

}  // namespace

std::string encodeStore(const StoreValues& values) {
  // Starting as an object makes an empty map write {}, which decodeStore accepts; a default value
  // would write null, which it rejects.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (std::holds_alternative<int>(value))
      out[key] = {{"int", std::get<int>(value)}};
    else if (std::holds_alternative<double>(value))
      out[key] = {{"double", encodeDouble(std::get<double>(value))}};
    else if (std::holds_alternative<std::string>(value))
      out[key] = {{"text", std::get<std::string>(value)}};
    else
      out[key] = nullptr;
  }
  return out.dump(2) + "\n";
}

DecodedStore decodeStore(const std::string& text) {
  nlohmann::json in;
  try {
    in = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too large to hold
    throw StoreFormatError(std::string("not valid JSON: ") + e.what());
  }
  if (!in.is_object()) throw StoreFormatError("the top level is not an object");
  DecodedStore decoded;
  for (const auto& [key, entry] : in.items()) {
    try {
      // The right side is evaluated before the key is inserted, so an entry that throws leaves no
      // empty value behind.
      decoded.values[key] = decodeValue(entry);
    } catch (const std::exception& e) {
      decoded.dropped.push_back("key \"" + key + "\": " + e.what());
    }
  }
  return decoded;
}

}  // namespace tr
