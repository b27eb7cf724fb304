// Level 1's strip: 15 usable slots on three strip pages, compaction and the page arrows.
#include <vector>

#include "tests/levels/level1_game.h"

namespace {

using level1test::Level1Game;

std::vector<int> strip(Level1Game& g, int slots = 15) {
  std::vector<int> held;
  for (int n = 1; n <= slots; ++n) held.push_back(g.slotItem(n));
  return held;
}

// The next arrow on page 0 as items come and go: dim at 0.58 until the strip has held five
// items, 0.5 from then on, enabled while slot 6 holds an item.
TEST(Level1Strip, NextArrowFollowsSlotSixAndRemembersTheFirstFive) {
  struct Step {
    int take;    // item taken (0: none)
    int remove;  // item removed (0: none)
    double alpha;
    bool covered;
  };
  const Step steps[] = {
      {0, 0, 0.58, true}, {1, 0, 0.58, true}, {2, 0, 0.58, true}, {3, 0, 0.58, true}, {4, 0, 0.58, true},
      {5, 0, 0.5, true},  {6, 0, 1, false},   {7, 0, 1, false},   {0, 7, 1, false},   {0, 2, 0.5, true},
      {0, 1, 0.5, true},  {8, 0, 0.5, true},  {9, 0, 1, false},
  };
  Level1Game g;
  for (const auto& s : steps) {
    if (s.take) g.give(s.take);
    if (s.remove) g.level().removeItem(s.remove);
    SCOPED_TRACE("after taking " + std::to_string(s.take) + " / removing " + std::to_string(s.remove));
    EXPECT_EQ(g.field("next_btn.alpha"), tr::formatFieldValue(s.alpha));
    EXPECT_EQ(g.field("nhit.visible"), s.covered ? "true" : "false");
  }
}

TEST(Level1Strip, RemovalMovesEveryLaterItemDownOneSlotInOrder) {
  Level1Game g;
  for (int n : {4, 9, 2, 7, 11, 5, 13, 1}) g.give(n);
  g.level().removeItem(2);
  EXPECT_EQ(strip(g, 9), (std::vector<int>{4, 9, 7, 11, 5, 13, 1, 0, 0}));
  EXPECT_EQ(g.field("invantory.pos8.free"), "0");
  EXPECT_EQ(g.field("invantory.obj7.refId"), "3");
  // Item 5 now shows in the fifth place of page 0.
  EXPECT_EQ(g.field("invantory.obj5.x"), g.field("invantory.pos5.x"));
  EXPECT_EQ(g.field("invantory.obj5.y"), g.field("invantory.pos5.y"));
  EXPECT_EQ(g.field("invantory.obj2.visible"), "false");
}

// Page moves by the arrows: which page shows, the arrows' states, and where the slots stand.
TEST(Level1Strip, PageMovesShowFiveSlotsAndSetBothArrows) {
  struct Case {
    int items;
    std::vector<const char*> moves;
    int page;
    double nextAlpha;
    bool nextCovered;
    double prevAlpha;
    bool prevCovered;
    int shownFirst;  // the slot standing at slot 1's home
  };
  const Case cases[] = {
      {6, {"next_btn"}, 1, 0.5, true, 1, false, 6},
      {6, {"next_btn", "prav_btn"}, 0, 1, false, 0.5, true, 1},
      {11, {"next_btn"}, 1, 1, false, 1, false, 6},
      {11, {"next_btn", "next_btn"}, 2, 0.58, true, 1, false, 11},
      {11, {"next_btn", "next_btn", "prav_btn"}, 1, 1, false, 1, false, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.moves.size()) + " moves");
    Level1Game g;
    for (int n = 1; n <= c.items; ++n) g.give(n);
    for (const char* arrow : c.moves) g.click(arrow);
    EXPECT_EQ(g.field("scount1"), std::to_string(c.page));
    EXPECT_EQ(g.field("next_btn.alpha"), tr::formatFieldValue(c.nextAlpha));
    EXPECT_EQ(g.field("nhit.visible"), c.nextCovered ? "true" : "false");
    EXPECT_EQ(g.field("prav_btn.alpha"), tr::formatFieldValue(c.prevAlpha));
    EXPECT_EQ(g.field("phit.visible"), c.prevCovered ? "true" : "false");
    std::string shown = "invantory.pos" + std::to_string(c.shownFirst);
    EXPECT_EQ(g.field(shown + ".x"), g.field("xpos1"));
    EXPECT_EQ(g.field(shown + ".y"), g.field("ypos1"));
    // Its item goes with it.
    EXPECT_EQ(g.field("invantory.obj" + std::to_string(c.shownFirst) + ".y"), g.field("ypos1"));
    if (c.page > 0) {
      EXPECT_EQ(g.field("invantory.pos1.x"), "0.45");
      EXPECT_EQ(g.field("invantory.pos1.y"), "-428.6");
    }
  }
}

TEST(Level1Strip, AnItemTakenOnPageOneWaitsAtTheParkingPoint) {
  Level1Game g;
  for (int n = 1; n <= 6; ++n) g.give(n);
  g.click("next_btn");
  for (int n = 1; n <= 4; ++n) g.level().removeItem(n);
  // Page 1 is empty now; the strip stays on it.
  EXPECT_EQ(g.field("scount1"), "1");
  EXPECT_EQ(g.field("phit.visible"), "false");
  g.give(7);
  EXPECT_EQ(g.field("invantory.obj7.refId"), "3");
  EXPECT_EQ(g.field("invantory.obj7.y"), "-428.6");
  g.click("prav_btn");
  EXPECT_EQ(g.field("invantory.obj7.y"), g.field("ypos3"));
}

// Paging past the pages that exist, and a full strip, change nothing.
TEST(Level1Strip, OutOfRangeSlotsChangeNothing) {
  Level1Game g;
  for (int n = 1; n <= 15; ++n) g.give(n);
  std::vector<int> full = strip(g);
  // A sixteenth thing stays on offer: its item is not lost.
  g.give(16);
  EXPECT_EQ(strip(g), full);
  EXPECT_EQ(g.field("temp16"), "false");
  EXPECT_EQ(g.field("invantory.obj16.refId"), "0");
  // Compaction of a full strip moves nothing.
  g.level().moveinvantory();
  EXPECT_EQ(strip(g), full);

  g.level().prav_fun();  // before page 0
  EXPECT_EQ(g.field("scount1"), "0");
  g.level().Next_fun();
  g.level().Next_fun();
  std::string x11 = g.field("invantory.pos11.x"), y11 = g.field("invantory.pos11.y");
  g.level().Next_fun();  // past page 2
  EXPECT_EQ(g.field("scount1"), "2");
  EXPECT_EQ(g.field("scount2"), "10");
  EXPECT_EQ(g.field("invantory.pos11.x"), x11);
  EXPECT_EQ(g.field("invantory.pos11.y"), y11);
  EXPECT_EQ(g.field("invantory.obj11.y"), y11);
}

TEST(Level1Strip, EnteringTheRoomAgainNeitherRestartsTheClockNorEmptiesTheStrip) {
  Level1Game g;
  g.give(3);
  int clock = g.shell().tId[1];
  g.click("hit2");
  g.click("bck_btn");
  g.click("hit5");
  g.wait(1500);
  g.click("bck_btn");
  EXPECT_EQ(g.shell().tId[1], clock);
  EXPECT_EQ(g.slotItem(1), 3);
  EXPECT_EQ(g.shell().timeCount[1], 1);
}

}  // namespace
