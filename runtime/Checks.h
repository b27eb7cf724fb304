#pragma once
// Rules the running game must always keep ("at most one level clock runs"). Subsystems register
// them; the headless driver's monkey run checks them after every random event.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tr {

class Runtime;

// Answers nothing when the rule holds, else what is wrong.
using GameCheck = std::function<std::optional<std::string>(Runtime&)>;

class GameChecks {
 public:
  static GameChecks& global() {
    static GameChecks checks;
    return checks;
  }
  void add(std::string name, GameCheck check) { checks_.push_back({std::move(name), std::move(check)}); }
  // The first broken rule, as "name: what is wrong".
  std::optional<std::string> firstBroken(Runtime& rt) const {
    for (const auto& c : checks_)
      if (auto broken = c.check(rt)) return c.name + ": " + *broken;
    return std::nullopt;
  }

 private:
  struct Entry {
    std::string name;
    GameCheck check;
  };
  std::vector<Entry> checks_;
};

}  // namespace tr
