// The first generation's inventory bar on a small room of its own: the next arrow, compaction,
// bar pages and the parking point, and slot numbers out of range.
#include <algorithm>

#include "tests/support/FirstGenerationRoom.h"

namespace {

using Room = testsupport::FirstGenerationRoom;

constexpr double kParkX = 0.45, kParkY = -428.6;

struct ArrowCase {
  const char* name;
  int itemsTaken;
  double alpha;
  bool covered;
};

class NextArrowOnPageZero : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(NextArrowOnPageZero, IsEnabledExactlyWhenSlotSixHoldsAnItem) {
  Room r;
  r.takeFirst(GetParam().itemsTaken);
  EXPECT_DOUBLE_EQ(r.decimal("next_inv.alpha"), GetParam().alpha);
  EXPECT_EQ(r.shown("nhit"), GetParam().covered);
}

INSTANTIATE_TEST_SUITE_P(Bar, NextArrowOnPageZero,
                         ::testing::Values(ArrowCase{"nothing_taken_yet", 0, 0.58, true},
                                           ArrowCase{"one_item", 1, 0.5, true}, ArrowCase{"exactly_five", 5, 0.5, true},
                                           ArrowCase{"a_sixth", 6, 1, false}, ArrowCase{"eight", 8, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bar, ASixthItemWaitsOutOfSightUntilTheNextPage) {
  Room r;
  for (int n : {1, 2, 3, 4, 9, 10}) r.take(n);
  EXPECT_EQ(r.slotItem(6), 10);
  EXPECT_NE(r.selectRefused(10), "");
  r.next();
  EXPECT_EQ(r.page(), 1);
  r.select(10);
  EXPECT_EQ(r.selected(), "stobj10");
  // The slots of page 0 wait at the parking point, their items with them.
  EXPECT_DOUBLE_EQ(r.itemX(1), kParkX);
  EXPECT_DOUBLE_EQ(r.itemY(9), kParkY);
}

TEST(Bar, RemovingAnItemMovesTheLaterOnesDownASlot) {
  Room r;
  r.takeFirst(8);
  r.remove(3);
  std::vector<int> held;
  for (int i = 1; i <= 8; ++i) held.push_back(r.slotItem(i));
  EXPECT_EQ(held, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 0}));
  EXPECT_EQ(r.slotFree(8), 0);
  EXPECT_EQ(r.itemSlot(6), 5);
  // The item that waited in slot 6 now shows in the fifth place of page 0.
  EXPECT_EQ(r.itemX(6), r.homeX(5));
  EXPECT_EQ(r.itemY(6), r.homeY(5));
  r.select(6);
}

struct PageCase {
  const char* name;
  int itemsHeld;
  int page;  // reached by pressing the next arrow
  double nextAlpha;
  bool nextCovered;
};

class ArrivingOnAPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(ArrivingOnAPage, ShowsTheArrowsOfThatPage) {
  Room r;
  r.takeFirst(GetParam().itemsHeld);
  for (int p = 0; p < GetParam().page; ++p) r.next();
  EXPECT_EQ(r.page(), GetParam().page);
  EXPECT_DOUBLE_EQ(r.decimal("prev_inv.alpha"), 1);
  EXPECT_FALSE(r.shown("phit"));
  EXPECT_DOUBLE_EQ(r.decimal("next_inv.alpha"), GetParam().nextAlpha);
  EXPECT_EQ(r.shown("nhit"), GetParam().nextCovered);
  // Back to page 0, whose previous arrow is disabled at 0.5 from the first page move on.
  for (int p = 0; p < GetParam().page; ++p) r.prev();
  EXPECT_EQ(r.page(), 0);
  EXPECT_DOUBLE_EQ(r.decimal("prev_inv.alpha"), 0.5);
  EXPECT_TRUE(r.shown("phit"));
  for (int n = 1; n <= std::min(5, GetParam().itemsHeld); ++n) EXPECT_EQ(r.itemX(n), r.homeX(n)) << "item " << n;
}

INSTANTIATE_TEST_SUITE_P(Bar, ArrivingOnAPage,
                         ::testing::Values(PageCase{"page1_slot11_empty", 7, 1, 0.5, true},
                                           PageCase{"page1_slot11_held", 11, 1, 1, false},
                                           PageCase{"page2_slot16_empty", 12, 2, 0.58, true},
                                           PageCase{"page2_slot16_held", 16, 2, 1, false},
                                           PageCase{"page3_always_disabled", 19, 3, 0.58, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bar, OnPageOneWithElevenItemsAnyRemovalDisablesTheNextArrow) {
  for (int removed : {1, 6, 11}) {
    Room r;
    r.takeFirst(11);
    r.next();
    ASSERT_DOUBLE_EQ(r.decimal("next_inv.alpha"), 1);
    r.remove(removed);
    EXPECT_DOUBLE_EQ(r.decimal("next_inv.alpha"), 0.5) << "removed item " << removed;
    EXPECT_TRUE(r.shown("nhit"));
    EXPECT_NE(r.refused("press bgClip.next_inv"), "");
  }
}

TEST(Bar, AnItemTakenOnALaterPageWaitsAtTheParkingPoint) {
  Room r;
  r.takeFirst(6);
  r.next();
  for (int n = 3; n <= 6; ++n) r.remove(n);
  r.take(7);
  EXPECT_EQ(r.itemSlot(7), 3);
  EXPECT_DOUBLE_EQ(r.itemX(7), kParkX);
  EXPECT_DOUBLE_EQ(r.itemY(7), kParkY);
  r.prev();
  EXPECT_EQ(r.itemX(7), r.homeX(3));
  r.select(7);
}

// A bar with no free slot, or whose first free slot is the last: nothing is placed or moved, and
// no slot past the thirtieth is touched.
TEST(Bar, SlotNumbersOutOfRangeChangeNothing) {
  Room r;
  r.takeFirst(30);
  r.take(31);
  EXPECT_EQ(r.number("space"), 31);
  EXPECT_EQ(r.itemSlot(31), 0);
  EXPECT_EQ(r.number("storagedevice.stobj31.id"), 0);
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(r.slotItem(i), i) << "slot " << i;
  r.remove(30);
  EXPECT_EQ(r.slotFree(30), 0);
  EXPECT_EQ(r.slotItem(29), 29);
  r.take(32);
  EXPECT_EQ(r.number("space"), 30);
  EXPECT_EQ(r.slotItem(30), 32);
  r.take(33);
  EXPECT_EQ(r.number("space"), 31);
  EXPECT_EQ(r.itemSlot(33), 0);
}

}  // namespace
