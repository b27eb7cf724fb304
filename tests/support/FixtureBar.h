#pragma once
// A small room holding only an inventory bar, for the tests of the shared paged bars: the bar
// with its 30 slots 60 px apart and their items, the two page arrows and their covers, under the
// names a room gives them, and the paged bar of the kind tested on it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/room/PageArrows.h"
#include "levels/room/SlotBar.h"
#include "tests/support/RuntimeFixture.h"

namespace testsupport {

struct BarNaming {
  const char* name;
  const char* bar;
  room::SlotBarShape shape;
  room::PageArrowNames arrows;
  tr::Ev input;
};

inline void PrintTo(const BarNaming& n, std::ostream* os) { *os << n.name; }

template <class Paging>
class FixtureBar {
 public:
  // `extra`: what the paged bar takes beside the bar and its arrows.
  template <class... Extra>
  explicit FixtureBar(const BarNaming& n, Extra... extra) : naming(n) {
    using tr::test::place;
    w.book.add("item", 1, 40, 40);
    w.book.add("slot", 1, 50, 50);
    w.book.add("arrow", 1, 40, 40);
    tr::Symbol& bar = w.book.add("bar");
    for (int i = 1; i <= 30; ++i) place(bar, n.shape.slotPrefix + std::to_string(i), "slot", 1, 1, 60.0 * i, 0);
    for (int i = 1; i <= n.shape.items; ++i)
      place(bar, n.shape.itemPrefix + std::to_string(i), "item", 1, 1, -100, -100);
    tr::Symbol& room = w.book.add("room");
    place(room, n.bar, "bar", 1, 1, 0, 600);
    place(room, n.arrows.next, "arrow", 1, 1, 1200, 640);
    place(room, n.arrows.prev, "arrow", 1, 1, 0, 640);
    place(room, n.arrows.nextCover, "arrow", 1, 1, 1200, 640);
    place(room, n.arrows.prevCover, "arrow", 1, 1, 0, 640);
    root = w.showRoot("room");
    slots.emplace(*root->clip(n.bar).get(), n.shape);
    arrows.emplace(*root, n.arrows, n.input);
    paged.emplace(*slots, *arrows, extra...);
    slots->recordHomes();
    slots->clear();
    paged->start();
  }

  // Item n into the first free slot, then the compaction, as a pick-up does.
  void take(int n) {
    int s = slots->getfreespace();
    if (!slots->hasSlot(s)) return;
    slots->item(n).refid = s;
    slots->item(n).id = n;
    slots->placeobj(n);
    paged->move_inv();
  }
  void takeFirst(int count) {
    for (int n = 1; n <= count; ++n) take(n);
  }
  void remove(int n) {
    slots->freeItem(n);
    paged->move_inv();
  }
  double nextAlpha() { return root->node(naming.arrows.next)->alpha(); }
  bool nextCovered() { return root->node(naming.arrows.nextCover)->visible; }
  double prevAlpha() { return root->node(naming.arrows.prev)->alpha(); }
  bool prevCovered() { return root->node(naming.arrows.prevCover)->visible; }
  std::vector<int> held(int upTo) {
    std::vector<int> v;
    for (int i = 1; i <= upTo; ++i) v.push_back(slots->slot(i).objectId);
    return v;
  }

  const BarNaming& naming;
  tr::test::World w;
  std::shared_ptr<tr::Clip> root;
  std::optional<room::SlotBar> slots;
  std::optional<room::PageArrows> arrows;
  std::optional<Paging> paged;
};

}  // namespace testsupport
