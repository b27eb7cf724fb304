#pragma once
// The text of a store file. Each key maps to null or to a one-member object naming the type, so
// a value reads back as the type it was written with (12 as a double stays a double):
//   {"strloc": {"int": 3}, "selectCnt": {"double": 12.0}, "loc1": {"text": "English"}, "x": null}
// Doubles that JSON cannot hold are written as {"double": "inf"}, "-inf" or "nan".
#include <map>
#include <string>

#include "runtime/services/Services.h"

namespace tr {

using StoreValues = std::map<std::string, StoreValue>;

// Throws (a std::exception) when a text is not valid UTF-8.
std::string encodeStore(const StoreValues& values);
// Throws std::runtime_error saying what is wrong with the text.
StoreValues decodeStore(const std::string& text);

}  // namespace tr
