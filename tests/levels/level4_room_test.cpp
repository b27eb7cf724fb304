// Level 4's room: the hub view and its sub-views, the way back from each view, the fridge hook,
// the three item panels and the bar with ten items.
#include "tests/levels/level4_game.h"

namespace {

using level4test::Level4Game;

// Both fields are view labels: view is entered with go, and back is the label the level must show
// after its back button is pressed.
struct BackCase {
  const char* view;
  const char* back;
};

class BackTarget : public ::testing::TestWithParam<BackCase> {};

// Each case passes through zoom2 before entering its own view. The cases that expect bg1 therefore
// show that the back button does not simply return to the view shown before: zoom4 entered from
// zoom2 still leads to bg1.
TEST_P(BackTarget, LeadsBackToTheHubOrTheRoom) {
  Level4Game g;
  g.go("zoom2");
  g.go(GetParam().view);
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.level().currentLabel(), GetParam().back);
}

// The view label becomes the test's name, so a view can be listed only once.
INSTANTIATE_TEST_SUITE_P(Level4, BackTarget,
                         ::testing::Values(BackCase{"zoom3", "zoom2"}, BackCase{"zoom5", "zoom2"},
                                           BackCase{"zoom6", "zoom2"}, BackCase{"zoom8", "zoom2"},
                                           BackCase{"zoom11", "zoom2"}, BackCase{"zoom1", "bg1"},
                                           BackCase{"zoom4", "bg1"}, BackCase{"zoom10", "bg1"},
                                           BackCase{"zoom13", "bg1"}, BackCase{"zoom17", "bg1"},
                                           BackCase{"zoom26", "bg1"}, BackCase{"zoom28", "bg1"},
                                           BackCase{"zoom29", "bg1"}),
                         [](const auto& info) { return std::string(info.param.view); });

TEST(Level4Hub, EachViewLinkLeadsToItsView) {
  Level4Game g;
  const std::pair<const char*, const char*> links[] = {
      {"zs", "zoom11"}, {"zs1", "zoom5"}, {"zs2", "zoom3"}, {"zs3", "zoom8"}, {"zs4", "zoom6"}};
  // A pressed link leaves the hub, so zoom2 is entered again before the next one.
  for (const auto& [link, view] : links) {
    g.go("zoom2");
    g.run(std::string("press bgClip.") + link);
    EXPECT_EQ(g.level().currentLabel(), view) << link;
  }
}

TEST(Level4Room, RoomViewHitAreasLeadToTheirViews) {
  Level4Game g;
  const char* views[] = {"zoom1", "zoom2", "zoom25", "zoom14", "zoom15", "zoom19", "zoom20", "zoom21", "zoom29"};
  // Hit areas count from 1 and the array from 0, so hit4 is checked against views[3], zoom14. The
  // loop bound must change together with the array's length.
  for (int n = 1; n <= 9; ++n) {
    g.go("bg1");
    g.run("press bgClip.hit" + std::to_string(n));
    EXPECT_EQ(g.level().currentLabel(), views[n - 1]) << "hit" << n;
  }
}

TEST(Level4Room, TakingItemTwoEmptiesTheFridgeOnce) {
  Level4Game g;
  g.go("zoom3");
  g.run("press bgClip.fridge.aa");
  g.run("press bgClip.fridge.thing2");
  EXPECT_EQ(g.frameOf("fridge"), "4");
  EXPECT_TRUE(g.flag("onevar3"));
  // Another thing taken later leaves the fridge as it stands.
  g.go("zoom8");
  EXPECT_EQ(g.frameOf("fridge"), "4");
  // The fridge is put on frame 1 by hand because on frame 4 a second run of the hook would leave
  // no trace. This has to follow the entry into zoom8, since entering a view sets its props from
  // the flags again.
  g.level().clip("fridge")->gotoAndStop(1);
  g.run("press bgClip.cupboard.ad");
  g.run("press bgClip.cupboard.thing5");
  // Proves that the second thing really was taken, so the unchanged fridge below is not just the
  // result of a press that did nothing.
  EXPECT_TRUE(g.flag("th5"));
  EXPECT_EQ(g.frameOf("fridge"), "1");
}

struct PanelCase {
  int item;
  int panel;
  bool setsGate;  // open8, the drawer lock's gate
};

class ItemPanel : public ::testing::TestWithParam<PanelCase> {};

// The gate flag is compared straight after the press, before the panel is closed, so opening alone
// must set it. Nothing inside the panel is pressed, which is why the item must return to the bar.
TEST_P(ItemPanel, OpensOverTheViewAndClosedEarlyGivesTheItemBack) {
  const PanelCase& c = GetParam();
  Level4Game g;
  g.take(c.item);
  g.run("press bgClip.storagedevice.stobj" + std::to_string(c.item));
  EXPECT_TRUE(g.level().panelvar1);
  EXPECT_EQ(g.flag("open8"), c.setsGate);
  g.wait(540);
  // The panel's number appears twice in the path and differs from the item's: item 5 is closed
  // through bgClip.panel2.close2.
  std::string k = std::to_string(c.panel);
  g.run("click bgClip.panel" + k + ".close" + k);
  EXPECT_TRUE(g.bar().holdsItsSlot(c.item));
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj" + std::to_string(c.item) + ".visible"), "true");
}

INSTANTIATE_TEST_SUITE_P(Level4, ItemPanel,
                         ::testing::Values(PanelCase{2, 1, false}, PanelCase{5, 2, true}, PanelCase{9, 3, true}),
                         [](const auto& info) { return "item" + std::to_string(info.param.item); });

TEST(Level4Panels, TheLunchBoxLeavesTheBarOnceItsStrawberriesAreTaken) {
  Level4Game g;
  g.take(1);
  g.take(2);
  g.run("press bgClip.storagedevice.stobj2");
  g.wait(540);
  g.run("press bgClip.panel1.obj.thing3");
  g.run("click bgClip.panel1.close1");
  EXPECT_TRUE(g.flag("fr1"));
  EXPECT_FALSE(g.bar().holdsItsSlot(2));
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.visible"), "false");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.thing3.visible"), "false");
  // Items 1 and 2 were in the bar before thing3 was taken. Once item 2 has left, item 3 stands in
  // slot 2 and slot 3 reads 0, so no gap stays behind.
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
  EXPECT_EQ(g.bar().slot(2).objectId, 3);
  EXPECT_EQ(g.bar().slot(3).objectId, 0);
}

// The bottle's panel never drops it, whatever was taken: only the drawer lock does.
TEST(Level4Panels, TheBottleComesBackAfterEveryClose) {
  Level4Game g;
  g.take(5);
  for (const char* f : {"th3", "th6", "th10"}) g.flag(f) = true;
  // The second round opens the panel from the icon that the first close gave back, so it also
  // shows that the returned item can still be selected.
  for (int round = 0; round < 2; ++round) {
    g.run("press bgClip.storagedevice.stobj5");
    g.wait(540);
    g.run("click bgClip.panel2.close2");
    g.wait(1000);
    EXPECT_TRUE(g.bar().holdsItsSlot(5)) << round;
  }
}

TEST(Level4Bar, TenItemsNeverEnableTheNextArrowOnTheSecondPage) {
  Level4Game g;
  for (int n = 1; n <= 10; ++n) g.take(n);
  EXPECT_EQ(g.get("bgClip.next_inv.alpha"), "1");
  g.run("press bgClip.next_inv");
  EXPECT_EQ(g.level().pages().scount1, 1);
  EXPECT_EQ(g.get("bgClip.next_inv.alpha"), "0.5");
  EXPECT_EQ(g.get("bgClip.nhit.visible"), "true");
  // Slot numbers run on across the pages: with the second page showing, item 10 is still found in
  // slot 10.
  EXPECT_EQ(g.bar().slot(10).objectId, 10);
}

// The prop is a path below bgClip, and the frame is text because frameOf returns text.
struct SyncCase {
  const char* view;
  std::vector<const char*> flags;
  const char* prop;
  const char* frame;
};

class ViewSync : public ::testing::TestWithParam<SyncCase> {};

// Each view re-applies the flags to its props on entry; a later rule for a prop wins.
TEST_P(ViewSync, ShowsThePropInTheStateOfTheFlags) {
  const SyncCase& c = GetParam();
  Level4Game g;
  for (const char* f : c.flags) g.flag(f) = true;
  // No case tests zoom4, so this detour makes the next go a real change of view even for the bg1
  // cases. The flags are set before it because the props pick them up on entry.
  g.go("zoom4");
  g.go(c.view);
  EXPECT_EQ(g.frameOf(c.prop), c.frame);
}

// Pairs of rows show a later rule winning: in bg1 the tv stands on frame 2 with use7 alone and on
// 3 once open26 is set too. Frame numbers hold for one view's copy of a prop: with open6 set, mixi
// rests on 4 in bg1 but on 24 in zoom2.
INSTANTIATE_TEST_SUITE_P(
    Level4, ViewSync,
    ::testing::Values(
        SyncCase{"bg1", {"open18"}, "curtains", "2"}, SyncCase{"bg1", {"open19"}, "windoor", "2"},
        SyncCase{"bg1", {"use5"}, "locker", "8"}, SyncCase{"bg1", {"open22"}, "ac", "3"},
        SyncCase{"bg1", {"open23"}, "box", "2"}, SyncCase{"bg1", {"open16"}, "door", "3"},
        SyncCase{"bg1", {"use7"}, "tv", "2"}, SyncCase{"bg1", {"use7", "open26"}, "tv", "3"},
        SyncCase{"bg1", {"open7"}, "cupboard", "2"}, SyncCase{"bg1", {"open9"}, "draw1", "2"},
        SyncCase{"bg1", {"open2", "use2"}, "mixi", "3"}, SyncCase{"bg1", {"open2", "use2", "open6"}, "mixi", "4"},
        SyncCase{"zoom2", {"open1"}, "fridge", "2"}, SyncCase{"zoom2", {"open1", "th2"}, "fridge", "4"},
        SyncCase{"zoom2", {"open9"}, "draw1", "2"}, SyncCase{"zoom2", {"open2", "use1"}, "mixi", "3"},
        SyncCase{"zoom2", {"open2", "use1", "use2", "open5", "open6"}, "mixi", "24"},
        SyncCase{"zoom3", {"open1"}, "fridge", "2"}, SyncCase{"zoom5", {"open1"}, "fridge", "2"},
        SyncCase{"zoom6", {"open3"}, "switchboard", "2"}, SyncCase{"zoom6", {"open3", "open4"}, "switchboard", "3"},
        SyncCase{"zoom6", {"open6"}, "switchboard", "4"}, SyncCase{"zoom6", {"open7"}, "cupboard", "2"},
        SyncCase{"zoom8", {"open1"}, "fridge", "2"}, SyncCase{"zoom8", {"open7"}, "cupboard", "2"},
        SyncCase{"zoom11", {"open9"}, "draw1", "2"}, SyncCase{"zoom14", {"open15", "open16"}, "door", "3"},
        SyncCase{"zoom15", {"open18"}, "curtains", "2"}, SyncCase{"zoom15", {"open19"}, "windoor", "2"},
        SyncCase{"zoom15", {"open23"}, "box", "2"}, SyncCase{"zoom17", {"open19"}, "windoor", "2"},
        SyncCase{"zoom20", {"open21", "open22"}, "ac", "3"}, SyncCase{"zoom21", {"open23"}, "box", "2"},
        SyncCase{"zoom25", {"open30"}, "btn", "2"}, SyncCase{"zoom25", {"use7", "open26"}, "tv", "3"},
        SyncCase{"zoom29", {"open16"}, "door", "3"}, SyncCase{"zoom29", {"open7"}, "cupboard", "2"}),
    [](const auto& info) {
      // View and prop alone would repeat, so the frame keeps names apart, as in bg1_tv_frame2 and
      // bg1_tv_frame3. GoogleTest needs unique names made of letters, digits and underscores, so a
      // new row must not repeat all three parts or use a prop path with a dot.
      return std::string(info.param.view) + "_" + info.param.prop + "_frame" + info.param.frame;
    });

}  // namespace
