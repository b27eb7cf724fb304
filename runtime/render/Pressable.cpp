/*
 * Finds the nodes that take a tap and tests whether a tap at their centre gets to them. The reach
 * tests climb from the node hit through its parents, so a hit on a button's label counts for the
 * button.
 */
#include "runtime/render/Pressable.h"

#include "runtime/sdl/StageView.h"

namespace tr {

bool isPressable(const Node& n) {
  if (!n.mouseEnabled || n.isNull()) return false;
  if (!n.buttonMode && !n.hasListener(Ev::Press) && !n.hasListener(Ev::Click)) return false;
  Rect b = n.boundsInStage();
  // Both sides must be near the stage's size: a strip as wide as the stage but only 100 high can
  // still be pressed.
  return !(b.w >= kStageWidth * 0.95 && b.h >= kStageHeight * 0.95);
}

bool reachedAtCentre(const Node& n, const Runtime& rt) {
  Point c = n.boundsInStage().centre();
  for (const Node* p = rt.hitTest(c.x, c.y); p; p = p->parent())
    if (p == &n) return true;
  return false;
}

namespace {
void gatherPressables(const Node& n, std::vector<const Node*>& things, std::vector<Point>& centres) {
  if (!n.visible) return;
  // Both lists grow together, because the hits are later matched to the things by index.
  if (isPressable(n)) things.push_back(&n), centres.push_back(n.boundsInStage().centre());
  for (const auto& c : n.children()) gatherPressables(*c, things, centres);
}
}  // namespace

std::unordered_set<const Node*> reachedAtCentres(const Node& root, const Runtime& rt) {
  std::vector<const Node*> things;
  std::vector<Point> centres;
  gatherPressables(root, things, centres);
  std::vector<Node*> hits = rt.hitTestAll(centres);
  std::unordered_set<const Node*> reached;
  for (std::size_t i = 0; i < things.size(); ++i)
    for (const Node* p = hits[i]; p; p = p->parent())
      if (p == things[i]) {
        reached.insert(things[i]);
        break;
      }
  return reached;
}

const Node* pressableAt(const Node* hit) {
  for (const Node* n = hit; n; n = n->parent())
    if (isPressable(*n)) return n;
  return nullptr;
}

}  // namespace tr
