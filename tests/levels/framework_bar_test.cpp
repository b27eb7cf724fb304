// The first generation's inventory bar on level 2: the next arrow, compaction, bar pages and the
// parking point, and slot numbers out of range.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

// Where an item's clip waits while its slot is not on the shown page.
constexpr double kParkX = 0.45, kParkY = -428.6;

struct ArrowCase {
  const char* name;
  int itemsTaken;
  double alpha;
  bool covered;
};

class NextArrowOnPageZero : public ::testing::TestWithParam<ArrowCase> {};

// A page shows five slots, so slot 6 is the first of page 1 and five items still leave the arrow
// disabled. The alpha of 0.58 belongs to a bar that has held nothing yet; from the first item on,
// disabled is 0.5.
TEST_P(NextArrowOnPageZero, IsEnabledExactlyWhenSlotSixHoldsAnItem) {
  RoomGame g;
  for (int n = 1; n <= GetParam().itemsTaken; ++n) g.take(n);
  EXPECT_DOUBLE_EQ(g.level().node("next_inv")->alpha(), GetParam().alpha);
  EXPECT_EQ(g.level().node("nhit")->visible, GetParam().covered);
}

INSTANTIATE_TEST_SUITE_P(Bar, NextArrowOnPageZero,
                         ::testing::Values(ArrowCase{"nothing_taken_yet", 0, 0.58, true},
                                           ArrowCase{"one_item", 1, 0.5, true}, ArrowCase{"exactly_five", 5, 0.5, true},
                                           ArrowCase{"a_sixth", 6, 1, false}, ArrowCase{"eight", 8, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bar, ASixthItemWaitsOutOfSightUntilTheNextPage) {
  RoomGame g;
  // Items 5 and 6 are skipped so that item and slot numbers differ: item 7 lands in slot 5, the
  // last of page 0, and item 8 in slot 6.
  for (int n : {1, 2, 3, 4, 7, 8}) g.take(n);
  EXPECT_EQ(g.bar().slot(6).objectId, 8);
  EXPECT_NE(g.refused("press bgClip.storagedevice.stobj8"), "");
  g.run("press bgClip.next_inv");
  EXPECT_EQ(g.level().pages().scount1, 1);
  g.run("press bgClip.storagedevice.stobj8");
  EXPECT_EQ(g.level().selected.get(), g.bar().itemClip(8).get());
  // The slots of page 0 wait at the parking point, their items with them.
  EXPECT_DOUBLE_EQ(g.bar().itemClip(1)->x, kParkX);
  EXPECT_DOUBLE_EQ(g.bar().itemClip(7)->y, kParkY);
}

TEST(Bar, RemovingAnItemMovesTheLaterOnesDownASlot) {
  RoomGame g;
  for (int n = 1; n <= 8; ++n) g.take(n);
  g.level().removeItem(3);
  std::vector<int> held;
  for (int i = 1; i <= 8; ++i) held.push_back(g.bar().slot(i).objectId);
  // Items 4 to 8 each move down one slot, and slot 8 is left with objectId 0 and free 0. An item's
  // refid is its slot number, so item 6 now has refid 5.
  EXPECT_EQ(held, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 0}));
  EXPECT_EQ(g.bar().slot(8).free, 0);
  EXPECT_EQ(g.bar().item(6).refid, 5);
  // The item that waited in slot 6 now shows in the fifth place of page 0.
  EXPECT_EQ(g.bar().itemClip(6)->x, g.bar().home(5).x);
  EXPECT_EQ(g.bar().itemClip(6)->y, g.bar().home(5).y);
  g.run("press bgClip.storagedevice.stobj6");
}

// Items are taken in order, so item n sits in slot n. Page p shows slots 5p+1 to 5p+5, and on
// pages 1 and 2 the next arrow depends on slot 5p+6: with 11 items, page 1 finds slot 11 held and
// enables it. Page 2 can only be reached with at least 11 items, page 3 with at least 16.
struct PageCase {
  const char* name;
  int itemsHeld;
  int page;  // reached by pressing the next arrow
  double nextAlpha;
  bool nextCovered;
};

class ArrivingOnAPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(ArrivingOnAPage, ShowsTheArrowsOfThatPage) {
  RoomGame g;
  for (int n = 1; n <= GetParam().itemsHeld; ++n) g.take(n);
  for (int p = 0; p < GetParam().page; ++p) g.run("press bgClip.next_inv");
  EXPECT_EQ(g.level().pages().scount1, GetParam().page);
  EXPECT_DOUBLE_EQ(g.level().node("prev_inv")->alpha(), 1);
  EXPECT_FALSE(g.level().node("phit")->visible);
  EXPECT_DOUBLE_EQ(g.level().node("next_inv")->alpha(), GetParam().nextAlpha);
  EXPECT_EQ(g.level().node("nhit")->visible, GetParam().nextCovered);
  // Back to page 0, whose previous arrow is disabled at 0.5 from the first page move on.
  for (int p = 0; p < GetParam().page; ++p) g.run("press bgClip.prev_inv");
  EXPECT_EQ(g.level().pages().scount1, 0);
  EXPECT_DOUBLE_EQ(g.level().node("prev_inv")->alpha(), 0.5);
  EXPECT_TRUE(g.level().node("phit")->visible);
  for (int n = 1; n <= std::min(5, GetParam().itemsHeld); ++n)
    EXPECT_EQ(g.bar().itemClip(n)->x, g.bar().home(n).x) << "item " << n;
}

INSTANTIATE_TEST_SUITE_P(Bar, ArrivingOnAPage,
                         ::testing::Values(PageCase{"page1_slot11_empty", 7, 1, 0.5, true},
                                           PageCase{"page1_slot11_held", 11, 1, 1, false},
                                           PageCase{"page2_slot16_empty", 12, 2, 0.58, true},
                                           PageCase{"page2_slot16_held", 16, 2, 1, false},
                                           PageCase{"page3_always_disabled", 19, 3, 0.58, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bar, OnPageOneWithElevenItemsAnyRemovalDisablesTheNextArrow) {
  // The removed item comes from page 0, from page 1 and from slot 11 itself. Each time ten items
  // remain and the later ones move down, so slot 11 ends up empty.
  for (int removed : {1, 6, 11}) {
    RoomGame g;
    for (int n = 1; n <= 11; ++n) g.take(n);
    g.run("press bgClip.next_inv");
    ASSERT_DOUBLE_EQ(g.level().node("next_inv")->alpha(), 1);
    g.level().removeItem(removed);
    EXPECT_DOUBLE_EQ(g.level().node("next_inv")->alpha(), 0.5) << "removed item " << removed;
    EXPECT_TRUE(g.level().node("nhit")->visible);
    EXPECT_EQ(g.refused("press bgClip.next_inv").empty(), false);
  }
}

TEST(Bar, AnItemTakenOnALaterPageWaitsAtTheParkingPoint) {
  RoomGame g;
  for (int n = 1; n <= 6; ++n) g.take(n);
  g.run("press bgClip.next_inv");
  // Leaves items 1 and 2 while page 1 stays shown, so item 7 gets slot 3, which is on page 0 and
  // out of sight.
  for (int n = 3; n <= 6; ++n) g.level().removeItem(n);
  g.take(7);
  EXPECT_EQ(g.bar().item(7).refid, 3);
  EXPECT_DOUBLE_EQ(g.bar().itemClip(7)->x, kParkX);
  EXPECT_DOUBLE_EQ(g.bar().itemClip(7)->y, kParkY);
  g.run("press bgClip.prev_inv");
  EXPECT_EQ(g.bar().itemClip(7)->x, g.bar().home(3).x);
  g.run("press bgClip.storagedevice.stobj7");
}

// A bar with no free slot, or whose first free slot is the last: nothing is placed or moved, and
// no slot past the thirtieth is touched.
TEST(Bar, SlotNumbersOutOfRangeChangeNothing) {
  RoomGame g;
  auto& bar = g.bar();
  // A free of 1 means taken, so this fills the bar without any items and the search for a free
  // slot ends at 31.
  for (int i = 1; i <= 30; ++i) bar.slot(i).free = 1;
  g.level().addstorage(5);
  EXPECT_EQ(g.level().freeSlot, 31);
  EXPECT_EQ(bar.item(5).refid, 0);
  EXPECT_EQ(bar.item(5).id, 0);
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(bar.slot(i).objectId, 0) << "slot " << i;
  g.level().move_inv();
  // Closing the gap at slot 30 would need a slot 31 to move down from, so move_inv must leave it
  // as it is.
  bar.slot(30).free = 0;
  g.level().move_inv();
  EXPECT_EQ(bar.slot(30).free, 0);
  // getfreespace also marks the slot it returns as taken, so the second call gives 31, the answer
  // for a full bar.
  EXPECT_EQ(bar.getfreespace(), 30);
  EXPECT_EQ(bar.getfreespace(), 31);
}

}  // namespace
