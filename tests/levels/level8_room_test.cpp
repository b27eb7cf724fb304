// Level 8's own framework: the start, the views and their syncs, the bar, the selection flags,
// the panels, the use rules, the steered car and the end, with the faults mended.
#include <algorithm>

#include "tests/levels/level8_game.h"

namespace {

using level8test::Level8Game;

TEST(Level8Start, RunsInsideTheFirstRoomEntryOnlyAndKeepsTheBarOnLaterOnes) {
  Level8Game g;
  EXPECT_TRUE(g.flag("d1"));
  // Keeps the clock's timer id to compare after the return to the room. A start routine that ran
  // again would begin another timer under a new id, and would also empty the bar.
  int clock = g.shell().tId[8];
  EXPECT_NE(clock, 0);
  g.press("hit3");
  g.press("tak5");
  g.back();
  EXPECT_EQ(g.shell().tId[8], clock);
  EXPECT_EQ(g.items(), (std::vector<int>{5}));
  EXPECT_EQ(g.get("bgClip.nhit.visible"), "true");
}

TEST(Level8Views, EveryCloseUpLeadsBackToTheRoomView) {
  Level8Game g;
  for (const char* v : {"Page2", "Page3", "Page4", "Page5", "Page6", "Page7", "Page11", "Page12", "Page13", "Page15"}) {
    g.go(v);
    g.back();
    EXPECT_EQ(g.view(), "bg1") << v;
  }
}

TEST(Level8Views, TheOpenedClockIsReachedOnlyOnceTheClockIsOpen) {
  Level8Game g;
  EXPECT_FALSE(g.shown("hit9"));
  EXPECT_TRUE(g.shown("clock1"));
  g.flag("h1") = true;
  // Entered twice, so that the swap of clock1 for hit9 is shown to follow from h1 at each entry
  // and not to flip back on the second.
  for (int entry = 0; entry < 2; ++entry) {
    g.go("Page5");
    g.back();
    EXPECT_TRUE(g.shown("hit9"));
    EXPECT_FALSE(g.shown("clock1"));
  }
  g.press("hit9");
  EXPECT_EQ(g.view(), "Page7");
}

TEST(Level8Views, TheDrawerClosesFromATenthOfASecondAfterTheNextEntryAndStaysClosed) {
  Level8Game g;
  g.press("hit6");
  g.press("draw_mc");
  // Emptying the drawer is what allows it to be closed, but the closing handler is added only on a
  // later entry, 100 ms after it. The press that follows in this visit therefore does nothing.
  g.press("draw_mc.tak3");
  g.press("draw_mc");  // open and empty: no press yet
  EXPECT_FALSE(g.flag("i3"));
  g.back();
  // Left within the tenth: the closing handler comes to nothing.
  g.press("hit6");
  g.back();
  // Twice the tenth of a second, spent in the room view, so a handler still pending from the short
  // visit has had its chance. The next visit must count its own tenth from zero.
  g.wait(200);
  g.press("hit6");
  // The drawer ignores a press at 99 ms and accepts one at 100 ms, which fixes the delay to the
  // millisecond.
  g.wait(99);
  g.press("draw_mc");
  EXPECT_FALSE(g.flag("i3"));
  g.wait(1);
  g.press("draw_mc");
  EXPECT_TRUE(g.flag("i3"));
  EXPECT_EQ(g.frame("draw_mc"), 1);
  g.back();
  g.press("hit6");
  EXPECT_EQ(g.frame("draw_mc"), 1);
  EXPECT_EQ(g.frame("draw_mc"), 1);
  g.back();
  // The room's own small drawer must follow the closed state as well.
  EXPECT_EQ(g.frame("firstdraw_mc"), 1);
}

TEST(Level8Views, TheBookPlaysAgainInTheSameVisitAndShowsOpenAfter) {
  Level8Game g;
  g.go("Page15");
  g.press("book_mc");
  // From frame 2 to frame 9 takes seven display frames; the two spare ones show that the book
  // stops there.
  g.frames(7 + 2);
  EXPECT_EQ(g.frame("book_mc"), 9);
  g.press("book_mc");
  EXPECT_EQ(g.frame("book_mc"), 2);
  // Leaves while the replay is still on its first frame. Entry shows frame 9 all the same, and
  // from then on a press no longer starts the book.
  g.back();
  g.go("Page15");
  EXPECT_EQ(g.frame("book_mc"), 9);
  g.press("book_mc");
  EXPECT_EQ(g.frame("book_mc"), 9);
}

TEST(Level8Views, ThePlayingTankKeepsThePlayerInItsView) {
  Level8Game g;
  g.take(14);
  g.go("Page13");
  g.use(14, "tank_hit");
  // The check comes before each step, so it covers display frames 2 to 21 of the tank. The
  // twentieth step reaches 22, its last, and only after that may the back button return.
  for (int f = 0; f < 20; ++f) {
    EXPECT_FALSE(g.shown("back_btn")) << "display frame " << f;
    g.frames(1);
  }
  g.frames(2);
  EXPECT_EQ(g.frame("tank_mc"), 22);
  EXPECT_TRUE(g.shown("back_btn"));
  EXPECT_FALSE(g.shown("tank_hit"));
}

struct StretchCase {
  const char* what;
  const char* prop;
  const char* button;  // pressed to start it; "" when a rule or a view plays it
  // The frame shown by the starting press and the frame the stretch ends on, so it lasts stop
  // minus from display frames.
  int from, stop;
};

TEST(Level8Props, PlayedStretchesTakeOneDisplayFrameAFrame) {
  const StretchCase cases[] = {{"jug", "jug_mc", "jug_mc", 2, 6},
                               {"toy", "toy_mc", "toy_mc", 2, 6},
                               {"book", "book_mc", "book_mc", 2, 9},
                               {"remote's back, first", "premote_mc.backremote", "premote_mc.backremote.r_hit1", 2, 11},
                               {"map", "map_mc.map1", "map_mc.map1.map_hit", 2, 11},
                               {"car panel", "car_mc.car1", "car_mc.car1.car_hit", 2, 5}};
  // This array and the next run parallel to the cases by index. A nonzero item means the prop sits
  // in that item's panel, which is opened in the room view, so a new case needs an entry in all
  // three.
  const char* views[] = {"Page2", "Page4", "Page15", "bg1", "bg1", "bg1"};
  const int items[] = {0, 0, 0, 4, 6, 9};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    Level8Game g;
    if (items[k]) {
      g.take(items[k]);
      g.openPanel(items[k]);
    } else {
      g.go(views[k]);
    }
    g.press(c.button);
    // Stops one frame early: the jug goes from 2 to 6, so 6 - 2 - 1 = 3 steps leave it on 5. One
    // more reaches 6, and two spare ones show that it holds.
    g.frames(c.stop - c.from - 1);
    EXPECT_EQ(g.frame(c.prop), c.stop - 1) << c.what;
    g.frames(1 + 2);
    EXPECT_EQ(g.frame(c.prop), c.stop) << c.what;
  }
}

// ---- the bar and selection ----

TEST(Level8Bar, TakingTheScrewDriverPutsItWhereTheGumPacketWas) {
  Level8Game g;
  g.take(1);
  g.take(7);
  // Item 3 is taken last and so sits in slot 3. That is the slot item 2 has to appear in once it
  // is taken out of the packet's panel.
  g.take(3);
  g.openPanel(3);
  g.press("pchew_mc.chew1.c_hit1");
  g.press("pchew_mc.chew1.tak2");
  EXPECT_EQ(g.items(), (std::vector<int>{1, 7, 2}));
  EXPECT_FALSE(g.shown("inventory.obj3"));
  g.closePanel("pchew_mc", 6);
  EXPECT_FALSE(g.shown("inventory.obj3"));  // d8 keeps it out
}

TEST(Level8Bar, TheMapTakenFromTheRemotesIconOpensTheRemotesPanelInTheSamePress) {
  Level8Game g;
  g.take(4);
  g.openPanel(4);
  g.press("premote_mc.backremote.r_hit1");
  g.frames(11);
  g.press("premote_mc.backremote.r_hit2");
  g.frames(8);
  g.closePanel("premote_mc", 2);
  // An assertion that ends the test, since the map can be pressed on the icon only when the icon
  // has followed the remote's back to frame 18.
  ASSERT_EQ(g.frame("inventory.obj4"), 18);
  // The map lies inside the icon of item 4, so a single press both takes item 6 and selects item
  // 4. The selection sets tw2 and starts its panel, while the taking moves both clips on to 19.
  g.press("inventory.obj4.tak6");
  EXPECT_EQ(g.items(), (std::vector<int>{4, 6}));
  EXPECT_EQ(g.frame("premote_mc.backremote"), 19);
  EXPECT_EQ(g.frame("inventory.obj4"), 19);
  EXPECT_TRUE(g.flag("tw2"));
  EXPECT_FALSE(g.shown("inventory.obj4"));  // its panel is sliding in
}

TEST(Level8Bar, FiveItemsKeepTheNextArrowDisabledAndASixthEnablesIt) {
  Level8Game g;
  for (int n = 1; n <= 5; ++n) g.take(n);
  EXPECT_TRUE(g.shown("nhit"));
  // The shield nhit and the half alpha go together: the arrow looks dim and cannot be pressed
  // while slot 6 is empty.
  EXPECT_EQ(g.get("bgClip.nextInv.alpha"), "0.5");
  g.take(6);
  EXPECT_FALSE(g.shown("nhit"));
  g.click("nextInv");
  EXPECT_EQ(g.level().fields().value("scount1").has_value(), true);
  EXPECT_EQ(g.get("bgClip.scount1"), "1");
  EXPECT_FALSE(g.shown("phit"));
  // Five of the six items remain, all within the first page, while the bar still shows page 1.
  g.level().removeItem(1);
  EXPECT_TRUE(g.shown("nhit"));  // slot 11 is empty on page 1
}

struct SelectionCase {
  const char* what;
  std::vector<int> selected;  // in order
  std::vector<const char*> set, clear;
  std::vector<const char*> before{};  // set before the first selection
};

TEST(Level8Selection, EachItemSetsAndClearsItsFlagsAndTheyStick) {
  const SelectionCase cases[] = {
      {"item 10 then 13 keeps h7", {10, 13}, {"h7", "h15"}, {}},
      {"item 1 before the net holds its frame", {1}, {}, {"h14"}},
      {"item 7 clears item 5's", {5, 7}, {"h4"}, {"h2"}},
      {"item 8 keeps item 7's", {7, 8}, {"h4", "h5"}, {}},
      {"item 11 clears 7's and 8's", {7, 8, 11}, {"h6"}, {"h4", "h5"}},
      {"item 1 clears all but the car's",
       {1},
       {"h8"},
       {"h2", "h3", "h4", "h5", "h6", "h7", "h15"},
       {"h2", "h3", "h4", "h5", "h6", "h7", "h8", "h15"}},
  };
  for (const auto& c : cases) {
    Level8Game g;
    // Flags are set first, then everything is taken, and only then are the items selected in
    // order, so each outcome depends on the selections alone.
    for (const char* f : c.before) g.flag(f) = true;
    for (int n : c.selected) g.take(n);
    for (int n : c.selected) g.select(n);
    for (const char* f : c.set) EXPECT_TRUE(g.flag(f)) << c.what << ": " << f;
    for (const char* f : c.clear) EXPECT_FALSE(g.flag(f)) << c.what << ": " << f;
  }
}

TEST(Level8Selection, ItemOneMustBeChosenAgainOnceTheNetHoldsItsFrame) {
  Level8Game g;
  g.take(1);
  g.select(1);
  EXPECT_FALSE(g.flag("h14"));
  // Item 1 is already chosen here, but h14 is decided at the moment of selection from h10, so it
  // has to be pressed once more.
  g.flag("h10") = true;
  g.select(1);
  EXPECT_TRUE(g.flag("h14"));
}

TEST(Level8Selection, TheRemoteStillGoesOnItsPlaceWhenItemOneWasChosenAfterTheCarWasPlaced) {
  Level8Game g;
  g.take(10);
  g.take(1);
  g.flag("h8") = true;  // the car stands on its place
  g.select(10);
  g.select(1);  // h7 goes, h8 stays
  EXPECT_FALSE(g.flag("h7"));
  EXPECT_TRUE(g.flag("h8"));
  // Placing the remote needs h7 from this selection and h8 from the placed car at the same time.
  // Were h8 cleared with the other flags by item 1, the remote could no longer be placed.
  g.select(10);
  g.press("remote");
  EXPECT_TRUE(g.flag("d10"));
  EXPECT_TRUE(g.shown("firstremote_mc"));
  EXPECT_EQ(g.items(), (std::vector<int>{1}));
}

// ---- panels ----

TEST(Level8Panels, ASecondFlaggedPanelOnlySetsItsFlagAndClosingOneClearsThemAll) {
  Level8Game g;
  g.take(3);
  g.take(4);
  g.openPanel(3);
  g.select(4);
  // A full slide's time passes, so the remote's panel still lying left of the stage means that it
  // never started, not that it is late.
  g.wait(Level8Game::kSlideMs);
  EXPECT_TRUE(g.flag("tw1"));
  EXPECT_TRUE(g.flag("tw2"));
  EXPECT_TRUE(g.shown("stop_panel"));
  EXPECT_TRUE(g.shown("inventory.obj4"));
  EXPECT_LT(g.level().node("premote_mc")->x, 0);
  // One close resets all four flags, including tw2, whose panel was never shown. Left set, it
  // would go on blocking the flagged panels.
  g.closePanel("pchew_mc", 6);
  for (const char* f : {"tw1", "tw2", "tw3", "tw4"}) EXPECT_FALSE(g.flag(f)) << f;
  EXPECT_FALSE(g.shown("stop_panel"));
  EXPECT_EQ(g.get("ophide.visible"), "false");
  EXPECT_EQ(g.get("bgClip.inventory.obj4.glow"), "none");
}

TEST(Level8Panels, TheCardAndNetPanelsSlideInOverAnotherAndTheNetLeavesTheViewsLive) {
  Level8Game g;
  g.take(6);
  g.take(16);
  g.take(12);
  g.openPanel(6);
  // The card's panel comes in while the map's is still open, so the two are closed from the top
  // down.
  g.openPanel(16);
  EXPECT_GT(g.level().node("card_mc")->x, 0);
  g.closePanel("card_mc", 1);
  g.closePanel("map_mc", 3);
  g.openPanel(12);
  EXPECT_GT(g.level().node("pnet_mc")->x, 0);
  EXPECT_FALSE(g.shown("stop_panel"));
  g.press("hit1");  // the views beside the panel answer
  EXPECT_EQ(g.view(), "Page12");
}

TEST(Level8Panels, ClosingShowsAnItemOnlyWhileItStillHoldsItsSlot) {
  Level8Game g;
  g.take(1);
  // The map sits in the middle slot on purpose. When it leaves, item 2 moves into slot 2, so a
  // close that only asked whether that slot was filled would bring the map's icon back.
  g.take(6);
  g.take(2);
  g.openPanel(6);
  // The map leaves the bar while its panel is open (the car taken as the card).
  g.level().removeItem(6);
  g.closePanel("map_mc", 3);
  EXPECT_FALSE(g.shown("inventory.obj6"));
  EXPECT_EQ(g.items(), (std::vector<int>{1, 2}));
}

TEST(Level8Panels, TheNetFreesItsFrameOnArrivalAlsoOnceItsPanelIsClosed) {
  Level8Game g;
  g.take(12);
  g.take(13);
  g.take(5);
  g.openPanel(12);
  g.use(13, "pnet_mc.netHit.net_hit");
  // Closed straight after the use, so the net's arrival cannot depend on its panel being open. The
  // play from 2 to 20 must still put the icon on the same frame and free item 13.
  g.closePanel("pnet_mc", 5);
  g.frames(18 + 2);
  EXPECT_EQ(g.frame("pnet_mc.netHit"), 20);
  EXPECT_EQ(g.frame("inventory.obj12"), 20);
  EXPECT_EQ(g.items(), (std::vector<int>{12, 5}));
  EXPECT_TRUE(g.shown("inventory.obj12"));  // its close gave it back
}

// ---- use rules and the car ----

TEST(Level8Use, ARuleRepeatedFreesNothingTwiceAndAPressFittingNoRuleKeepsTheGlows) {
  Level8Game g;
  g.take(5);
  g.take(1);
  g.go("Page6");
  g.use(5, "clock_mc");
  EXPECT_EQ(g.items(), (std::vector<int>{1}));
  // Clearing h1 makes the rule apply a second time. Item 1 has moved into the slot that item 5
  // left, so freeing that slot again would take the wrong item.
  g.flag("h1") = false;
  g.press("clock_mc");  // h2 is still set
  EXPECT_TRUE(g.flag("h1"));
  EXPECT_EQ(g.items(), (std::vector<int>{1}));
  g.select(1);
  g.go("Page13");
  g.press("tank_hit");
  // The tank does not accept item 1, so the item stays chosen and keeps its glow for the next try.
  EXPECT_NE(g.get("bgClip.inventory.obj1.glow"), "none");
  EXPECT_FALSE(g.flag("h12"));
}

TEST(Level8Use, RulesWaitForTheirFlags) {
  Level8Game g;
  g.take(2);
  g.take(9);
  g.take(10);
  g.openPanel(9);
  g.press("car_mc.car1.car_hit");
  // Enough for the panel's stretch from 2 to 5, which brings up the second spot. Without the map
  // read, item 2 leaves it on 5.
  g.frames(5);
  g.use(2, "car_mc.car1.car_hit2");  // the map not read
  EXPECT_EQ(g.frame("car_mc.car1"), 5);
  g.closePanel("car_mc", 4);
  g.use(10, "remote");  // the car not placed
  EXPECT_FALSE(g.flag("d10"));
  EXPECT_TRUE(g.shown("remote"));
  g.go("Page12");
  // The opened key clip is not merely hidden: it must not exist until its rule has run.
  EXPECT_EQ(g.get("bgClip.key_mc.keyOpen.exists"), "false");
  g.press("keyHit");  // nothing chosen
  EXPECT_FALSE(g.flag("h17"));
}

TEST(Level8Car, ItsButtonsWorkOnlyInTurnAndEachDriveRunsOnce) {
  Level8Game g;
  g.press("tak9");
  g.take(11);
  g.take(10);
  g.use(11, "carPla");
  g.use(10, "remote");
  // The order of the drives is left, right, back. Pressed first, these two must leave the car on
  // frame 1.
  g.press("firstremote_mc.right_mc");
  g.press("firstremote_mc.back_mc");
  g.frames(3);
  EXPECT_EQ(g.frame("tak9"), 1);
  g.press("tak9");  // placed, it cannot be taken
  EXPECT_FALSE(g.flag("d4"));
  g.press("firstremote_mc.left_mc");
  g.frames(5);
  g.press("firstremote_mc.right_mc");  // the first drive has not ended
  // The first drive covers frames 2 to 16 in 14 steps: five before the early press and nine here,
  // with two spare. The early press is dropped and not queued, so i10 stays clear.
  g.frames(9 + 2);
  EXPECT_EQ(g.frame("tak9"), 16);
  EXPECT_FALSE(g.flag("i10"));
  g.press("firstremote_mc.left_mc");
  g.frames(2);
  EXPECT_EQ(g.frame("tak9"), 16);
  // Leaving during the second drive skips to its end on the next entry.
  g.press("firstremote_mc.right_mc");
  g.frames(5);
  g.go("Page5");
  g.back();
  // The second drive's end frame, though only five of its frames were played. The third drive can
  // then start from here.
  EXPECT_EQ(g.frame("tak9"), 39);
  g.press("firstremote_mc.back_mc");
  g.frames(11 + 2);
  EXPECT_TRUE(g.flag("i12"));
  // The finished car is taken as item 16 in exchange for item 6, so the bar goes from {9, 6} to
  // {9, 16}.
  g.take(6);
  g.press("tak9");
  EXPECT_TRUE(g.flag("d13"));
  EXPECT_EQ(g.items(), (std::vector<int>{9, 16}));  // item 9 stays: no panel gave item 11 here
  g.go("Page5");
  g.back();
  EXPECT_FALSE(g.shown("tak9"));
}

TEST(Level8Car, APlacedCarIsNotOfferedAgainOnLaterEntries) {
  Level8Game g;
  g.press("tak9");
  g.take(11);
  g.use(11, "carPla");
  g.go("Page2");
  // The return to the room must show the car where it was placed and still refuse to give it: d4
  // stays clear and nothing joins item 9.
  g.back();
  EXPECT_TRUE(g.shown("tak9"));
  g.press("tak9");
  EXPECT_FALSE(g.flag("d4"));
  EXPECT_EQ(g.items(), (std::vector<int>{9}));
}

// ---- the cupboard's board ----

TEST(Level8Board, DealsTenMillisecondsAfterEntryWhileTheViewIsShown) {
  Level8Game g;
  g.go("Page11");
  g.wait(9);
  // The tiles get their click handlers together with the deal, so the absence of one at 9 ms shows
  // that the board is not dealt yet.
  EXPECT_FALSE(g.level().node("mainclip.m1")->hasListener(tr::Ev::Click));
  g.wait(1);
  EXPECT_TRUE(g.level().node("mainclip.m1")->hasListener(tr::Ev::Click));
  std::vector<int> dealt;
  for (int i = 1; i <= 5; ++i) dealt.push_back(g.frame("mainclip.m" + std::to_string(i)));
  // Sorting drops the dealt order, which may vary, and checks only that each frame from 1 to 5
  // occurs once.
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(dealt, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Level8Board, TheGateTheTargetAndTheHalfMadePair) {
  Level8Game g;
  g.go("Page11");
  g.wait(10);
  auto tile = [&](int i) { return "mainclip.m" + std::to_string(i); };
  // Takes the frames in tile order; the list counts from 0 and the tiles from 1, so tile 2 gets
  // the second entry.
  auto set = [&](std::vector<int> frames) {
    for (int i = 1; i <= 5; ++i) g.level().clip(tile(i))->gotoAndStop(frames[static_cast<std::size_t>(i - 1)]);
  };
  set({1, 3, 2, 5, 4});
  // Two clicks on one tile make a complete exchange that changes nothing, so the target is judged
  // as it stands.
  g.click(tile(2));
  g.click(tile(2));
  EXPECT_FALSE(g.flag("p1"));  // the card not read
  g.flag("i8") = true;
  g.click(tile(3));
  EXPECT_FALSE(g.flag("p1"));  // one click is not an exchange
  g.click(tile(3));
  EXPECT_TRUE(g.flag("p1"));
  EXPECT_EQ(g.frame("cubboard_mc"), 2);
  EXPECT_EQ(g.interstitials(), 1);
  // Still live: the target broken and made again asks again.
  g.click(tile(1));
  g.click(tile(2));
  // Exchanging tiles 1 and 2 gave {3, 1, 2, 5, 4}; this second exchange restores the target. The
  // count below is 1 and not 2 because it covers only what came after the previous reading.
  g.click(tile(1));
  g.click(tile(2));
  EXPECT_EQ(g.interstitials(), 1);
  g.press("cubboard_mc.cupboard_hit");
  EXPECT_EQ(g.view(), "Page15");
  EXPECT_TRUE(g.flag("i7"));
}

TEST(Level8Board, OneClickThenLeavingLosesThePair) {
  Level8Game g;
  g.go("Page11");
  g.wait(10);
  // Leaves a pair half made. If the mark survived the return, the first click of the next visit
  // would complete an exchange with a tile chosen in the last one.
  g.click("mainclip.m1");
  g.back();
  g.go("Page11");
  g.wait(10);
  EXPECT_EQ(g.get("bgClip.cubboard_mc.count"), "false");
}

TEST(Level8Board, OnceSolvedTheNextVisitShowsTheUnlockedCupboardAndTheCardLeaves) {
  Level8Game g;
  g.take(1);
  g.take(16);
  // Stands for a solved board, so entry must hide the tiles and show the unlocked frame without
  // any click.
  g.flag("p1") = true;
  g.go("Page11");
  g.wait(10);
  EXPECT_FALSE(g.shown("mainclip"));
  EXPECT_EQ(g.frame("cubboard_mc"), 2);
  // Opening the cupboard is what removes the card, item 16. The later entry of Page15 must not
  // free anything more, and Page11 then shows the opened cupboard on frame 3.
  g.press("cubboard_mc.cupboard_hit");
  EXPECT_EQ(g.items(), (std::vector<int>{1}));
  g.back();
  g.go("Page15");
  EXPECT_EQ(g.items(), (std::vector<int>{1}));
  g.back();
  g.go("Page11");
  EXPECT_EQ(g.frame("cubboard_mc"), 3);
}

// ---- names outside the tables ----

TEST(Level8Faults, NumbersOutsideTheTablesChangeNothing) {
  Level8Game g;
  g.take(1);
  // These handlers read a number from the end of the name. Both sides of each range are tried, and
  // neither the view nor the bar may change.
  g.pressNamed("hit10", &level8framework::Level::zoomShotInnerFunc);
  g.pressNamed("hit0", &level8framework::Level::zoomShotInnerFunc);
  EXPECT_EQ(g.view(), "bg1");
  g.pressNamed("tak17", &level8framework::Level::addToInventory);
  g.pressNamed("tak0", &level8framework::Level::addToInventory);
  g.pressNamed("obj17", &level8framework::Level::selectfun);
  g.pressNamed("closeMc7", &level8framework::Level::closFunc);
  g.pressNamed("closeMc0", &level8framework::Level::closFunc);
  g.level().removeItem(3);  // never placed: its refid is 0
  EXPECT_EQ(g.items(), (std::vector<int>{1}));
  EXPECT_EQ(g.bar().slot(0).free, 0);
  EXPECT_EQ(g.bar().slot(31).free, 0);
}

// ---- the end ----

TEST(Level8End, TheExitViewSavesThenScoresAndLeavesHalfASecondAfterTheEndRoutine) {
  Level8Game g;
  g.wait(5000);
  g.log();
  g.go("Page14");
  EXPECT_EQ(g.get("options.visible"), "false");
  // The save comes before the score is worked out, so the time is already stored while the stored
  // score is still null, although gameScore8 itself is positive.
  EXPECT_EQ(g.get("store.gameScore8"), "null");
  EXPECT_NE(g.get("store.timeCount8"), "null");
  EXPECT_GT(std::stoi(g.get("gameScore8")), 0);
  EXPECT_FALSE(g.rt().repeating(g.shell().tId[8]));
  // The result page comes 800 ms after the exit view is entered: at 799 ms the level is still
  // shown, and one more millisecond leaves it.
  g.wait(799);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "escapepage");
}

}  // namespace
