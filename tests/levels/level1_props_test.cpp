// Level 1's views and props: hit areas and the back button, carriers and view-only pictures,
// openings that go on when their view is left, click openers, the painting and the room view's
// copies.
#include "tests/levels/level1_game.h"

namespace {

using level1test::Level1Game;

TEST(Level1Views, EachHitAreaLeadsToItsViewAndBackLeadsToTheRoom) {
  Level1Game g;
  for (int n = 1; n <= 14; ++n) {
    SCOPED_TRACE(n);
    g.click("hit" + std::to_string(n));
    EXPECT_EQ(g.field("label"), "s" + std::to_string(n + 1));
    EXPECT_EQ(g.field("bck_btn.visible"), "true");
    EXPECT_EQ(g.field("a17"), "true");  // the first hit area, the colour lock's clue, set it
    g.click("bck_btn");
    EXPECT_EQ(g.field("label"), "s1");
    EXPECT_EQ(g.field("bck_btn.exists"), "false");
  }
}

TEST(Level1Views, OnlyTheFirstHitAreaShowsTheColourClue) {
  Level1Game g;
  g.click("hit2");
  g.click("bck_btn");
  EXPECT_EQ(g.field("a17"), "false");
}

// A thing taken once stays hidden on every later entry of its view, and so does its picture in
// the room view.
TEST(Level1Props, ThingsTakenStayHiddenAndSoDoTheirPictures) {
  struct Case {
    int hit;
    const char* thing;
    int item;
    const char* roomPicture;  // where the room view shows the item, if it does
  };
  const Case cases[] = {
      {4, "carrier1.thinks1", 1, nullptr}, {3, "carrier2.thinks2", 2, "seen2.thinks2"},
      {3, "carrier3.thinks3", 3, nullptr}, {8, "carrier10.thinks10", 10, "seen10.screw"},
      {6, "thinks6", 6, "thinks6"},        {12, "thinks17", 17, "sc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thing);
    Level1Game g;
    if (c.roomPicture) {
      EXPECT_EQ(g.field(std::string(c.roomPicture) + ".visible"), "true");
    }
    g.click("hit" + std::to_string(c.hit));
    g.click(c.thing);
    EXPECT_EQ(g.field("temp" + std::to_string(c.item)), "true");
    EXPECT_EQ(g.slotItem(1), c.item);
    g.click("bck_btn");
    if (c.roomPicture) {
      EXPECT_EQ(g.field(std::string(c.roomPicture) + ".visible"), "false");
    }
    g.click("hit" + std::to_string(c.hit));
    EXPECT_EQ(g.field(std::string(c.thing) + ".visible"), "false");
  }
}

TEST(Level1Props, PicturesOfPanelItemsGoOnceTheItemsAreTaken) {
  for (const auto& [item, picture] : {std::pair{8, "seen8.thinks8"}, std::pair{11, "seen11.thinks11"}}) {
    Level1Game g;
    g.give(item);
    g.click("hit1");
    g.click("bck_btn");
    EXPECT_EQ(g.field(std::string(picture) + ".visible"), "false") << picture;
  }
}

// An opening goes on by itself in 200 ms steps, also on a view that was left; the next entry
// shows it open with its thing, and its copy in the room view too.
TEST(Level1Props, AnOpeningGoesOnAfterItsViewIsLeft) {
  Level1Game g;
  g.give(20);
  g.select(20);
  g.click("hit5");
  g.click("link_mc");
  EXPECT_EQ(g.field("link_mc.frame"), "2");
  g.click("bck_btn");
  EXPECT_EQ(g.field("link_mc.frame"), "4");  // the room view's copy
  EXPECT_EQ(g.field("link_mc.thinks4.visible"), "true");
  g.wait(400);
  g.click("hit5");
  EXPECT_EQ(g.field("link_mc.frame"), "4");
  g.click("link_mc.thinks4");
  g.click("bck_btn");
  EXPECT_EQ(g.field("link_mc.thinks4.visible"), "false");
  g.click("hit5");
  EXPECT_EQ(g.field("link_mc.thinks4.visible"), "false");
  // Used once: a second use of another item changes nothing.
  EXPECT_EQ(g.field("a5"), "true");
}

TEST(Level1Props, APanelOpeningGoesOnWhileThePanelIsClosed) {
  Level1Game g;
  g.give(8);
  g.give(10);
  g.select(8);
  g.select(10);
  g.click("pan4_mc.ring_mc");
  g.click("pan4_mc.close4_mc");
  EXPECT_EQ(g.field("invantory.obj8.frame"), "2");
  EXPECT_EQ(g.field("invantory.obj8.visible"), "true");
  g.wait(400);
  g.select(8);
  EXPECT_EQ(g.field("pan4_mc.ring_mc.frame"), "4");
  g.click("pan4_mc.ring_mc.thinks9");
  EXPECT_EQ(g.field("temp9"), "true");
}

TEST(Level1Props, ClickOpenersOpenOnceAndStayOpen) {
  for (const auto& [hit, opener, thing] :
       {std::tuple{7, "computer_mc", "thinks7"}, std::tuple{10, "book_mc", "thinks15"}}) {
    SCOPED_TRACE(opener);
    Level1Game g;
    g.click("hit" + std::to_string(hit));
    EXPECT_EQ(g.field(std::string(opener) + ".frame"), "1");
    g.click(opener);
    g.click(std::string(opener) + "." + thing);
    g.click(opener);
    EXPECT_EQ(g.field(std::string(opener) + ".frame"), "2");
    EXPECT_EQ(g.field(std::string(opener) + "." + thing + ".visible"), "false");
    EXPECT_EQ(g.slotItem(2), 0);
  }
}

TEST(Level1Props, ThePaintingMovesAsideOpensAndStaysOpenWithoutItsKey) {
  Level1Game g;
  g.click("hit13");
  g.click("paint.paint_mc");
  EXPECT_EQ(g.field("a3"), "true");
  EXPECT_EQ(g.field("paint.paint_mc.frame"), "2");
  g.click("bck_btn");
  EXPECT_EQ(g.field("paint_mc.frame"), "2");
  g.level().p1 = true;
  g.click("hit13");
  EXPECT_EQ(g.field("paint.paint_mc.frame"), "3");
  g.click("paint.paint_mc.thinks19");
  g.click("bck_btn");
  EXPECT_EQ(g.field("paint_mc.frame"), "3");
  EXPECT_EQ(g.field("paint_mc.sobj19_mc.visible"), "false");
  g.click("hit13");
  EXPECT_EQ(g.field("paint.paint_mc.frame"), "3");
  EXPECT_EQ(g.field("paint.paint_mc.thinks19.visible"), "false");
}

TEST(Level1Props, TheRoomViewsCabinetWheelsArePictures) {
  Level1Game g;
  for (int k = 1; k <= 4; ++k) g.click("berow_mc.w" + std::to_string(k) + "_mc");
  EXPECT_EQ(g.field("label"), "s1");
  EXPECT_EQ(g.field("berow_mc.frame"), "1");
  EXPECT_EQ(g.field("berow_mc.w1_mc.frame"), "1");
  g.level().c2 = true;
  g.level().temp[16] = true;
  g.click("hit1");
  g.click("bck_btn");
  EXPECT_EQ(g.field("berow_mc.frame"), "3");
  EXPECT_EQ(g.field("berow_mc.sobj16_mc.visible"), "false");
}

}  // namespace
