// Item panels of the first generation on a small room of its own: opening, closing, the drop
// once, the gate flags, a hot spot inside a panel, and two faults mended: an item removed while
// its panel is open stays out of the bar, and a panel opened again while it slides out ends in
// view.
#include "tests/support/FirstGenerationRoom.h"

namespace {

using Room = testsupport::FirstGenerationRoom;

constexpr double kInX = 557, kInY = 309, kOutX = 594.15, kOutY = 1406.3;

TEST(Panels, OpeningHidesTheItemAndCoversTheViewClosingPutsItBack) {
  Room r;
  r.take(1);
  r.take(5);
  r.select(5);
  EXPECT_TRUE(r.isTrue("panelvar1"));
  EXPECT_EQ(r.selected(), "");
  EXPECT_EQ(r.item(5, "visible"), "false");
  EXPECT_EQ(r.at("storagedevice.pos2.glow"), "#ffffff alpha 1 strength 5");
  EXPECT_TRUE(r.shown("panel_stop_mc"));
  EXPECT_TRUE(r.ophide());
  EXPECT_NE(r.refused("press bgClip.hit1"), "");
  r.wait(540);
  EXPECT_DOUBLE_EQ(r.decimal("panel1.x"), kInX);
  EXPECT_DOUBLE_EQ(r.decimal("panel1.y"), kInY);
  r.click("panel1.close1");
  EXPECT_FALSE(r.isTrue("panelvar1"));
  EXPECT_FALSE(r.ophide());
  EXPECT_FALSE(r.shown("panel_stop_mc"));
  EXPECT_EQ(r.item(5, "visible"), "true");
  EXPECT_EQ(r.slotItem(2), 5);
  EXPECT_EQ(r.item(5, "glow"), "none");
  EXPECT_EQ(r.at("storagedevice.pos2.glow"), "none");
  r.wait(1040);
  EXPECT_DOUBLE_EQ(r.decimal("panel1.x"), kOutX);
  EXPECT_DOUBLE_EQ(r.decimal("panel1.y"), kOutY);
  // Any number of times, while no drop applies.
  r.select(5);
  r.wait(540);
  r.click("panel1.close1");
  EXPECT_EQ(r.item(5, "visible"), "true");
  EXPECT_FALSE(r.isTrue("fr1"));
}

TEST(Panels, TheChestIsDroppedOnceAtTheCloseAfterItsThingWasTaken) {
  Room r;
  r.take(5);
  r.take(1);
  r.select(5);
  r.wait(540);
  r.press("panel1.obj.thing6");
  r.click("panel1.close1");
  EXPECT_TRUE(r.isTrue("fr1"));
  EXPECT_EQ(r.item(5, "visible"), "false");
  EXPECT_EQ(r.slotItem(1), 1);
  EXPECT_EQ(r.slotItem(2), 6);
  EXPECT_EQ(r.slotFree(3), 0);
  EXPECT_FALSE(r.isTrue("fix"));
  // Opened no more: the drop is done once.
  EXPECT_NE(r.selectRefused(5), "");
}

struct GateCase {
  int item;
  int panel;
  const char* gate;  // "" : the panel sets none
};

class PanelGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(PanelGate, IsSetByOpeningEvenWhenClosedAtOnce) {
  Room r;
  r.take(GetParam().item);
  std::string k = std::to_string(GetParam().panel);
  r.select(GetParam().item);
  r.wait(540);  // the close button has slid into reach
  r.click("panel" + k + ".close" + k);
  // Every other flag of the open family stays false.
  for (int n = 1; n <= 5; ++n) {
    std::string flag = "open" + std::to_string(n);
    EXPECT_EQ(r.isTrue(flag), flag == GetParam().gate) << flag;
  }
  EXPECT_EQ(r.item(GetParam().item, "visible"), "true");
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelGate,
                         ::testing::Values(GateCase{5, 1, "open3"}, GateCase{7, 2, "open4"}, GateCase{8, 3, ""}),
                         [](const auto& info) { return "item" + std::to_string(info.param.item); });

TEST(Panels, AnItemUsedOnAHotSpotInsideAnOpenPanel) {
  Room r;
  r.take(9);
  r.take(7);
  r.select(7);
  r.wait(540);
  r.select(9);
  r.press("panel2.paper.hitstobj2");
  EXPECT_TRUE(r.isTrue("use2"));
  EXPECT_EQ(r.at("panel2.paper.frame"), "2");
  EXPECT_EQ(r.item(7, "frame"), "2");
  r.click("panel2.close2");
  EXPECT_EQ(r.item(7, "visible"), "true");
  EXPECT_EQ(r.slotItem(1), 7);
  EXPECT_EQ(r.selected(), "");
}

// A puzzle removes the item while its panel is open (as a lock's success removes its clue).
TEST(Panels, AnItemRemovedWhileItsPanelIsOpenStaysOutOfTheBarWhenThePanelCloses) {
  Room r;
  r.take(7);
  r.take(1);
  r.select(7);
  ASSERT_TRUE(r.isTrue("panelvar1"));
  r.remove(7);
  r.wait(540);
  EXPECT_EQ(r.slotItem(1), 1);
  r.click("panel2.close2");
  EXPECT_EQ(r.item(7, "visible"), "false");
  EXPECT_EQ(r.slotItem(1), 1);
  EXPECT_EQ(r.itemX(1), r.homeX(1));
  EXPECT_EQ(r.slotFree(2), 0);
}

TEST(Panels, OpenedAgainWhileSlidingOutItEndsInView) {
  Room r;
  r.take(7);
  r.select(7);
  r.wait(540);
  r.click("panel2.close2");
  r.wait(300);
  ASSERT_GT(r.decimal("panel2.y"), kInY);
  r.select(7);
  r.wait(1100);
  EXPECT_TRUE(r.isTrue("panelvar1"));
  EXPECT_DOUBLE_EQ(r.decimal("panel2.x"), kInX);
  EXPECT_DOUBLE_EQ(r.decimal("panel2.y"), kInY);
  r.click("panel2.close2");
  r.wait(1040);
  EXPECT_DOUBLE_EQ(r.decimal("panel2.y"), kOutY);
  EXPECT_FALSE(r.ophide());
}

}  // namespace
