#pragma once
// Numbered families of children are named prefix + number ("stobj12", "hitstobj5", "thing3").
#include <optional>
#include <string_view>

namespace room {

// The number after `prefix` in `name`; none when the name does not start with the prefix or
// nothing but digits follows it.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix);

}  // namespace room
