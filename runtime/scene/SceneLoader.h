#pragma once
// The game's symbols, read from its scene files (one file per level or screen set; the game
// loads several). See docs/scene-format.md for the format.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "runtime/scene/SceneError.h"
#include "runtime/scene/Symbol.h"

namespace tr {

class SymbolLibrary {
 public:
  // Reads every symbol of a scene file. Throws SceneError naming the file, the JSON path and the
  // fault; a file that fails adds nothing.
  void loadFile(const std::string& path);
  // The same for scene text already in memory; `file` names it in messages.
  void loadText(const std::string& text, const std::string& file);

  // Checks what one file cannot check alone: every placed symbol exists and no symbol name is
  // defined by two files. Throws one SceneError listing every problem, a line each.
  void validate() const;

  const Symbol* find(const std::string& name) const;
  // Every symbol, by name.
  std::vector<const Symbol*> symbols() const;
  std::size_t size() const { return symbols_.size(); }

 private:
  struct Duplicate {
    std::string name, firstFile, laterFile;
  };
  std::map<std::string, Symbol> symbols_;
  std::vector<Duplicate> duplicates_;  // the first definition is the one kept
};

}  // namespace tr
