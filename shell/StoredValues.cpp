/*
 * Turns raw store entries into checked values: typed fetches an entry and tests its type,
 * wholeNumber adds a range, and the public readers supply keys and limits. A null store, an absent
 * entry and a rejected one all come back as nullopt, so a caller can simply keep the value it has.
 */
#include "shell/StoredValues.h"

#include <cmath>
#include <limits>

#include "shell/Mainclass.h"
#include "shell/Score.h"
#include "shell/texts/LanguageTexts.h"

namespace shell {

namespace {
template <class T>
std::optional<T> typed(const tr::KeyValueStore* store, const std::string& key) {
  if (!store) return std::nullopt;
  auto value = store->get(key);
  if (!value) return std::nullopt;
  // get_if matches the held type exactly, without conversion: an int stored under selectCnt is not
  // accepted as a double.
  if (auto* v = std::get_if<T>(&*value)) return *v;
  return std::nullopt;  // missing, null or of another type
}
}  // namespace

std::optional<int> StoredValues::wholeNumber(const std::string& key, int lowest, int highest) const {
  auto v = typed<int>(store_, key);
  if (v && *v >= lowest && *v <= highest) return v;
  return std::nullopt;
}

std::optional<int> StoredValues::strloc() const { return wholeNumber("strloc", 1, kLanguageCount); }

std::optional<double> StoredValues::selectCnt() const {
  auto v = typed<double>(store_, "selectCnt");
  if (v && std::isfinite(*v) && *v >= 1 && *v <= kLevelCount) return v;
  return std::nullopt;
}

std::optional<std::pair<std::string, int>> StoredValues::pickedLanguage(int language) const {
  auto name = typed<std::string>(store_, "loc1");
  auto flag = wholeNumber("loc2", 1, kLanguageCount);
  if (!name || name->empty() || !flag) return std::nullopt;
  // The range tests must precede the lookup, as larr ends at index 33.
  if (language < 1 || language > kLanguageCount || *name != larr[static_cast<std::size_t>(language)])
    return std::nullopt;
  return std::pair{*name, *flag};
}

std::optional<int> StoredValues::gameScore(int level) const {
  return wholeNumber("gameScore" + std::to_string(level), 0, scoreForSeconds(1));
}

std::optional<int> StoredValues::timeCount(int level) const {
  // With twelve levels the cap is 178956970, and twelve of those make 2147483640, still within an
  // int.
  return wholeNumber("timeCount" + std::to_string(level), 0, std::numeric_limits<int>::max() / kLevelCount);
}

}  // namespace shell
