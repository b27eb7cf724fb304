#pragma once
// The paged inventory bar of the later rooms: five slots a page, pages 0 to 5, the compaction that
// runs the next-arrow table on every pass, and the page moves that park the slots before the page
// shown. The bar's names (slots, items, their fields) come with the SlotBar and the arrows' names
// and input (press or click) with the PageArrows, so rooms that call these children differently
// share it.
#include <array>

#include "levels/room/PageArrows.h"
#include "levels/room/SlotBar.h"
#include "runtime/Fields.h"

namespace room {

// One test of the next arrow: on page `page`, slot `slot` holding an item (`held`) or empty enables
// or disables the arrow.
struct NextArrowTest {
  int page;
  int slot;
  bool held;
  bool enable;
};

// In this order; the later tests of a page win. With the slots packed from slot 1 the next arrow
// on page p (0 to 3) is enabled exactly when the first slot of page p + 1 holds an item; on pages 4
// and 5 it keeps its state.
inline constexpr std::array<NextArrowTest, 8> kNextArrowTable{{
    {0, 5, true, true},
    {1, 11, true, true},
    {2, 16, true, true},
    {3, 21, true, true},
    {0, 6, false, false},
    {1, 11, false, false},
    {2, 16, false, false},
    {3, 21, false, false},
}};

class PagedBar {
 public:
  static constexpr int kSlotsAPage = 5;
  static constexpr int kLastPage = 5;
  static constexpr int kPasses = 30;  // a compaction's passes
  static constexpr double kDisabledAlpha = 0.5;
  static constexpr double kStartAlpha = 0.58;

  PagedBar(SlotBar& bar, PageArrows& arrows) : bar_(bar), arrows_(arrows) {}

  // scount1 .. scount3 and inVar1 .. inVar4 as fields of the level.
  void exposeTo(tr::FieldTable& fields);

  int scount1 = 0;              // the page shown, 0 to 5
  int scount2 = 0;              // the slots the last next move parked (5 a page)
  int scount3 = 0;              // the offset of the last previous move
  std::array<bool, 5> inVar{};  // inVar1 .. inVar4: the next arrow's state on pages 0 to 3 (index 0 unused)

  // Both arrows dimmed behind their covers, as at the level's first start.
  void start() { arrows_.start(kStartAlpha); }
  // The compaction: a gap travels one slot a pass to the end of the occupied run.
  void move_inv();
  // The next-arrow tests for the page shown.
  void checkout();
  void movenext_inv();
  void moveprev_inv();

 private:
  SlotBar& bar_;
  PageArrows& arrows_;
};

}  // namespace room
