#pragma once
// Reading the save store "Vorrik" back. A value of the wrong type or outside what the game ever
// writes counts as not stored, so a damaged or hand-edited store cannot unlock tiles that have
// no level, pick a language that does not exist or carry negative scores and times.
#include <optional>
#include <string>

#include "runtime/services/Services.h"

namespace shell {

class StoredValues {
 public:
  explicit StoredValues(const tr::KeyValueStore* store) : store_(store) {}

  std::optional<int> strloc() const;        // 1 to 33
  std::optional<double> selectCnt() const;  // 1 to 12
  // The picked language's name and flag frame, only together, and only when the name is that
  // of `language` (the restored `strloc`).
  std::optional<std::pair<std::string, int>> pickedLanguage(int language) const;
  std::optional<int> gameScore(int level) const;  // 0 to the score of a one-second finish
  std::optional<int> timeCount(int level) const;  // 0 to a twelfth of the 32-bit range, so totals fit

 private:
  std::optional<int> wholeNumber(const std::string& key, int lowest, int highest) const;
  const tr::KeyValueStore* store_;
};

}  // namespace shell
