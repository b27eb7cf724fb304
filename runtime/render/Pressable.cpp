#include "runtime/render/Pressable.h"

#include "runtime/sdl/StageView.h"

namespace tr {

bool isPressable(const Node& n) {
  if (!n.mouseEnabled || n.isNull()) return false;
  if (!n.buttonMode && !n.hasListener(Ev::Press) && !n.hasListener(Ev::Click)) return false;
  Rect b = n.boundsInStage();
  return !(b.w >= kStageWidth * 0.95 && b.h >= kStageHeight * 0.95);
}

bool reachedAtCentre(const Node& n, const Runtime& rt) {
  Point c = n.boundsInStage().centre();
  for (const Node* p = rt.hitTest(c.x, c.y); p; p = p->parent())
    if (p == &n) return true;
  return false;
}

const Node* pressableAt(const Node* hit) {
  for (const Node* n = hit; n; n = n->parent())
    if (isPressable(*n)) return n;
  return nullptr;
}

}  // namespace tr
