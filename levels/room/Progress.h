#pragma once
// A level's progress: its Boolean flags, in numbered families ("open1" to "open45") and single
// ones ("onevar"), and its counts ("gcout"). All start false or 0 and are never reset while the
// level lives. The level's tables name the flags, so a flag is reached by its name; a name the
// level never declared is a fault in the tables and throws.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Fields.h"

namespace room {

// One declaration: prefix1 to prefixLast, or a single flag when last is 0.
struct FlagFamily {
  std::string prefix{};
  int last = 0;
};

class Progress {
 public:
  void declare(const FlagFamily& family);
  void declareCount(const std::string& name);

  bool* find(std::string_view name);
  bool hasCount(std::string_view name) const { return counts_.find(name) != counts_.end(); }
  bool& flag(std::string_view name);
  int& count(std::string_view name);
  // True when every flag named is set.
  bool all(const std::vector<std::string>& names);

  // Lets the driver read every flag and count by its name.
  void exposeTo(tr::FieldTable& fields);

 private:
  std::map<std::string, std::deque<bool>, std::less<>> families_;  // index 0 unused
  std::map<std::string, bool, std::less<>> singles_;
  std::map<std::string, int, std::less<>> counts_;
};

}  // namespace room
