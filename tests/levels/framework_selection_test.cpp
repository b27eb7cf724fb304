// Selection, use rules and item removal of the first generation, on a small room of its own.
#include "tests/support/FirstGenerationRoom.h"

namespace {

using Room = testsupport::FirstGenerationRoom;

// The strengths differ, 4 on the item and 5 on its slot, so the two cannot be confused.
const char* const kItemGlow = "#ffffff alpha 1 strength 4";
const char* const kSlotGlow = "#ffffff alpha 1 strength 5";

TEST(Selection, HighlightsTheItemAndItsSlotAndMovesWithTheNextPress) {
  Room r;
  for (int n : {1, 2, 3}) r.take(n);
  r.select(2);
  EXPECT_EQ(r.item(2, "glow"), kItemGlow);
  EXPECT_EQ(r.at("storagedevice.pos2.glow"), kSlotGlow);
  EXPECT_EQ(r.number("num"), 2);
  // A second press on the selected item does not switch the selection off.
  r.select(2);
  EXPECT_EQ(r.item(2, "glow"), kItemGlow);
  EXPECT_EQ(r.at("storagedevice.pos2.glow"), kSlotGlow);
  r.select(3);
  EXPECT_EQ(r.item(2, "glow"), "none");
  EXPECT_EQ(r.at("storagedevice.pos2.glow"), "none");
  EXPECT_EQ(r.at("storagedevice.pos3.glow"), kSlotGlow);
  // Changing views keeps the selection.
  r.press("hit1");
  EXPECT_EQ(r.selected(), "stobj3");
}

// The cabinet's hot spot takes item 1 only; item 2 is another item.
struct HotSpotCase {
  const char* name;
  int selected;  // 0: nothing
  bool fires;
};

class CabinetHotSpot : public ::testing::TestWithParam<HotSpotCase> {};

TEST_P(CabinetHotSpot, TakesItsItemAndNothingElse) {
  Room r;
  r.take(1);
  r.take(2);
  r.press("hit1");
  // Number 0 makes the condition false, so that case presses the spot with no item selected.
  if (int n = GetParam().selected) r.select(n);
  r.press("cabinet.hitstobj1");
  EXPECT_EQ(r.isTrue("use1"), GetParam().fires);
  EXPECT_EQ(r.at("cabinet.frame"), GetParam().fires ? "2" : "1");
  // The press ends the selection in all three cases, a wrong item's included.
  EXPECT_EQ(r.selected(), "");
  for (int n : {1, 2}) EXPECT_EQ(r.item(n, "glow"), "none");
  // Slots are checked apart from items: once item 1 is used, item 2 sits in slot 1, and a glow
  // left there would mark an item not selected.
  for (int i : {1, 2}) EXPECT_EQ(r.at("storagedevice.pos" + std::to_string(i) + ".glow"), "none");
  if (GetParam().fires) {
    // Removed and the gap closed in the same event.
    EXPECT_EQ(r.item(1, "visible"), "false");
    // Item 2 moves from slot 2 to slot 1, and the slot it left reads free 0, as an empty one does.
    EXPECT_EQ(r.slotItem(1), 2);
    EXPECT_EQ(r.slotFree(2), 0);
    EXPECT_TRUE(r.isTrue("fix"));
  } else {
    EXPECT_EQ(r.slotItem(1), 1);
    EXPECT_EQ(r.slotItem(2), 2);
    if (GetParam().selected) r.select(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Use, CabinetHotSpot,
                         ::testing::Values(HotSpotCase{"nothing_selected", 0, false},
                                           HotSpotCase{"a_wrong_item", 2, false}, HotSpotCase{"its_item", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Use, AFreefunDropsItsItemOnceEvenWhenAnotherMovedIntoTheSlot) {
  Room r;
  r.take(3);
  r.take(4);
  r.freefun(1);  // before its flag: nothing
  EXPECT_EQ(r.slotItem(1), 3);
  r.setFlag("open1");
  r.freefun(1);
  EXPECT_TRUE(r.isTrue("fr2"));
  EXPECT_EQ(r.item(3, "visible"), "false");
  EXPECT_EQ(r.slotItem(1), 4);
  // The flag is still set and item 4 now sits in slot 1. A second drop by position would take item
  // 4, so only the first run may remove anything.
  r.freefun(1);
  EXPECT_EQ(r.slotItem(1), 4);
  EXPECT_EQ(r.item(4, "visible"), "true");
}

TEST(Use, APanelItemPressedWhileAnotherPanelIsOpenIsOnlySelected) {
  Room r;
  r.take(5);
  r.take(7);
  r.select(5);
  // Item 5's panel must be open here, or the press on item 7 would prove nothing.
  ASSERT_TRUE(r.isTrue("panelvar1"));
  r.select(7);
  EXPECT_EQ(r.selected(), "stobj7");
  EXPECT_EQ(r.item(7, "glow"), kItemGlow);
  EXPECT_FALSE(r.isTrue("open4"));
  EXPECT_FALSE(r.shown("panel2"));
  // Closing the open panel clears that selection.
  r.wait(540);
  r.click("panel1.close1");
  EXPECT_EQ(r.selected(), "");
}

}  // namespace
