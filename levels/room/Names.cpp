#include "levels/room/Names.h"

#include "runtime/Fields.h"

namespace room {

std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  return tr::numberAfterPrefix(name, prefix.size());
}

std::string joinedLabels(const std::vector<std::string>& labels) {
  std::string joined;
  for (const auto& l : labels) joined += (joined.empty() ? "" : ",") + l;
  return joined;
}

}  // namespace room
