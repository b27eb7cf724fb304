#pragma once
// Reads values by path, as the driver's `get` and `expect` do: `options.visible`, `root.label`,
// `bgClip.open21`, `bgClip.storagedevice.pos3.objectId`, `store.strloc`.
#include <optional>
#include <string>

#include "runtime/Runtime.h"

namespace app {

struct PathValue {
  bool ok = true;
  std::string text;  // the value, or what went wrong
};

PathValue readPath(tr::Runtime& rt, const std::string& path);

// The node a path names (root, a child path, bgClip and field nodes along the way), or null
// with `why` saying which part names nothing (or that a part is empty).
tr::Node* resolveNode(tr::Runtime& rt, const std::string& path, std::string* why = nullptr);

}  // namespace app
