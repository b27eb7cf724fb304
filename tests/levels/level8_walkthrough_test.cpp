// Level 8 from its tile on the level-select page to the result page, pressing only what a player
// can reach by touch and putting the dealt tiles in order by reading them, with the flags, the
// bar, the adverts, the score and the store checked on the way.
#include <set>
#include <string>

#include "tests/levels/level8_game.h"

namespace {

using level8test::Level8Game;

TEST(Level8Walkthrough, FromItsTileToTheResultPage) {
  Level8Game g;
  // No lookup on the way asks for a child the level does not hold.
  std::set<std::string> misses;
  tr::watchMissingChildren([&misses](const tr::Node& from, std::string_view path) {
    if (from.owner()) misses.insert(from.name + ":" + std::string(path));
  });
  EXPECT_EQ(g.view(), "bg1");
  EXPECT_TRUE(g.flag("d1"));
  EXPECT_EQ(g.get("ophide.visible"), "false");
  EXPECT_FALSE(g.shown("hit9"));
  g.run("shot level8-room.png");

  // The table: the rod lies there; the jug opens on the battery.
  g.press("hit2");
  g.press("tak1");
  g.press("jug_mc");
  g.frames(4 + 2);
  EXPECT_TRUE(g.flag("i1"));
  g.press("tak7");
  EXPECT_EQ(g.items(), (std::vector<int>{1, 7}));
  g.back();

  // The drawer gives the gum packet, whose inside holds the screw-driver.
  g.press("hit6");
  g.press("draw_mc");
  g.press("draw_mc.tak3");
  EXPECT_EQ(g.frame("draw_mc"), 3);
  g.openPanel(3);
  EXPECT_TRUE(g.flag("tw1"));
  EXPECT_TRUE(g.shown("stop_panel"));
  g.press("pchew_mc.chew1.c_hit1");
  EXPECT_EQ(g.frame("inventory.obj3"), 2);
  g.press("pchew_mc.chew1.tak2");
  EXPECT_EQ(g.items(), (std::vector<int>{1, 7, 2}));
  g.closePanel("pchew_mc", 6);
  EXPECT_FALSE(g.shown("inventory.obj3"));
  g.back();

  // The toy box, the clock key on the shelf, the clock and the battery inside it.
  g.press("hit8");
  g.press("toy_mc");
  g.frames(4 + 2);
  g.press("tak4");
  g.back();
  g.press("hit3");
  g.press("tak5");
  g.back();
  g.press("hit4");
  g.use(5, "clock_mc");
  EXPECT_TRUE(g.flag("h1"));
  g.back();
  EXPECT_TRUE(g.shown("hit9"));
  g.press("hit9");
  g.press("tak8");
  g.back();
  EXPECT_EQ(g.items(), (std::vector<int>{1, 7, 2, 4, 8}));
  EXPECT_TRUE(g.shown("nhit"));  // five items: one page

  // The toy remote's back: the map, the two batteries, the working remote.
  g.openPanel(4);
  g.press("premote_mc.backremote.r_hit1");
  g.frames(9 + 2);
  g.press("premote_mc.backremote.r_hit2");
  g.frames(6 + 2);
  EXPECT_EQ(g.frame("premote_mc.backremote"), 18);
  g.press("premote_mc.backremote.tak6");
  EXPECT_FALSE(g.shown("nhit"));  // the sixth item enables the next page
  g.use(7, "premote_mc.backremote.r_hit4");
  g.use(8, "premote_mc.backremote.r_hit5");
  g.press("premote_mc.backremote.r_hit6");
  g.frames(5 + 2);
  EXPECT_EQ(g.frame("premote_mc.backremote"), 27);
  g.press("premote_mc.backremote.tak10");
  g.closePanel("premote_mc", 2);
  EXPECT_EQ(g.items(), (std::vector<int>{1, 2, 6, 10}));

  // The map read; the car taken, opened with the screw-driver and fixed.
  g.openPanel(6);
  g.press("map_mc.map1.map_hit");
  g.frames(9 + 2);
  EXPECT_TRUE(g.flag("i6"));
  g.closePanel("map_mc", 3);
  g.press("tak9");
  g.openPanel(9);
  g.press("car_mc.car1.car_hit");
  g.frames(3 + 2);
  g.use(2, "car_mc.car1.car_hit2");
  EXPECT_EQ(g.frame("car_mc.car1"), 6);
  g.press("car_mc.car1.car_hit3");
  g.frames(3 + 2);
  g.press("car_mc.car1.tak11");
  g.closePanel("car_mc", 4);
  EXPECT_EQ(g.items(), (std::vector<int>{1, 6, 10, 11}));

  // The car on its place, the remote on its own, three drives, the card.
  g.use(11, "carPla");
  EXPECT_TRUE(g.flag("h8"));
  g.use(10, "remote");
  EXPECT_TRUE(g.shown("firstremote_mc"));
  g.press("firstremote_mc.left_mc");
  g.frames(14 + 2);
  EXPECT_EQ(g.frame("tak9"), 16);
  g.press("firstremote_mc.right_mc");
  g.frames(22 + 2);
  EXPECT_EQ(g.frame("tak9"), 39);
  g.press("firstremote_mc.back_mc");
  g.frames(11 + 2);
  EXPECT_EQ(g.frame("tak9"), 51);
  g.press("tak9");
  EXPECT_TRUE(g.flag("d13"));
  EXPECT_EQ(g.items(), (std::vector<int>{1, 16}));
  g.openPanel(16);
  g.press("card_mc.card1.card_hit");
  EXPECT_TRUE(g.flag("i8"));
  g.closePanel("card_mc", 1);

  // The cupboard's tiles in the card's order: unlocked at once, one advert.
  g.press("hit5");
  g.wait(10);
  g.run("shot level8-tiles.png");
  g.log();
  g.sortTiles();
  EXPECT_TRUE(g.flag("p1"));
  EXPECT_EQ(g.frame("cubboard_mc"), 2);
  EXPECT_EQ(g.interstitials(), 1);
  g.press("cubboard_mc.cupboard_hit");
  EXPECT_EQ(g.view(), "Page15");
  EXPECT_EQ(g.items(), (std::vector<int>{1}));  // the card has done its work

  // The book opens on the net and its frame; the net takes the frame, the rod makes it a landing net.
  g.press("book_mc");
  g.frames(7 + 2);
  g.press("tak12");
  g.press("tak13");
  g.openPanel(12);
  EXPECT_FALSE(g.shown("stop_panel"));
  g.use(13, "pnet_mc.netHit.net_hit");
  g.frames(18 + 2);
  EXPECT_EQ(g.frame("pnet_mc.netHit"), 20);
  EXPECT_EQ(g.items(), (std::vector<int>{1, 12}));
  g.use(1, "pnet_mc.netHit.net_hit1");
  g.frames(4 + 2);
  g.press("pnet_mc.netHit.tak14");
  g.closePanel("pnet_mc", 5);
  EXPECT_EQ(g.items(), (std::vector<int>{14}));
  g.back();

  // The landing net in the tank lifts the key out; the key opens the door.
  g.press("hit7");
  g.use(14, "tank_hit");
  EXPECT_FALSE(g.shown("back_btn"));
  g.frames(20 + 2);
  EXPECT_TRUE(g.shown("back_btn"));
  g.press("tank_mc.tak15");
  g.back();
  g.press("hit1");
  g.use(15, "keyHit");
  EXPECT_TRUE(g.flag("h17"));
  g.log();
  g.press("key_mc.keyOpen");
  EXPECT_EQ(g.view(), "Page14");
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_EQ(g.get("options.visible"), "false");
  // The store holds the time, saved before the score was worked out.
  EXPECT_NE(g.get("store.timeCount8"), "null");
  EXPECT_EQ(g.get("store.gameScore8"), "null");
  EXPECT_GT(std::stoi(g.get("gameScore8")), 0);
  g.wait(700);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(200);
  EXPECT_EQ(g.get("root.label"), "escapepage");
  tr::watchMissingChildren(nullptr);
  EXPECT_EQ(misses, std::set<std::string>{});
}

}  // namespace
