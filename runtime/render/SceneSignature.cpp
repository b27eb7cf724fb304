/*
 * Folds the visible scene and a few display and ad states into one 64-bit number, so that two
 * frames can be compared by a single value. The stage is walked depth first, parent before
 * children, and each value goes through the same hasher, whose multiply after each xor makes the
 * order of the values matter. What is left out here cannot change the result, so anything new that
 * affects drawing must be added too.
 */
#include "runtime/render/SceneSignature.h"

#include <bit>
#include <functional>
#include <string_view>

#include "runtime/Clip.h"
#include "runtime/render/Pressable.h"

namespace tr {
namespace {

struct Hasher {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over 64-bit words
  void add(std::uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  }
  void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
  void add(bool v) { add(std::uint64_t{v}); }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(std::string_view s) { add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
};

// What SceneDrawer reads of a node; a hidden node's subtree draws nothing.
void addNode(Hasher& h, const Node& n) {
  h.add(n.visible);
  if (!n.visible) return;
  h.add(n.x), h.add(n.y), h.add(n.scaleX), h.add(n.scaleY), h.add(n.alpha()), h.add(n.width), h.add(n.height);
  h.add(n.look());
  h.add(isPressable(n));
  if (const auto& g = n.glow()) {
    h.add(std::uint64_t{g->color.r} << 24 | std::uint64_t{g->color.g} << 16 | std::uint64_t{g->color.b} << 8 |
          g->color.a);
    h.add(g->alpha), h.add(g->blurX), h.add(g->blurY), h.add(g->strength);
  } else {
    h.add(std::uint64_t{0});
  }
  if (const auto* t = dynamic_cast<const TextField*>(&n)) {
    h.add(std::string_view(t->text));
    h.add(t->style.size), h.add(t->style.bold), h.add(std::uint64_t(t->style.align));
    h.add(std::uint64_t{t->style.color.r} << 24 | std::uint64_t{t->style.color.g} << 16 |
          std::uint64_t{t->style.color.b} << 8 | t->style.color.a);
  }
  // The walk is flat, so the count marks where this child list ends and the parent's next sibling
  // begins.
  h.add(static_cast<std::uint64_t>(n.children().size()));
  for (const auto& c : n.children()) {
    h.add(c.get());
    addNode(h, *c);
  }
}

}  // namespace

std::uint64_t sceneSignature(Runtime& rt) {
  Hasher h;
  addNode(h, rt.stage());
  const DisplayRequests& d = rt.display();
  h.add(d.alignTopLeft), h.add(d.exactFit);
  if (const AdService* ads = rt.services().ads.get()) {
    h.add(ads->bannerShown()), h.add(ads->showing());
    // Shifted by one so that a kind numbered 0 gives 1 and stays distinct from no kind, which
    // gives 0.
    h.add(std::uint64_t(ads->shownKind().has_value() ? int(*ads->shownKind()) + 1 : 0));
  }
  return h.h;
}

}  // namespace tr
