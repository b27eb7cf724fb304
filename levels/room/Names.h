#pragma once
// Numbered families of children are named prefix + number ("stobj12", "hitstobj5", "thing3").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace room {

// The number after `prefix` in `name`; none when the name does not start with the prefix or
// nothing but digits follows it.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix);

// The name of member `number` of the family `prefix` ("hitstobj" and 5 make "hitstobj5").
inline std::string numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

// Labels joined by commas, as the driver reads a list of views ("bg1,zoom3").
std::string joinedLabels(const std::vector<std::string>& labels);

}  // namespace room
