#pragma once
// The levels' content checked when the game loads, not when it is played: after the scene data
// is validated, each registered level's tables are checked against its scene (labels, flags,
// paths in the placements of a view's frames), every class the scene names must be registered,
// and no class name may be registered twice. Each fault is one message naming the level, the
// table row and the path.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ClassRegistry.h"
#include "runtime/scene/SceneLoader.h"

namespace room {

// What a check of one level's tables sees of its scene: the level's symbol and the library.
class SceneView {
 public:
  SceneView(const tr::SymbolLibrary& library, const tr::Symbol& level) : library_(library), level_(level) {}

  const tr::Symbol& level() const { return level_; }
  // The frame of a label of the level; 0 when it has none.
  int frameOf(const std::string& label) const { return level_.frameOfLabel(label); }
  // A dotted path placed on the level's frame (0: on any frame); the children below the first
  // may stand on any frame of their holder, since props change frame.
  bool placed(std::string_view path, int frame) const;

 private:
  const tr::Symbol* symbolOf(const tr::Placement& p) const;
  const tr::SymbolLibrary& library_;
  const tr::Symbol& level_;
};

// A check of one level's tables: the faults it finds, each "row: what is wrong".
using TableCheck = std::function<std::vector<std::string>(const SceneView& scene)>;

// Registers the check of the level class `level` ("level2"), run when its symbol is loaded.
void registerTableCheck(const std::string& level, TableCheck check);

// Every class the scene names (its symbols' and its placements') is in the registry.
std::vector<std::string> checkClasses(const tr::SymbolLibrary& library, const tr::ClassRegistry& registry);

// Every fault of the loaded content: each message names the level (or the file) first.
std::vector<std::string> checkLevels(const tr::SymbolLibrary& library);

// Collects the faults of one level's tables with the row they belong to.
class Faults {
 public:
  void row(std::string name) { row_ = std::move(name); }
  void add(const std::string& what) { faults_.push_back(row_ + ": " + what); }
  std::vector<std::string> take() { return std::move(faults_); }

 private:
  std::string row_;
  std::vector<std::string> faults_;
};

}  // namespace room
