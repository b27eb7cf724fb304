// Level 1's item panels: opening in place, the close rules with icon states and drops, item 1's
// sockets and their marks, and what a selection may do.
#include <functional>
#include <vector>

#include "tests/levels/level1_game.h"

namespace {

using level1test::Level1Game;
using level1::Level;

struct PanelRow {
  int item;
  const char* panel;
  const char* close;
};
const PanelRow kPanels[] = {{3, "pan_mc", "close_mc"},    {6, "pan1_mc", "close1_mc"},  {7, "pan3_mc", "close3_mc"},
                            {8, "pan4_mc", "close4_mc"},  {13, "pan5_mc", "close5_mc"}, {15, "pan6_mc", "close6_mc"},
                            {16, "pan7_mc", "close7_mc"}, {1, "pan8_mc", "close8_mc"}};

TEST(Level1Panels, SelectingAPanelItemOpensItsPanelInPlace) {
  for (const auto& p : kPanels) {
    SCOPED_TRACE(p.panel);
    Level1Game g;
    g.give(2);
    g.give(p.item);
    g.click("invantory.obj" + std::to_string(p.item));
    EXPECT_EQ(g.field("p3"), "true");
    EXPECT_EQ(g.field(std::string(p.panel) + ".x"), "593.25");
    EXPECT_EQ(g.field(std::string(p.panel) + ".y"), "339.25");
    EXPECT_EQ(g.field("stop_mc.visible"), "true");
    EXPECT_EQ(g.shell().node("ophide")->visible, true);
    EXPECT_EQ(g.field("invantory.obj" + std::to_string(p.item) + ".visible"), "false");
    EXPECT_NE(g.field("invantory.pos2.glow"), "none");  // its slot keeps its glow
    // The views beneath take no clicks; the strip and the panel do.
    EXPECT_FALSE(g.reachable("hit2"));
    g.click("invantory.obj2");
    EXPECT_EQ(g.field("dummy"), "2");
    g.click(std::string(p.panel) + "." + p.close);
    EXPECT_EQ(g.field("p3"), "false");
    EXPECT_EQ(g.field(std::string(p.panel) + ".y"), "1207.75");
    EXPECT_EQ(g.field("stop_mc.visible"), "false");
    EXPECT_EQ(g.shell().node("ophide")->visible, false);
    EXPECT_EQ(g.field("invantory.pos2.glow"), "none");
    EXPECT_EQ(g.field("invantory.obj2.glow"), "none");
    // The selection outlives the close.
    EXPECT_EQ(g.field("dummy"), "2");
  }
}

// What closing a panel does with its item: shown (on a new icon state where the panel changed
// it) or dropped once the panel has given up its thing.
TEST(Level1Panels, CloseRulesRestoreOrDropTheItem) {
  struct Case {
    int item;
    std::function<void(Level&)> before;
    bool shown;
    int frame;
  };
  const Case cases[] = {
      {3, [](Level&) {}, true, 1},
      {3, [](Level& l) { l.a[4] = true; }, true, 2},
      {3, [](Level& l) { l.a[4] = l.temp[20] = true; }, false, 2},
      {6, [](Level&) {}, true, 2},
      {6, [](Level& l) { l.temp[11] = true; }, false, 2},
      {7, [](Level&) {}, true, 2},
      {7, [](Level& l) { l.temp[8] = true; }, false, 2},
      {8, [](Level&) {}, true, 1},
      {8, [](Level& l) { l.a[9] = true; }, true, 2},
      {8, [](Level& l) { l.a[9] = l.temp[9] = true; }, false, 2},
      {13, [](Level& l) { l.a[10] = true; }, true, 3},
      {13, [](Level& l) { l.a[10] = l.temp[14] = true; }, false, 3},
      {15, [](Level&) {}, true, 2},
      {16, [](Level&) {}, true, 1},
      {16, [](Level& l) { l.a[11] = true; }, true, 2},
      {16, [](Level& l) { l.a[11] = l.temp[18] = true; }, false, 2},
  };
  for (const auto& c : cases) {
    const PanelRow& p =
        *std::find_if(std::begin(kPanels), std::end(kPanels), [&](auto& r) { return r.item == c.item; });
    Level1Game g;
    g.give(4);
    g.give(c.item);
    g.give(5);
    c.before(g.level());
    g.select(c.item);
    g.click(std::string(p.panel) + "." + p.close);
    std::string obj = "invantory.obj" + std::to_string(c.item);
    SCOPED_TRACE(obj);
    EXPECT_EQ(g.field(obj + ".visible"), c.shown ? "true" : "false");
    EXPECT_EQ(g.field(obj + ".frame"), std::to_string(c.frame));
    // Shown in its own slot, or dropped with the strip closing up.
    EXPECT_EQ(g.slotItem(2), c.shown ? c.item : 5);
    if (c.shown) {
      EXPECT_EQ(g.field(obj + ".y"), g.field("invantory.pos2.y"));
    }
    // A drop is for good: opening and closing again changes nothing.
    if (!c.shown) {
      g.select(c.item);
      g.click(std::string(p.panel) + "." + p.close);
      EXPECT_EQ(g.field(obj + ".visible"), "false");
      EXPECT_EQ(g.slotItem(1), 4);
      EXPECT_EQ(g.slotItem(2), 5);
    }
  }
}

TEST(Level1Panels, OpeningTheNoteIsTheLetterLocksClueAndOnceIsEnough) {
  Level1Game g;
  g.give(15);
  g.select(15);
  EXPECT_EQ(g.field("p4"), "true");
  g.click("pan6_mc.close6_mc");
  EXPECT_EQ(g.field("p4"), "true");
}

TEST(Level1Panels, AnItemSelectedWhileAPanelIsOpenIsOnlySelected) {
  Level1Game g;
  g.give(7);
  g.give(6);
  g.select(7);
  g.select(6);
  EXPECT_EQ(g.field("dummy"), "6");
  EXPECT_NE(g.field("invantory.obj6.glow"), "none");
  EXPECT_EQ(g.field("pan1_mc.y"), "1207.75");
  EXPECT_EQ(g.field("invantory.obj6.visible"), "true");
}

// A lock's 100 ms success step may find the clue item's panel open; closing it afterwards must
// not show the removed item again.
TEST(Level1Panels, AClueItemRemovedWhileItsPanelIsOpenStaysAway) {
  struct Case {
    int item;
    const char* view;
    const char* panelClose;
    std::vector<std::pair<const char*, int>> wheels;
    std::function<void(Level&)> clue;
  };
  const Case cases[] = {
      {1,
       "s14",
       "pan8_mc.close8_mc",
       {{"puzzle.n1", 8}, {"puzzle.n2", 5}, {"puzzle.n3", 1}},
       [](Level& l) { l.a[16] = true; }},
      {15,
       "s12",
       "pan6_mc.close6_mc",
       {{"berow_mc.berow1.num1", 1},
        {"berow_mc.berow1.num2", 11},
        {"berow_mc.berow1.num3", 20},
        {"berow_mc.berow1.num4", 4}},
       [](Level& l) { l.p4 = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Level1Game g;
    g.give(c.item);
    g.give(10);
    c.clue(g.level());
    g.go(c.view);
    if (c.item == 1) g.click("paint.paint_mc");
    for (const auto& [w, times] : c.wheels) g.clickTimes(w, times);
    g.select(c.item);  // within the 100 ms
    g.wait(100);
    g.click(c.panelClose);
    EXPECT_EQ(g.field("invantory.obj" + std::to_string(c.item) + ".visible"), "false");
    EXPECT_EQ(g.slotItem(1), 10);
    EXPECT_EQ(g.slotItem(2), 0);
  }
}

// Before any selection the selected item is none: every handler and socket does nothing.
TEST(Level1Panels, NothingSelectedYetMeansNoHandlerActs) {
  Level1Game g;
  for (int n : {2, 20, 4, 11, 12, 10, 9, 17, 5, 18, 14, 19}) g.give(n);
  Level& l = g.level();
  EXPECT_EQ(g.field("dummy"), "null");
  const std::vector<std::pair<const char*, void (Level::*)()>> handlers = {
      {"s1", &Level::stick_fun}, {"s6", &Level::link_fun},   {"s7", &Level::draw_fun},
      {"s10", &Level::toti_fun}, {"s11", &Level::vash_fun},  {"s1", &Level::ring_fun},
      {"s1", &Level::penda_fun}, {"s1", &Level::flower_fun}, {"s15", &Level::door_fun}};
  for (const auto& [view, handler] : handlers) {
    g.go(view);
    (l.*handler)();
  }
  for (const char* socket : {"c1", "c2", "c3"}) {
    tr::Event e;
    e.currentTarget = l.node(std::string("pan8_mc.") + socket).get();
    l.Panvar_fun(e);
  }
  for (int n = 1; n <= 17; ++n) EXPECT_FALSE(l.a[n]) << "a" << n;
  for (int slot = 1; slot <= 12; ++slot) EXPECT_NE(g.slotItem(slot), 0) << slot;
  EXPECT_EQ(g.field("pan8_mc.c1.alpha"), "0");
  g.wait(300);
  EXPECT_EQ(g.field("a16"), "false");
}

// Item 1's sockets: each takes its own item only; the panel completes 300 ms after the last.
TEST(Level1Panels, EachSocketTakesItsOwnItem) {
  struct Socket {
    const char* name;
    int item;
  };
  const Socket sockets[] = {{"c1", 5}, {"c2", 18}, {"c3", 14}};
  for (const auto& s : sockets)
    for (int offered : {5, 18, 14}) {
      SCOPED_TRACE(std::string(s.name) + " offered item " + std::to_string(offered));
      Level1Game g;
      g.give(1);
      g.give(offered);
      g.select(1);
      g.select(offered);
      g.click(std::string("pan8_mc.") + s.name);
      bool fits = offered == s.item;
      EXPECT_EQ(g.field(std::string("pan8_mc.") + s.name + ".alpha"), fits ? "1" : "0");
      EXPECT_EQ(g.slotItem(2), fits ? 0 : offered);
    }
}

TEST(Level1Panels, SocketsFillInAnyOrderAndTwoFillsWithin300MsCompleteTwice) {
  Level1Game g;
  for (int n : {1, 14, 5, 18}) g.give(n);
  g.select(1);
  g.select(14);
  g.click("pan8_mc.c3");
  g.select(5);
  g.click("pan8_mc.c1");
  g.wait(300);
  EXPECT_EQ(g.field("a16"), "false");
  g.log();
  g.select(18);
  g.click("pan8_mc.c2");
  g.wait(300);
  EXPECT_EQ(g.field("a16"), "true");
  EXPECT_EQ(g.field("pan8_mc.frame"), "4");
  EXPECT_EQ(g.field("invantory.obj1.objj.frame"), "4");
  // Only the last fill found all three: one advert.
  EXPECT_EQ(g.log(), "ads.loadInterstitial(tr-ads-interstitial-0000000001)");

  Level1Game quick;
  for (int n : {1, 5, 18, 14}) quick.give(n);
  quick.select(1);
  quick.select(5);
  quick.click("pan8_mc.c1");
  quick.wait(300);
  quick.select(18);
  quick.click("pan8_mc.c2");
  quick.wait(100);
  quick.select(14);
  quick.click("pan8_mc.c3");
  quick.log();
  quick.wait(300);
  std::string twice =
      "ads.loadInterstitial(tr-ads-interstitial-0000000001); ads.loadInterstitial(tr-ads-interstitial-0000000001)";
  EXPECT_EQ(quick.log(), twice);
}

// Closing item 1's panel puts on its icon the mark of each socket filled so far, once.
TEST(Level1Panels, ClosingItemOnesPanelMarksTheFilledSocketsOnce) {
  Level1Game g;
  for (int n : {1, 18, 5, 14}) g.give(n);
  g.select(1);
  g.select(18);
  g.click("pan8_mc.c2");
  g.click("pan8_mc.close8_mc");
  EXPECT_EQ(g.field("invantory.obj1.objj.c1.alpha"), "0");
  EXPECT_EQ(g.field("invantory.obj1.objj.c2.alpha"), "1");
  EXPECT_EQ(g.field("vrj3"), "true");
  EXPECT_EQ(g.field("invantory.obj1.visible"), "true");
  EXPECT_EQ(g.field("invantory.obj1.objj.frame"), "1");
  g.level().item(1).node("objj.c2")->setAlpha(0.3);  // a mark once put on is not put on again
  g.select(1);
  g.select(5);
  g.click("pan8_mc.c1");
  g.click("pan8_mc.close8_mc");
  EXPECT_EQ(g.field("invantory.obj1.objj.c1.alpha"), "1");
  EXPECT_EQ(g.field("invantory.obj1.objj.c2.alpha"), "0.3");
  EXPECT_EQ(g.field("invantory.obj1.objj.c3.alpha"), "0");
}

}  // namespace
