/*
 * Keeps a level's flags and counts in maps and turns names into storage. A flag name is tried
 * whole among the single flags, then split into prefix and number to index a family. Declarations
 * come first: flag and count throw on a name not declared, and exposeTo covers only what has been
 * declared when it runs.
 */
#include "levels/room/Progress.h"

#include <stdexcept>

namespace room {

namespace {
// "open21" is family "open", number 21; "onevar" has no number.
std::pair<std::string_view, int> splitName(std::string_view name) {
  // Walks back over the trailing digits: "open21" stops at 4, giving "open" and 21. A name with no
  // digits, or made of digits alone, is returned whole with 0.
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  if (digits == name.size() || digits == 0) return {name, 0};
  auto n = tr::numberAfterPrefix(name, digits);
  // A number that can't be read becomes -1, which find rejects like any number below 1.
  return {name.substr(0, digits), n ? *n : -1};
}
}  // namespace

void Progress::declare(const FlagFamily& family) {
  if (family.last <= 0) {
    singles_.try_emplace(family.prefix, false);
    return;
  }
  auto& flags = families_[family.prefix];
  // Families only grow, so a repeated declaration keeps the flags already set. A last number of 45
  // needs 46 entries, because index 0 is unused.
  if (static_cast<int>(flags.size()) < family.last + 1) flags.resize(static_cast<std::size_t>(family.last) + 1, false);
}

void Progress::declareCount(const std::string& name) { counts_.try_emplace(name, 0); }

bool* Progress::find(std::string_view name) {
  if (auto it = singles_.find(name); it != singles_.end()) return &it->second;
  auto [prefix, number] = splitName(name);
  auto it = families_.find(prefix);
  if (it == families_.end() || number < 1 || number >= static_cast<int>(it->second.size())) return nullptr;
  // A deque of bool holds real bool objects, unlike vector<bool>, so the address of one can be
  // handed out.
  return &it->second[static_cast<std::size_t>(number)];
}

bool& Progress::flag(std::string_view name) {
  if (bool* f = find(name)) return *f;
  throw std::logic_error("the level has no flag named '" + std::string(name) + "'");
}

int& Progress::count(std::string_view name) {
  if (auto it = counts_.find(name); it != counts_.end()) return it->second;
  throw std::logic_error("the level has no count named '" + std::string(name) + "'");
}

// Stops at the first unset flag, so an undeclared name behind it doesn't throw. An empty list
// gives true.
bool Progress::all(const std::vector<std::string>& names) {
  for (const auto& n : names)
    if (!flag(n)) return false;
  return true;
}

void Progress::exposeTo(tr::FieldTable& fields) {
  for (auto& [prefix, flags] : families_) fields.exposeFamily(prefix, flags);
  for (auto& [name, value] : singles_) fields.expose(name, value);
  for (auto& [name, value] : counts_) fields.expose(name, value);
}

}  // namespace room
