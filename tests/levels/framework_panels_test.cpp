// Item panels of the first generation on level 2: opening, closing, the drop once, the gate
// flags, and two faults mended: an item removed while its panel is open stays out of the bar,
// and a panel opened again while it slides out ends in view.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

constexpr double kInX = 557, kInY = 309, kOutX = 594.15, kOutY = 1406.3;

TEST(Panels, OpeningHidesTheItemAndCoversTheViewClosingPutsItBack) {
  RoomGame g;
  g.take(1);
  g.take(5);
  g.run("press bgClip.storagedevice.stobj5");
  EXPECT_TRUE(g.level().panelvar1);
  EXPECT_FALSE(g.level().selected);
  EXPECT_FALSE(g.bar().itemClip(5)->visible);
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.glow"), "#ffffff alpha 1 strength 5");
  EXPECT_TRUE(g.level().node("panel_stop_mc")->visible);
  EXPECT_TRUE(g.shell().node("ophide")->visible);
  EXPECT_NE(g.refused("press bgClip.hit1"), "");
  g.wait(540);
  EXPECT_DOUBLE_EQ(g.level().node("panel1")->x, kInX);
  EXPECT_DOUBLE_EQ(g.level().node("panel1")->y, kInY);
  g.run("click bgClip.panel1.close1");
  EXPECT_FALSE(g.level().panelvar1);
  EXPECT_FALSE(g.shell().node("ophide")->visible);
  EXPECT_FALSE(g.level().node("panel_stop_mc")->visible);
  EXPECT_TRUE(g.bar().itemClip(5)->visible);
  EXPECT_EQ(g.bar().slot(2).objectId, 5);
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj5.glow"), "none");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.glow"), "none");
  g.wait(1040);
  EXPECT_DOUBLE_EQ(g.level().node("panel1")->x, kOutX);
  EXPECT_DOUBLE_EQ(g.level().node("panel1")->y, kOutY);
  // Any number of times, while no drop applies.
  g.run("press bgClip.storagedevice.stobj5");
  g.wait(540);
  g.run("click bgClip.panel1.close1");
  EXPECT_TRUE(g.bar().itemClip(5)->visible);
  EXPECT_FALSE(g.flag("fr1"));
}

TEST(Panels, TheChestIsDroppedOnceAtTheCloseAfterItsCardWasTaken) {
  RoomGame g;
  g.take(5);
  g.take(1);
  g.run("press bgClip.storagedevice.stobj5");
  g.wait(540);
  g.runAll({"press bgClip.panel1.obj.ac", "press bgClip.panel1.obj.ad", "press bgClip.panel1.obj.thing6"});
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj5.frame"), "3");
  g.run("click bgClip.panel1.close1");
  EXPECT_TRUE(g.flag("fr1"));
  EXPECT_FALSE(g.bar().itemClip(5)->visible);
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  EXPECT_EQ(g.bar().slot(2).objectId, 6);
  EXPECT_EQ(g.bar().slot(3).free, 0);
  EXPECT_FALSE(g.level().consumed);
}

struct GateCase {
  int item;
  int panel;
  const char* gate;  // "" : the panel sets none
};

class PanelGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(PanelGate, IsSetByOpeningEvenWhenClosedAtOnce) {
  RoomGame g;
  g.take(GetParam().item);
  std::string k = std::to_string(GetParam().panel);
  g.run("press bgClip.storagedevice.stobj" + std::to_string(GetParam().item));
  g.wait(540);  // the close button has slid into reach
  g.run("click bgClip.panel" + k + ".close" + k);
  if (*GetParam().gate) {
    EXPECT_TRUE(g.flag(GetParam().gate));
  }
  // Item 13's panel sets no flag: open19 stays false.
  EXPECT_FALSE(g.flag("open19"));
  EXPECT_TRUE(g.bar().itemClip(GetParam().item)->visible);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelGate,
                         ::testing::Values(GateCase{6, 2, "open4"}, GateCase{10, 3, "open17"}, GateCase{13, 4, ""},
                                           GateCase{15, 5, "open20"}, GateCase{17, 6, "open24"}),
                         [](const auto& info) { return "item" + std::to_string(info.param.item); });

TEST(Panels, ACandleUsedOnThePaperInsideItsPanel) {
  RoomGame g;
  g.take(9);
  g.take(10);
  g.run("press bgClip.storagedevice.stobj10");
  g.wait(540);
  g.run("press bgClip.storagedevice.stobj9");
  g.run("press bgClip.panel3.paper.hitstobj2");
  EXPECT_TRUE(g.flag("use2"));
  EXPECT_EQ(g.get("bgClip.panel3.paper.frame"), "2");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj10.frame"), "2");
  g.run("click bgClip.panel3.close3");
  EXPECT_TRUE(g.bar().itemClip(10)->visible);
  EXPECT_EQ(g.bar().slot(1).objectId, 10);
  EXPECT_FALSE(g.level().selected);
}

// A lock solved with its clue item in the bar; the player opens that item's panel within the
// 300 ms before the success step removes the item.
struct ClueCase {
  const char* name;
  int item;
  int panel;
  const char* view;
  const char* lock;
  std::vector<int> targets;
};

class ClueRemovedWhileItsPanelIsOpen : public ::testing::TestWithParam<ClueCase> {};

TEST_P(ClueRemovedWhileItsPanelIsOpen, StaysOutOfTheBarWhenThePanelCloses) {
  const ClueCase& c = GetParam();
  RoomGame g;
  for (const char* f : {"open4", "open14", "open17", "open20", "open24", "th13"}) g.flag(f) = true;
  for (const char* f : {"br1", "br2", "br3", "br4", "br5"}) g.flag(f) = true;
  g.take(c.item);
  g.take(1);
  g.go(c.view);
  g.wait(100);
  for (std::size_t i = 0; i < c.targets.size(); ++i)
    g.setDial(std::string("bgClip.") + c.lock + ".g" + std::to_string(i + 1), c.targets[i]);
  if (c.targets.back() == 1) g.setDial(std::string("bgClip.") + c.lock + ".g" + std::to_string(c.targets.size()), 7);
  std::string k = std::to_string(c.panel);
  g.run("press bgClip.storagedevice.stobj" + std::to_string(c.item));
  ASSERT_TRUE(g.level().panelvar1);
  g.wait(540);
  EXPECT_FALSE(g.bar().holdsItsSlot(c.item));
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  g.run("click bgClip.panel" + k + ".close" + k);
  EXPECT_FALSE(g.bar().itemClip(c.item)->visible);
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  EXPECT_EQ(g.bar().itemClip(1)->x, g.bar().home(1).x);
  EXPECT_EQ(g.bar().slot(2).free, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ClueRemovedWhileItsPanelIsOpen,
    ::testing::Values(ClueCase{"code_card", 6, 2, "zoom8", "systempuzzle", {9, 6, 2, 5}},
                      ClueCase{"folded_paper", 10, 3, "zoom19", "puzsol1", {9, 6, 10, 3}},
                      ClueCase{"paper_fan", 15, 5, "zoom25", "puzsol2", {4, 2, 3, 4}},
                      ClueCase{"note_tube", 17, 6, "zoom34", "puzsol3", {3, 1, 2, 4}},
                      ClueCase{"picture_book", 13, 4, "zoom22", "flower.flower", {1, 3, 2, 5, 6, 4, 4, 4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Panels, OpenedAgainWhileSlidingOutItEndsInView) {
  RoomGame g;
  g.take(6);
  g.run("press bgClip.storagedevice.stobj6");
  g.wait(540);
  g.run("click bgClip.panel2.close2");
  g.wait(300);
  ASSERT_GT(g.level().node("panel2")->y, kInY);
  g.run("press bgClip.storagedevice.stobj6");
  g.wait(1100);
  EXPECT_TRUE(g.level().panelvar1);
  EXPECT_DOUBLE_EQ(g.level().node("panel2")->x, kInX);
  EXPECT_DOUBLE_EQ(g.level().node("panel2")->y, kInY);
  g.run("click bgClip.panel2.close2");
  g.wait(1040);
  EXPECT_DOUBLE_EQ(g.level().node("panel2")->y, kOutY);
  EXPECT_FALSE(g.shell().node("ophide")->visible);
}

}  // namespace
