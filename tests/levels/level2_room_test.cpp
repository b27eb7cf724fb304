// Level 2's own rows of the first generation's routines, played in the whole game: its view
// links, the big chest that keeps the player inside, the clock's hot spot, the freefun that drops
// the code card, the panels' gates and drops, the candle on the paper, each lock's clue removed
// while its panel is open, and the level chosen again starting fresh.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

struct LinkCase {
  const char* from;
  const char* link;
  const char* to;
  const char* opened;  // a flag that shows the link
};

class Level2ViewLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Level2ViewLink, LeadsToItsViewAndBackLeadsToTheRoomView) {
  RoomGame g;
  if (*GetParam().opened) g.flag(GetParam().opened) = true;
  g.go(GetParam().from);
  g.run(std::string("press bgClip.") + GetParam().link);
  EXPECT_EQ(g.level().currentLabel(), GetParam().to);
  // Back skips the view the link was in: from zoom8, reached through zoom7, it leads to bg1 and
  // not to zoom7.
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.level().currentLabel(), "bg1");
}

INSTANTIATE_TEST_SUITE_P(
    Level2, Level2ViewLink,
    ::testing::Values(LinkCase{"zoom7", "system1.ag", "zoom8", "open2"}, LinkCase{"zoom13", "draw1.ag1", "zoom12", ""},
                      LinkCase{"zoom16", "draw2.bd", "zoom15", ""}, LinkCase{"zoom20", "draw3.ca", "zoom19", ""},
                      LinkCase{"zoom26", "draw4.ka", "zoom25", ""}, LinkCase{"zoom35", "draw5.jc", "zoom34", ""},
                      LinkCase{"zoom39", "door.jm", "zoom38", ""}),
    [](const auto& info) { return std::string(info.param.to); });

TEST(Level2Views, TheBigChestKeepsThePlayerInsideUntilTheDoorKeyIsTaken) {
  RoomGame g;
  g.take(18);
  g.run("press bgClip.hit20");
  EXPECT_TRUE(g.level().node("back_btn")->visible);
  g.run("press bgClip.storagedevice.stobj18");
  g.run("press bgClip.box.hitstobj8");
  // stop_mc covers the level while the chest opens. After 2000 ms it is gone, but the back button
  // is hidden as well and stays so until thing19 is taken.
  EXPECT_TRUE(g.level().node("stop_mc")->visible);
  g.wait(2000);
  EXPECT_EQ(g.level().currentLabel(), "zoom37");
  EXPECT_TRUE(g.flag("pan1"));
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
  EXPECT_FALSE(g.level().node("back_btn")->visible);
  g.run("press bgClip.thing19");
  EXPECT_TRUE(g.flag("onevar1"));
  EXPECT_TRUE(g.level().node("back_btn")->visible);
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.get("bgClip.boxkey.frame"), "7");
  // A second visit finds the chest on frame 7 and the back button shown, since thing19 is already
  // taken.
  g.run("press bgClip.hit20");
  EXPECT_EQ(g.get("bgClip.box.frame"), "7");
  EXPECT_TRUE(g.level().node("back_btn")->visible);
}

TEST(Level2Views, ALevelChosenAgainStartsFresh) {
  RoomGame g;
  g.take(1);
  g.take(2);
  g.flag("open1") = true;
  g.run("press bgClip.hit5");
  // Long enough for the clock to count some seconds, which must survive the restart below.
  g.wait(3000);
  generation1::Level* before = &g.level();
  int seconds = g.shell().timeCount[2];
  g.run("click options");
  g.wait(1000);
  g.run("click optionsPanel.levelSelectBtn");
  g.wait(20);
  g.playFromTile();
  generation1::Level& l = g.level();
  EXPECT_NE(&l, before);
  EXPECT_EQ(l.currentLabel(), "bg1");
  EXPECT_FALSE(l.flag("th1"));
  EXPECT_FALSE(l.flag("open1"));
  EXPECT_EQ(g.get("bgClip.pillow.frame"), "1");
  EXPECT_EQ(l.pages().scount1, 0);
  // The bar must be empty and on its first page: free is 0 in all 30 slots, and both arrows are
  // dim and under their covers.
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(l.bar().slot(i).free, 0);
  EXPECT_DOUBLE_EQ(l.node("next_inv")->alpha(), 0.58);
  EXPECT_DOUBLE_EQ(l.node("prev_inv")->alpha(), 0.58);
  EXPECT_TRUE(l.node("nhit")->visible);
  EXPECT_TRUE(l.node("phit")->visible);
  EXPECT_TRUE(g.shell().clockRunning(2));
  // The clock goes on from the seconds already counted.
  g.wait(1000);
  // From the reading of seconds to here 2040 ms pass (1000 + 20 + 20 + 1000), yet the count rises
  // by one only: the second spent in the options panel is not counted.
  EXPECT_EQ(g.shell().timeCount[2], seconds + 1);
}

// The clock's hot spot takes the clock key (7) only; the brass key (8) is another item.
struct HotSpotCase {
  const char* name;
  int selected;  // 0: nothing
  bool fires;
};

class ClockHotSpot : public ::testing::TestWithParam<HotSpotCase> {};

TEST_P(ClockHotSpot, TakesItsItemAndNothingElse) {
  RoomGame g;
  g.take(7);
  g.take(8);
  g.run("press bgClip.hit10");
  if (int n = GetParam().selected) g.run("press bgClip.storagedevice.stobj" + std::to_string(n));
  g.run("press bgClip.clock.hitstobj1");
  EXPECT_EQ(g.flag("use1"), GetParam().fires);
  EXPECT_EQ(g.get("bgClip.clock.frame"), GetParam().fires ? "2" : "1");
  // A press on the hot spot ends the selection whether or not the item fits, and no glow may be
  // left on an item or a slot.
  EXPECT_FALSE(g.level().selected);
  for (int n : {7, 8}) EXPECT_EQ(g.get("bgClip.storagedevice.stobj" + std::to_string(n) + ".glow"), "none");
  for (int i : {1, 2}) EXPECT_EQ(g.get("bgClip.storagedevice.pos" + std::to_string(i) + ".glow"), "none");
  if (GetParam().fires) {
    // Removed and the gap closed in the same event.
    EXPECT_FALSE(g.bar().itemClip(7)->visible);
    // Item 8 has moved from slot 2 to slot 1 without any wait.
    EXPECT_EQ(g.bar().slot(1).objectId, 8);
    EXPECT_EQ(g.bar().slot(2).free, 0);
    EXPECT_TRUE(g.level().consumed);
  } else {
    EXPECT_EQ(g.bar().slot(1).objectId, 7);
    EXPECT_EQ(g.bar().slot(2).objectId, 8);
    if (GetParam().selected) g.run("press bgClip.storagedevice.stobj8");
  }
}

INSTANTIATE_TEST_SUITE_P(Level2, ClockHotSpot,
                         ::testing::Values(HotSpotCase{"nothing_selected", 0, false},
                                           HotSpotCase{"a_wrong_item", 8, false}, HotSpotCase{"its_item", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level2Use, AFreefunDropsItsItemOnceEvenWhenAnotherMovedIntoTheSlot) {
  RoomGame g;
  g.take(6);
  g.take(8);
  g.level().freefun(1);  // before its lock's flag: nothing
  EXPECT_EQ(g.bar().slot(1).objectId, 6);
  g.flag("open5") = true;
  // Drops item 6 and sets fr13; item 8 closes the gap into slot 1.
  g.level().freefun(1);
  EXPECT_TRUE(g.flag("fr13"));
  EXPECT_FALSE(g.bar().itemClip(6)->visible);
  EXPECT_EQ(g.bar().slot(1).objectId, 8);
  // Slot 1 is occupied again, now by item 8, so a repeated removal by slot would take the wrong
  // item; this call must change nothing.
  g.level().freefun(1);
  EXPECT_EQ(g.bar().slot(1).objectId, 8);
  EXPECT_TRUE(g.bar().itemClip(8)->visible);
}

TEST(Level2Panels, TheChestIsDroppedOnceAtTheCloseAfterItsCardWasTaken) {
  RoomGame g;
  g.take(5);
  g.take(1);
  g.run("press bgClip.storagedevice.stobj5");
  g.wait(540);
  // thing6 puts item 6 into slot 3, behind items 5 and 1. The close then removes item 5, and the
  // bar reads 1, 6, empty.
  g.runAll({"press bgClip.panel1.obj.ac", "press bgClip.panel1.obj.ad", "press bgClip.panel1.obj.thing6"});
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj5.frame"), "3");
  g.run("click bgClip.panel1.close1");
  EXPECT_TRUE(g.flag("fr1"));
  EXPECT_FALSE(g.bar().itemClip(5)->visible);
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  EXPECT_EQ(g.bar().slot(2).objectId, 6);
  EXPECT_EQ(g.bar().slot(3).free, 0);
  // Unlike an item used on a hot spot, one dropped at a panel's close leaves consumed false.
  EXPECT_FALSE(g.level().consumed);
}

struct GateCase {
  int item;
  int panel;
  const char* gate;  // "" : the panel sets none
};

class Level2PanelGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(Level2PanelGate, IsSetByOpeningEvenWhenClosedAtOnce) {
  RoomGame g;
  g.take(GetParam().item);
  // The number names both the panel and its close button, as in panel2.close2.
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

INSTANTIATE_TEST_SUITE_P(Level2, Level2PanelGate,
                         ::testing::Values(GateCase{6, 2, "open4"}, GateCase{10, 3, "open17"}, GateCase{13, 4, ""},
                                           GateCase{15, 5, "open20"}, GateCase{17, 6, "open24"}),
                         [](const auto& info) { return "item" + std::to_string(info.param.item); });

TEST(Level2Panels, ACandleUsedOnThePaperInsideItsPanel) {
  RoomGame g;
  g.take(9);
  g.take(10);
  g.run("press bgClip.storagedevice.stobj10");
  g.wait(540);
  // With the paper's panel open this press selects the candle, so the bar has to stay within
  // reach.
  g.run("press bgClip.storagedevice.stobj9");
  g.run("press bgClip.panel3.paper.hitstobj2");
  EXPECT_TRUE(g.flag("use2"));
  EXPECT_EQ(g.get("bgClip.panel3.paper.frame"), "2");
  // The icon of item 10 follows the paper in its panel to frame 2.
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj10.frame"), "2");
  g.run("click bgClip.panel3.close3");
  EXPECT_TRUE(g.bar().itemClip(10)->visible);
  // The candle was in slot 1 and is used up, so the paper has moved there from slot 2.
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
  // The gates of all five locks are opened in every case, so that one body serves them all; the br
  // flags make the flower show its lock.
  for (const char* f : {"open4", "open14", "open17", "open20", "open24", "th13"}) g.flag(f) = true;
  for (const char* f : {"br1", "br2", "br3", "br4", "br5"}) g.flag(f) = true;
  g.take(c.item);
  // A second item, in slot 2, whose move to slot 1 shows that the gap was closed.
  g.take(1);
  g.go(c.view);
  g.wait(100);
  for (std::size_t i = 0; i < c.targets.size(); ++i)
    g.setDial(std::string("bgClip.") + c.lock + ".g" + std::to_string(i + 1), c.targets[i]);
  // setDial presses nothing for a target of 1, so a last dial with that target (the flower's g9)
  // gets 7 - 1 = 6 presses, a full turn of its six frames. If the lock is already solved by g8
  // they move nothing; otherwise the dial ends on frame 1 again.
  if (c.targets.back() == 1) g.setDial(std::string("bgClip.") + c.lock + ".g" + std::to_string(c.targets.size()), 7);
  std::string k = std::to_string(c.panel);
  // No wait since the solving press, so the panel opens inside the 300 ms delay.
  g.run("press bgClip.storagedevice.stobj" + std::to_string(c.item));
  ASSERT_TRUE(g.level().panelvar1);
  // Covers both the success step at 300 ms, which removes the item while its panel is open, and
  // the slide that brings the close button into reach.
  g.wait(540);
  EXPECT_FALSE(g.bar().holdsItsSlot(c.item));
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  g.run("click bgClip.panel" + k + ".close" + k);
  // Closing the panel must not put the removed item's icon back in the bar.
  EXPECT_FALSE(g.bar().itemClip(c.item)->visible);
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  // Item 1's icon stands at slot 1's home, so it moved together with the slot's record.
  EXPECT_EQ(g.bar().itemClip(1)->x, g.bar().home(1).x);
  EXPECT_EQ(g.bar().slot(2).free, 0);
}

// Views, locks and targets repeat the DialLock rows and must change with them.
INSTANTIATE_TEST_SUITE_P(
    Level2, ClueRemovedWhileItsPanelIsOpen,
    ::testing::Values(ClueCase{"code_card", 6, 2, "zoom8", "systempuzzle", {9, 6, 2, 5}},
                      ClueCase{"folded_paper", 10, 3, "zoom19", "puzsol1", {9, 6, 10, 3}},
                      ClueCase{"paper_fan", 15, 5, "zoom25", "puzsol2", {4, 2, 3, 4}},
                      ClueCase{"note_tube", 17, 6, "zoom34", "puzsol3", {3, 1, 2, 4}},
                      ClueCase{"picture_book", 13, 4, "zoom22", "flower.flower", {1, 3, 2, 5, 6, 4, 4, 4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
