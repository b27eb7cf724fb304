// Level 7's room on the second generation: back targets, the gates of its locks and board, a
// success step lost in its delay, the reusable item 9, the box's sockets, what each view shows
// again on entry, the end, and the faults mended.
#include "tests/levels/level7_game.h"

namespace {

using level7test::Level7Game;

// Walks the bar from slot 1 and stops at the first free slot, so the result is in bar order and an
// item behind a gap would not be listed. That makes it a check that later items move up when one
// leaves.
std::vector<int> items(Level7Game& g) {
  std::vector<int> out;
  for (int i = 1; g.bar().occupied(i); ++i) out.push_back(g.bar().slot(i).objectId);
  return out;
}

struct BackCase {
  const char* from;
  const char* via;  // the view entered before it ("" the room view)
  const char* back;
};

TEST(Level7Views, EachCloseUpLeadsBackToWhereItIsEntered) {
  const BackCase cases[] = {{"zoom2", "", "bg1"},           {"zoom6", "", "bg1"},           {"zoom8", "zoom6", "zoom6"},
                            {"zoom11", "", "bg1"},          {"zoom15", "zoom11", "zoom11"}, {"zoom17", "", "bg1"},
                            {"zoom18", "zoom17", "zoom17"}, {"zoom19", "", "bg1"},          {"zoom20", "", "bg1"}};
  for (const auto& c : cases) {
    // A new game for each case keeps a route taken in one from deciding the back target of the
    // next.
    Level7Game g;
    // An empty string has the terminator as its first character, so such a case enters the view
    // straight from the room view.
    if (*c.via) g.go(c.via);
    g.go(c.from);
    g.back();
    EXPECT_EQ(g.level().currentLabel(), c.back) << c.from;
  }
}

// A lock or board solved in its sub-view: the success step lands on the view above it, whose
// back button then leads to the room view.
TEST(Level7Views, AfterASuccessJumpTheBackButtonLeadsToTheRoomView) {
  Level7Game g;
  g.flag("cl1") = true;
  g.go("zoom6");
  g.go("zoom8");
  // The gate cl1 has to be set before this, since a setting is judged on the press that completes
  // it. The step that changes the view follows 300 ms later.
  g.dial("apso1", {2, 3, 2, 3, 2, 3, 3, 2});
  g.wait(300);
  EXPECT_EQ(g.level().currentLabel(), "zoom6");
  g.back();
  EXPECT_EQ(g.level().currentLabel(), "bg1");

  g.take(1);
  // Item 1's clip standing on frame 2 is the gate of apso4, as the flag cl1 is for apso1. The
  // success step then sets fr2 and takes this item off the bar.
  g.level().itemClip(1)->gotoAndStop(2);
  g.go("zoom17");
  g.go("zoom18");
  g.dial("apso4", {1, 3, 2, 4});
  g.wait(300);
  EXPECT_EQ(g.level().currentLabel(), "zoom17");
  EXPECT_TRUE(g.flag("fr2"));
  EXPECT_FALSE(g.shown("storagedevice.stobj1"));
  g.back();
  EXPECT_EQ(g.level().currentLabel(), "bg1");
}

TEST(Level7Views, ClueViewsSetTheirGatesAndTheBoardsLinkGoesOnceSolved) {
  Level7Game g;
  g.go("zoom7");
  g.back();
  g.go("zoom16");
  g.back();
  EXPECT_TRUE(g.flag("cl1"));
  EXPECT_TRUE(g.flag("cl2"));
  g.go("zoom11");
  EXPECT_TRUE(g.shown("zss1"));
  g.back();
  // Set while the room view is shown, so it is the next entry of zoom11 that has to hide zss1 and
  // put comp.cu1 on frame 2.
  g.flag("open2") = true;
  g.go("zoom11");
  EXPECT_FALSE(g.shown("zss1"));
  EXPECT_EQ(g.frame("comp.cu1"), 2);
}

// ---- the locks and the board ----

TEST(Level7Locks, ARightSettingMadeBeforeTheGateNeedsOneMoreTurnOfAPiece) {
  struct Case {
    const char* lock;
    const char* view;
    std::vector<int> target;
    int presses;  // on one piece, to come back to its frame
  };
  // The last number is the length of a piece's cycle. A piece of apso1 alternates between 2 and 3,
  // so two presses restore it; a piece of apso4 needs four.
  const Case cases[] = {{"apso1", "zoom8", {2, 3, 2, 3, 2, 3, 3, 2}, 2}, {"apso4", "zoom18", {1, 3, 2, 4}, 4}};
  for (const auto& c : cases) {
    Level7Game g;
    g.take(1);
    g.go(c.view);
    g.log();
    g.dial(c.lock, c.target);
    EXPECT_EQ(g.interstitials(), 0) << c.lock;
    if (std::string(c.lock) == "apso1")
      g.flag("cl1") = true;
    else
      g.level().itemClip(1)->gotoAndStop(2);
    // Stops one press short of the full cycle: one press for apso1, three for apso4. Opening the
    // gate alone solves nothing, nor do the wrong frames passed on the way; the press after the
    // loop restores the target and is the one that counts.
    for (int k = 1; k < c.presses; ++k) g.press(std::string(c.lock) + ".s2");
    EXPECT_EQ(g.interstitials(), 0) << c.lock;
    g.press(std::string(c.lock) + ".s2");
    EXPECT_EQ(g.interstitials(), 1) << c.lock;
  }
}

TEST(Level7Locks, TheCupboardLockTurnsBetweenItsTwoWorkingStates) {
  Level7Game g;
  g.go("zoom8");
  // Frame 1 is only the starting frame. The first press goes to 2, and from there the piece
  // alternates, never returning to 1.
  for (int expected : {2, 3, 2, 3}) {
    g.press("apso1.s1");
    EXPECT_EQ(g.frame("apso1.s1"), expected);
  }
}

TEST(Level7Locks, ASuccessStepIsLostWhenItsViewIsLeftInTheDelay) {
  Level7Game g;
  g.flag("cl1") = true;
  g.go("zoom6");
  g.go("zoom8");
  g.dial("apso1", {2, 3, 2, 3, 2, 3, 3, 2});
  // One millisecond short of the 300 ms delay. The wait after leaving carries the clock past that
  // moment, so a step that was still pending would have set open1 by then.
  g.wait(299);
  g.back();
  g.wait(10);
  EXPECT_FALSE(g.flag("open1"));
  EXPECT_EQ(g.level().currentLabel(), "zoom6");
  g.go("zoom8");
  EXPECT_EQ(g.frame("apso1.s1"), 1);  // built anew
}

TEST(Level7Board, ItsGateIsTheReadLetterAndItDropsTheLetterOnce) {
  Level7Game g;
  g.take(2);
  g.take(5);
  g.go("zoom11");
  g.go("zoom15");
  // Puts the tiles straight into the solved order, tile i on frame i, in place of whatever was
  // dealt. Two presses on the same tile then make a full exchange that leaves this order intact.
  for (int i = 1; i <= 9; ++i) g.level().clip("apso2.s" + std::to_string(i))->gotoAndStop(i);
  g.log();
  g.press("apso2.s1");
  EXPECT_EQ(g.interstitials(), 0);  // the letter not read
  g.level().itemClip(2)->gotoAndStop(2);
  g.press("apso2.s1");  // the second of the pair: the tile keeps its frame
  EXPECT_EQ(g.interstitials(), 1);
  // The letter's panel opened in the delay: the drop takes it, the close does not give it back.
  g.openPanel(2);
  g.wait(500);
  EXPECT_TRUE(g.flag("fr1"));
  EXPECT_EQ(g.level().currentLabel(), "zoom11");
  g.closePanel(2);
  EXPECT_FALSE(g.shown("storagedevice.stobj2"));
  EXPECT_EQ(items(g), (std::vector<int>{5}));
  // Runs the same drop a second time. Item 5 has moved up into slot 1, where the letter was, so
  // freeing that slot again would lose it.
  g.level().freefun(1);
  EXPECT_EQ(items(g), (std::vector<int>{5}));
}

// ---- item 9, the pump and the switch ----

TEST(Level7Pump, TheOilCanKeepsItsSlotWhileHiddenAndServesTheGearOnlyOnItsSecondFrame) {
  Level7Game g;
  g.take(9);
  g.take(5);
  g.go("zoom10");
  g.click("place4.zs1");
  g.use(9, "place4.hitstobj4");  // still on frame 1
  EXPECT_FALSE(g.flag("use4"));
  g.back();
  g.go("zoom12");
  g.click("switch_mc.zs1");  // before the pump has run
  EXPECT_FALSE(g.flag("open11"));
  EXPECT_EQ(g.frame("switch_mc"), 1);
  g.back();
  g.go("zoom9");
  // The pump hides the item's icon while it plays but does not free the slot, so item 9 must still
  // be listed ahead of item 5.
  g.use(9, "place2.hitstobj2");
  EXPECT_FALSE(g.shown("storagedevice.stobj9"));
  EXPECT_EQ(items(g), (std::vector<int>{9, 5}));
  g.run("frames 100");
  g.back();
  g.go("zoom12");
  g.click("switch_mc.zs1");
  EXPECT_TRUE(g.flag("open11"));
  g.back();
  g.go("zoom9");
  // With open11 set, entry shows the frame after the first rest at 100. The second play runs from
  // here to 126 and leaves item 9 on its second frame, the one the gear accepts.
  EXPECT_EQ(g.frame("place2"), 101);
  g.use(9, "place2.hitstobj3");
  g.run("frames 26");
  g.back();
  g.go("zoom10");
  EXPECT_EQ(g.frame("place4"), 2);  // opened before: the gear at once
  g.use(9, "place4.hitstobj4");
  EXPECT_TRUE(g.flag("use4"));
  // The gear is the use that really consumes item 9, so item 5 moves up to the first slot.
  EXPECT_EQ(items(g), (std::vector<int>{5}));
}

TEST(Level7Pump, ClosingAPanelDuringThePlayLetsThePlayerLeaveAndItemNineComesBack) {
  struct Case {
    const char* what;
    int hotspot;
    int firstFrame;  // item 9's frame before the play
    int rest;
  };
  const Case cases[] = {{"first play", 2, 1, 100}, {"second play", 3, 2, 126}};
  for (const auto& c : cases) {
    Level7Game g;
    g.take(1);
    g.take(9);
    g.level().itemClip(9)->gotoAndStop(c.firstFrame);
    // The second play can start only where the first has ended and the switch is thrown. Setting
    // both flags before entry stands for those steps.
    if (c.hotspot == 3) g.flag("use2") = g.flag("open11") = true;
    g.go("zoom9");
    g.use(9, "place2.hitstobj" + std::to_string(c.hotspot));
    // Far too few frames for either play to end, so the rest frame found on the next entry comes
    // from the entry itself and not from the play running out.
    g.run("frames 5");
    g.openPanel(1);
    g.closePanel(1);
    // Closing the panel lifts the cover that the play had put up, which is what makes the back
    // button reachable in the middle of it.
    EXPECT_FALSE(g.covered()) << c.what;
    g.back();
    g.go("zoom9");
    EXPECT_EQ(g.frame("place2"), c.rest) << c.what;
    EXPECT_TRUE(g.shown("storagedevice.stobj9")) << c.what;
    EXPECT_EQ(g.frame("storagedevice.stobj9"), c.hotspot == 3 ? 2 : 1) << c.what;
  }
}

// ---- the box ----

TEST(Level7Box, AnyGemFitsAnySocketAndTheFourthOpensTheBoxOnce) {
  const std::vector<std::vector<int>> orders = {{5, 6, 7, 8}, {8, 7, 6, 5}, {6, 8, 5, 7}};
  for (const auto& order : orders) {
    Level7Game g;
    for (int n : order) g.take(n);
    g.go("zoom17");
    g.log();
    // Sockets are filled in the fixed order 5 to 8 whatever the gem: with the order {8, 7, 6, 5},
    // gem 8 goes into hitstobj5 and gem 5 into hitstobj8.
    for (std::size_t k = 0; k < order.size(); ++k) g.use(order[k], "box.hitstobj" + std::to_string(5 + k));
    EXPECT_EQ(g.frame("box"), 2);
    EXPECT_EQ(g.interstitials(), 1);
    EXPECT_EQ(items(g), (std::vector<int>{}));
    g.back();
    g.go("zoom17");
    EXPECT_EQ(g.frame("box"), 2);
  }
}

TEST(Level7Box, FilledSocketsShowFilledOnEveryEntry) {
  Level7Game g;
  // Socket numbers run four ahead of the box's own clips, so use6 belongs to hitstobj6 and to
  // box.s2.
  g.flag("use6") = true;
  g.go("zoom17");
  EXPECT_EQ(g.frame("box"), 1);
  EXPECT_FALSE(g.shown("box.hitstobj6"));
  EXPECT_EQ(g.frame("box.s2"), 2);
  EXPECT_EQ(g.frame("box.s1"), 1);
  g.back();
  // The later flag decides the frame: four filled sockets give 2, open3 gives 3, and open4 gives
  // 4.
  g.flag("use5") = g.flag("use7") = g.flag("use8") = g.flag("open3") = true;
  g.go("zoom17");
  EXPECT_EQ(g.frame("box"), 3);
  g.back();
  g.flag("open4") = true;
  g.go("zoom17");
  EXPECT_EQ(g.frame("box"), 4);
}

// ---- what the views show again ----

TEST(Level7Props, EachPropShowsTheStateItsFlagsCallForOnEntry) {
  Level7Game g;
  g.take(4);
  g.go("zoom2");
  g.use(4, "place10.hitstobj10");
  // Left long before the end of the play, so frame 20 on the next entry shows that entry jumps to
  // the final state.
  g.run("frames 5");
  g.back();
  g.go("zoom2");
  EXPECT_EQ(g.frame("place10.cu"), 20);
  EXPECT_FALSE(g.shown("place10.hitstobj10"));
  g.back();
  g.go("zoom14");
  g.click("holder1.zs1");
  g.run("frames 7");
  g.press("holder1.thing1");
  g.back();
  g.go("zoom14");
  EXPECT_EQ(g.frame("holder1"), 8);
  g.back();
  g.go("zoom12");
  // The tap has no flag behind its frame, unlike the props above: it turns on for this visit and
  // is back on frame 1 at the next.
  g.click("tap1.zs1");
  EXPECT_EQ(g.frame("tap1"), 2);
  g.back();
  g.go("zoom12");
  EXPECT_EQ(g.frame("tap1"), 1);
  g.back();
  g.flag("use1") = g.flag("open7") = true;
  g.go("zoom20");
  EXPECT_EQ(g.frame("copy1"), 3);
  EXPECT_EQ(g.frame("double_mc.cu"), 2);
  EXPECT_EQ(g.frame("double_mc.cu1"), 1);
}

TEST(Level7Props, PlayedStretchesTakeOneDisplayFrameAFrame) {
  Level7Game g;
  g.take(9);
  g.go("zoom9");
  g.use(9, "place2.hitstobj2");
  // The play starts on frame 2, so 97 display frames reach 99 and one more reaches 100. The two
  // spare frames below show that it stops there.
  g.run("frames 97");
  EXPECT_EQ(g.frame("place2"), 99);
  g.run("frames 3");
  EXPECT_EQ(g.frame("place2"), 100);
  g.back();
  g.go("zoom10");
  g.level().itemClip(9)->gotoAndStop(2);
  g.click("place4.zs1");
  g.use(9, "place4.hitstobj4");
  g.run("frames 16");
  EXPECT_EQ(g.frame("place4"), 19);
  g.run("frames 3");
  EXPECT_EQ(g.frame("place4"), 20);
}

// ---- names outside the tables ----

TEST(Level7Faults, NumbersOutsideTheTablesChangeNothing) {
  Level7Game g;
  g.take(5);
  // Calls the handler directly with a node that belongs to no view. The event holds only a raw
  // pointer to that node, so the shared pointer must live until the handler returns.
  auto pressNamed = [&](const std::string& name, auto handler) {
    auto node = std::make_shared<tr::Node>();
    node->name = name;
    tr::Event e;
    e.type = tr::Ev::Press;
    e.target = e.currentTarget = node.get();
    handler(e);
  };
  generation2::Level& l = g.room();
  pressNamed("hit14", [&](tr::Event& e) { l.hitfun(e); });
  pressNamed("hit0", [&](tr::Event& e) { l.hitfun(e); });
  EXPECT_EQ(l.currentLabel(), "bg1");
  pressNamed("thing11", [&](tr::Event& e) { l.addstoragefunction(e); });
  pressNamed("stobj11", [&](tr::Event& e) { l.selectfun(e); });
  pressNamed("stobj0", [&](tr::Event& e) { l.selectfun(e); });
  EXPECT_EQ(items(g), (std::vector<int>{5}));
  // The item list begins at slot 1 and ends at the first gap, so the two outlying slots are read
  // directly to catch a stray change.
  EXPECT_EQ(g.bar().slot(0).free, 0);
  EXPECT_EQ(g.bar().slot(31).free, 0);
}

// ---- the end ----

TEST(Level7End, TheExitDoorScoresAndSavesThenEndsAndCannotBeLeft) {
  Level7Game g;
  g.wait(4000);
  g.take(10);
  g.go("zoom19");
  g.use(10, "place9.hitstobj9");
  // The door starts on frame 2 and ends on 25, so 22 display frames leave it one short: nothing is
  // stored yet, and the back button already refuses a press.
  g.run("frames 22");
  EXPECT_EQ(g.get("store.gameScore7"), "null");
  EXPECT_NE(g.refused("press bgClip.back_btn"), "");
  g.run("frames 3");
  EXPECT_NE(g.get("store.gameScore7"), "null");
  EXPECT_GT(std::stoi(g.get("gameScore7")), 0);
  // The level's repeating clock must have stopped once the score is taken.
  EXPECT_FALSE(g.rt().repeating(g.shell().tId[7]));
  g.wait(1300);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  EXPECT_TRUE(g.covered());
  g.wait(200);
  EXPECT_EQ(g.get("root.label"), "escapepage");
}

}  // namespace
