// The paged bar of the early rooms on a small room of its own: the next arrow's tests, which act
// on a change of their state only, the arrows a page move arrives with (the start alpha on pages
// 2 and 3), the page moves within a level's bounds and the parking point.
#include <gtest/gtest.h>

#include "levels/room/EarlyPagedBar.h"
#include "tests/support/FixtureBar.h"

namespace {

using testsupport::BarNaming;
using Room = testsupport::FixtureBar<room::EarlyPagedBar>;

constexpr double kParkX = 0.45, kParkY = -428.6;
const BarNaming kBar{"storagedevice", "storagedevice", room::SlotBarShape{.items = 30},
                     room::PageArrowNames{"next_inv", "prev_inv", "nhit", "phit"}, tr::Ev::Press};
// Level 2's bounds: a next move repositions slots 1 to 19, a previous one 21 down.
constexpr room::PageBounds kBounds{.nextLast = 19, .prevFirst = 21};

// The next arrow after the items are taken (from item 1), the pages reached by next presses and,
// where given, one item removed.
struct ArrowCase {
  const char* name;
  int taken;
  int page;
  int removed;  // 0: none
  double alpha;
  bool covered;
};

const ArrowCase kArrowCases[] = {
    {"nothing_taken_keeps_the_start_alpha", 0, 0, 0, 0.58, true},
    {"one_item_dims_it_to_half", 1, 0, 0, 0.5, true},
    {"exactly_five_stay_disabled", 5, 0, 0, 0.5, true},
    {"a_sixth_enables_it", 6, 0, 0, 1, false},
    {"slot_six_emptied_on_page_0", 6, 0, 2, 0.5, true},
    {"eleven_on_page_1", 11, 1, 0, 1, false},
    {"eleven_less_one_on_page_1", 11, 1, 7, 0.5, true},
    {"arriving_on_page_2_with_slot_16_empty", 15, 2, 0, 0.58, true},
    {"arriving_on_page_2_with_slot_16_held", 16, 2, 0, 1, false},
    {"arriving_on_page_3_always_disabled", 21, 3, 0, 0.58, true},
    {"page_3_keeps_it_after_a_removal", 21, 3, 1, 0.58, true},
};

TEST(EarlyPagedBar, NextArrowFollowsTheFirstSlotOfTheNextPage) {
  for (const auto& c : kArrowCases) {
    SCOPED_TRACE(c.name);
    Room r(kBar, kBounds);
    r.takeFirst(c.taken);
    for (int p = 0; p < c.page; ++p) r.paged->movenext_inv();
    if (c.removed) r.remove(c.removed);
    EXPECT_EQ(r.paged->scount1, c.page);
    EXPECT_DOUBLE_EQ(r.nextAlpha(), c.alpha);
    EXPECT_EQ(r.nextCovered(), c.covered);
    if (c.page >= 1) {
      EXPECT_DOUBLE_EQ(r.prevAlpha(), 1);
      EXPECT_FALSE(r.prevCovered());
    }
  }
}

TEST(EarlyPagedBar, CheckoutTellsWhichFirstSlotsAreHeld) {
  Room r(kBar, kBounds);
  r.takeFirst(12);
  r.paged->checkout();
  EXPECT_TRUE(r.paged->inVar[1]);
  EXPECT_TRUE(r.paged->inVar[2]);
  EXPECT_FALSE(r.paged->inVar[3]);
}

TEST(EarlyPagedBar, BackOnPageZeroThePreviousArrowIsDisabled) {
  Room r(kBar, kBounds);
  r.takeFirst(7);
  r.paged->movenext_inv();
  EXPECT_DOUBLE_EQ(r.nextAlpha(), 0.5);
  r.paged->moveprev_inv();
  EXPECT_EQ(r.paged->scount1, 0);
  EXPECT_DOUBLE_EQ(r.prevAlpha(), 0.5);
  EXPECT_TRUE(r.prevCovered());
  EXPECT_DOUBLE_EQ(r.nextAlpha(), 1);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(1)->x, r.slots->home(1).x);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(6)->x, r.slots->home(6).x);
}

TEST(EarlyPagedBar, PageMovesRepositionOnlyTheSlotsWithinTheLevelsBounds) {
  Room r(kBar, kBounds);
  r.takeFirst(20);
  r.paged->movenext_inv();
  EXPECT_EQ(r.paged->scount2, 5);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(5)->x, kParkX);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(5)->y, kParkY);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(19)->x, r.slots->home(14).x);
  // Slot 20 lies past the next move's bound: it stays at its own home.
  EXPECT_DOUBLE_EQ(r.slots->itemClip(20)->x, r.slots->home(20).x);
  r.paged->moveprev_inv();
  EXPECT_EQ(r.paged->scount2, 1);
  EXPECT_EQ(r.paged->scount3, 0);
  for (int n : {1, 5, 19, 20}) EXPECT_DOUBLE_EQ(r.slots->itemClip(n)->x, r.slots->home(n).x) << n;
}

TEST(EarlyPagedBar, AnItemTakenOnALaterPageWaitsParkedInItsSlot) {
  Room r(kBar, kBounds);
  r.takeFirst(2);
  r.paged->movenext_inv();
  r.take(3);
  EXPECT_EQ(r.slots->item(3).refid, 3);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(3)->x, kParkX);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(3)->y, kParkY);
  r.paged->moveprev_inv();
  EXPECT_DOUBLE_EQ(r.slots->itemClip(3)->x, r.slots->home(3).x);
}

TEST(EarlyPagedBar, PagesStopAtTheLast) {
  Room r(kBar, kBounds);
  r.takeFirst(3);
  for (int p = 0; p < 7; ++p) r.paged->movenext_inv();
  EXPECT_EQ(r.paged->scount1, 5);
  EXPECT_EQ(r.paged->scount2, 25);
}

}  // namespace
