#pragma once
// The text of a store file. Each key maps to null or to a one-member object naming the type, so
// a value reads back as the type it was written with (12 as a double stays a double):
//   {"strloc": {"int": 3}, "selectCnt": {"double": 12.0}, "loc1": {"text": "English"}, "x": null}
// Doubles that JSON cannot hold are written as {"double": "inf"}, "-inf" or "nan".
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/services/Services.h"

namespace tr {

using StoreValues = std::map<std::string, StoreValue>;

// A text that is no store at all: not JSON (or a number JSON cannot hold), or not an object.
struct StoreFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DecodedStore {
  StoreValues values;                // every entry that decodes
  std::vector<std::string> dropped;  // one line per entry that does not: "key \"K\": why"
};

// Throws (a std::exception) when a text is not valid UTF-8.
std::string encodeStore(const StoreValues& values);
// Throws StoreFormatError saying what is wrong with the text as a whole; a bad entry only
// drops that entry.
DecodedStore decodeStore(const std::string& text);

}  // namespace tr
