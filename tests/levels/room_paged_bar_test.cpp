// The paged bar of the later rooms on a small room of its own: the next-arrow table, compaction,
// the page moves and the parking point, under the two namings the rooms give the bar (the room
// views' `storagedevice` with pressed arrows, and the page-numbered room's `inventory` with
// clicked ones).
#include <gtest/gtest.h>

#include "levels/room/PagedBar.h"
#include "tests/support/FixtureBar.h"

namespace {

using namespace tr;
using namespace tr::test;

constexpr double kParkX = 0.45, kParkY = -428.6;
constexpr int kItems = 30;

using Naming = testsupport::BarNaming;
using Room = testsupport::FixtureBar<room::PagedBar>;

const Naming kNamings[] = {
    {"storagedevice_pressed",
     "storagedevice",
     room::SlotBarShape{.items = kItems},
     {"next_inv", "prev_inv", "nhit", "phit"},
     Ev::Press},
    {"inventory_clicked",
     "inventory",
     room::SlotBarShape{.items = kItems, .itemPrefix = "obj", .thingPrefix = "tak", .slotItemField = "objId"},
     {"nextInv", "prevInv", "nhit", "phit"},
     Ev::Click},
};

class PagedBar : public ::testing::TestWithParam<Naming> {};

// What the next arrow shows after the items are taken (from item 1) and, where given, one is
// removed, on the page reached by next presses.
struct ArrowCase {
  const char* name;
  int taken;
  int page;
  int removed;  // 0: none
  bool enabled;
};

const ArrowCase kArrowCases[] = {
    {"five_items_page_0", 5, 0, 0, false},
    {"a_sixth_item_page_0", 6, 0, 0, true},
    {"slot_six_emptied_page_0", 6, 0, 2, false},
    {"eleven_items_page_1", 11, 1, 0, true},
    {"eleven_less_one_page_1", 11, 1, 4, false},
    {"sixteen_items_page_2", 16, 2, 0, true},
    {"twenty_one_items_page_3", 21, 3, 0, true},
    {"twenty_one_less_one_page_3", 21, 3, 21, false},
    {"page_4_keeps_its_state", 21, 4, 0, true},
    {"page_4_keeps_it_after_a_removal", 21, 4, 1, true},
    {"page_5_keeps_it_after_a_removal", 21, 5, 3, true},
};

TEST_P(PagedBar, NextArrowFollowsTheFirstSlotOfTheNextPage) {
  for (const auto& c : kArrowCases) {
    SCOPED_TRACE(c.name);
    Room r(GetParam());
    r.takeFirst(c.taken);
    for (int p = 0; p < c.page; ++p) r.paged->movenext_inv();
    if (c.removed) r.remove(c.removed);
    EXPECT_EQ(r.paged->scount1, c.page);
    EXPECT_DOUBLE_EQ(r.nextAlpha(), c.enabled ? 1 : 0.5);
    EXPECT_EQ(r.nextCovered(), !c.enabled);
    if (c.page >= 1) {
      EXPECT_DOUBLE_EQ(r.prevAlpha(), 1);
      EXPECT_FALSE(r.prevCovered());
    }
    if (c.page <= 3) {
      EXPECT_EQ(r.paged->inVar[static_cast<std::size_t>(c.page) + 1], c.enabled);
    }
  }
}

TEST_P(PagedBar, StartsWithBothArrowsDimmedBehindTheirCovers) {
  Room r(GetParam());
  EXPECT_DOUBLE_EQ(r.nextAlpha(), 0.58);
  EXPECT_DOUBLE_EQ(r.prevAlpha(), 0.58);
  EXPECT_TRUE(r.nextCovered());
  EXPECT_TRUE(r.prevCovered());
}

TEST_P(PagedBar, ARemovalMovesEveryLaterItemDownOneSlot) {
  Room r(GetParam());
  r.takeFirst(11);
  r.paged->movenext_inv();
  r.remove(3);
  EXPECT_EQ(r.held(12), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0}));
  EXPECT_EQ(r.slots->item(6).refid, 5);
  // Item 7, now in slot 6, stands in the first place of page 1; item 6 waits parked.
  EXPECT_DOUBLE_EQ(r.slots->itemClip(7)->x, r.slots->home(1).x);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(6)->x, kParkX);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(6)->y, kParkY);
  EXPECT_DOUBLE_EQ(r.prevAlpha(), 1);
}

TEST_P(PagedBar, AnItemTakenOnALaterPageLandsWhereItsSlotStandsNow) {
  Room r(GetParam());
  r.takeFirst(3);
  r.paged->movenext_inv();
  // Slot 4 lies before page 1: parked.
  r.take(4);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(4)->x, kParkX);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(4)->y, kParkY);
  for (int n = 5; n <= 7; ++n) r.take(n);
  // Slot 7 shows in the second place of page 1.
  EXPECT_DOUBLE_EQ(r.slots->itemClip(7)->x, r.slots->home(2).x);
}

TEST_P(PagedBar, PageMovesShiftTheSlotsFiveAPage) {
  Room r(GetParam());
  r.takeFirst(16);
  r.paged->movenext_inv();
  r.paged->movenext_inv();
  EXPECT_EQ(r.paged->scount2, 10);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(10)->x, kParkX);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(11)->x, r.slots->home(1).x);
  r.paged->moveprev_inv();
  EXPECT_EQ(r.paged->scount1, 1);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(6)->x, r.slots->home(1).x);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(5)->x, kParkX);  // the earlier slots stay parked
  EXPECT_DOUBLE_EQ(r.prevAlpha(), 1);
  r.paged->moveprev_inv();
  EXPECT_EQ(r.paged->scount1, 0);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(1)->x, r.slots->home(1).x);
  EXPECT_DOUBLE_EQ(r.prevAlpha(), 0.5);
  EXPECT_TRUE(r.prevCovered());
  EXPECT_DOUBLE_EQ(r.nextAlpha(), 1);
}

TEST_P(PagedBar, PagesStopAtTheLastAndAtTheFirst) {
  Room r(GetParam());
  r.takeFirst(3);
  for (int p = 0; p < 7; ++p) r.paged->movenext_inv();
  EXPECT_EQ(r.paged->scount1, 5);
  EXPECT_EQ(r.paged->scount2, 25);
  for (int p = 0; p < 7; ++p) r.paged->moveprev_inv();
  EXPECT_EQ(r.paged->scount1, 0);
  EXPECT_DOUBLE_EQ(r.slots->itemClip(2)->x, r.slots->home(2).x);
}

// A full bar, or one whose only empty slot is the last, leaves the slots and the arrows alone.
TEST_P(PagedBar, AFullBarChangesNothing) {
  Room r(GetParam());
  r.takeFirst(29);
  r.root->node(GetParam().arrows.next)->setAlpha(0.3);
  r.paged->move_inv();
  EXPECT_DOUBLE_EQ(r.nextAlpha(), 0.3);
  r.take(30);
  EXPECT_DOUBLE_EQ(r.nextAlpha(), 0.3);
  EXPECT_EQ(r.slots->getfreespace(), 31);
  r.paged->move_inv();
  EXPECT_EQ(r.held(30).back(), 30);
}

// The arrows answer the input their room gives them.
TEST_P(PagedBar, ArrowsAnswerTheirRoomsInput) {
  Room r(GetParam());
  r.takeFirst(6);
  r.arrows->arm(&*r.paged, &room::PagedBar::movenext_inv, &room::PagedBar::moveprev_inv);
  auto next = r.root->node(GetParam().arrows.next);
  r.w.rt.pointerDown(1210, 650);
  EXPECT_EQ(r.paged->scount1, GetParam().input == Ev::Press ? 1 : 0);
  r.w.rt.pointerUp(1210, 650);
  EXPECT_EQ(r.paged->scount1, 1);
  EXPECT_TRUE(next->visible);
}

INSTANTIATE_TEST_SUITE_P(Rooms, PagedBar, ::testing::ValuesIn(kNamings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
