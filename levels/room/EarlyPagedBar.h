#pragma once
// The paged inventory bar of the early rooms (the first and second generations): five slots a
// page, pages 0 to 5, a compaction that runs the next-arrow tests on every pass, and page moves
// that set the arrows from a table of their own. It stands beside the later rooms' PagedBar
// rather than inside it: here the arrow tests act only on a change of the arrow state they keep
// (inVar1 to inVar3), checkout drops their page conditions, and a page move arrives with the
// arrows its row gives (a disabled next arrow at the start alpha on pages 2 and 3), while the
// later rooms' table tests the page shown alone and their moves work the offsets out.
#include <array>

#include "levels/room/PageArrows.h"
#include "levels/room/SlotBar.h"
#include "runtime/Fields.h"

namespace room {

// Which slots the page moves reposition: slots 1 to `nextLast` on a next move, `prevFirst` down
// on a previous one (a level's own bounds).
struct PageBounds {
  int nextLast = 0;
  int prevFirst = 0;
};

// One next-arrow test: slot `slot` held (or empty), on page `page` (kAnyPage: whatever the page),
// while the arrow state inVar`state` is `stateWas`. It sets that state to `held` and enables the
// next arrow when `held`, else disables it. checkout drops every page condition and the state
// condition of the tests that enable.
struct EarlyArrowTest {
  static constexpr int kAnyPage = -1;
  int slot;
  bool held;
  int page;
  int state;
  bool stateWas;
};

// In this order.
inline constexpr std::array<EarlyArrowTest, 7> kEarlyArrowTests{{
    {6, false, EarlyArrowTest::kAnyPage, 1, false},
    {5, true, 0, 1, false},
    {11, true, 1, 2, false},
    {16, true, 2, 3, false},
    {6, false, 0, 1, true},
    {11, false, 1, 2, true},
    {16, false, 2, 3, true},
}};

class EarlyPagedBar {
 public:
  static constexpr int kLastPage = 5;
  static constexpr int kPasses = 30;  // a compaction's passes
  static constexpr double kDisabledAlpha = 0.5;
  static constexpr double kStartAlpha = 0.58;

  EarlyPagedBar(SlotBar& bar, PageArrows& arrows, PageBounds bounds) : bar_(bar), arrows_(arrows), bounds_(bounds) {}

  // scount1 .. scount3 and inVar1 .. inVar3 as fields of the level.
  void exposeTo(tr::FieldTable& fields);

  int scount1 = 0;               // the page shown, 0 to 5
  int scount2 = 0, scount3 = 0;  // the slot offsets of the last page move
  std::array<bool, 4> inVar{};   // inVar1 .. inVar3: slots 6, 11, 16 held an item (index 0 unused)

  // Both arrows dimmed behind their covers, as at the level's first start.
  void start() { arrows_.start(kStartAlpha); }
  // The compaction: a gap travels one slot a pass to the end of the occupied run.
  void move_inv();
  // The arrow tests without their page conditions, at the start of every page move.
  void checkout() { arrowTests(false); }
  void movenext_inv();
  void moveprev_inv();

 private:
  void arrowTests(bool withConditions);
  SlotBar& bar_;
  PageArrows& arrows_;
  PageBounds bounds_;
};

}  // namespace room
