/*
 * Finds the shell by casting a root clip to Mainclass: shellOf answers null when that fails, while
 * theShell throws std::logic_error.
 */
#include "shell/ShellAccess.h"

#include <stdexcept>

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

Mainclass* shellOf(const tr::Node& node) { return dynamic_cast<Mainclass*>(node.rootClip()); }

Mainclass& theShell() {
  auto* shell = tr::Runtime::exists() ? dynamic_cast<Mainclass*>(tr::Runtime::current().root()) : nullptr;
  if (!shell) throw std::logic_error("the game shell is not running");
  return *shell;
}

}  // namespace shell
