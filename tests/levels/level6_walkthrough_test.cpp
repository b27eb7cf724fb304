// Level 6 from its tile on the level-select page to the result page, pressing only what a player
// can reach by touch and solving each dealt board by reading its tiles, with the flags, the bar,
// the counter, the covers, the adverts, the score and the store checked on the way.
#include <set>

#include "tests/levels/level6_game.h"

namespace {

using level6test::Level6Game;

void playToTheEnd(Level6Game& g) {
  EXPECT_EQ(g.level().currentLabel(), "bg1");
  EXPECT_TRUE(g.level().gamestart);
  EXPECT_FALSE(g.shown("back_btn"));
  g.run("shot level6-room.png");

  // Fifteen picture pieces: the first puts item 14 in the bar, the count follows.
  g.takeAll("zoom5", 5, 14, 18);
  EXPECT_EQ(g.bar().slot(1).objectId, 14);
  EXPECT_EQ(g.text("storagedevice.stobj14.txt1"), "5");
  g.takeAll("zoom4", 4, 19, 20);
  g.takeAll("zoom2", 1, 21, 28);
  EXPECT_TRUE(g.flag("gvarr"));
  EXPECT_EQ(g.text("storagedevice.stobj14.txt1"), "15");
  EXPECT_FALSE(g.shown("thing21"));  // the room's copies go with them
  EXPECT_EQ(g.bar().slot(2).free, 0);

  // The picture frame takes them one by one, then shows its tiles.
  g.press("hit7");
  g.click("zss1");
  EXPECT_EQ(g.level().currentLabel(), "zoom8");
  for (int k = 1; k <= 15; ++k) g.use(14, "place1.hitstobj1");
  EXPECT_TRUE(g.flag("use1"));
  EXPECT_EQ(g.level().count("kj9"), 15);
  EXPECT_FALSE(g.shown("storagedevice.stobj14"));
  EXPECT_EQ(g.frame("place1"), 2);
  g.run("shot level6-picture.png");
  g.log();
  g.sortPairs("place1.apsol5", 15);
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(500);
  EXPECT_TRUE(g.flag("open5"));
  EXPECT_EQ(g.level().currentLabel(), "zoom7");
  EXPECT_FALSE(g.shown("zss1"));
  EXPECT_EQ(g.frame("wall.cu1"), 2);
  g.press("wall.cu1.thing12");
  g.press("wall.cu1.thing9");
  EXPECT_TRUE(g.shown("storagedevice.stobj9"));
  g.back();

  // The bulb in the lamp, its switch on: the drawers' clue.
  g.press("hit8");
  g.use(9, "place2.hitstobj2");
  EXPECT_EQ(g.frame("place2"), 2);
  g.click("place2.zs1");
  EXPECT_TRUE(g.flag("pan2"));
  EXPECT_EQ(g.frame("place2"), 3);
  g.back();
  EXPECT_EQ(g.frame("place2"), 3);  // the room's copy

  // The drawers' lock: 2 6 8.
  g.press("hit9");
  g.click("zss1");
  EXPECT_EQ(g.level().currentLabel(), "zoom11");
  g.dial("apsol3", {2, 6, 8});
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_TRUE(g.flag("open3"));
  EXPECT_EQ(g.level().currentLabel(), "zoom10");
  EXPECT_FALSE(g.shown("zss1"));
  g.press("holder.thing2");
  g.press("holder.thing8");

  // The letter read, then the gear box and its button board.
  g.openPanel(2);
  EXPECT_TRUE(g.covered());
  g.click("panel2.objj.zs1");
  EXPECT_EQ(g.frame("storagedevice.stobj2.obj2"), 2);
  g.closePanel(2);
  EXPECT_TRUE(g.shown("storagedevice.stobj2"));
  g.back();
  g.press("hit7");
  g.click("zss2");
  g.use(8, "place3.hitstobj3");
  EXPECT_EQ(g.frame("place3"), 2);
  g.run("shot level6-gear-box.png");
  g.sortByButtons("place3.apsol6");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(500);
  EXPECT_TRUE(g.flag("open6"));
  EXPECT_TRUE(g.flag("fr9"));
  EXPECT_FALSE(g.shown("storagedevice.stobj2"));
  EXPECT_EQ(g.level().currentLabel(), "zoom7");
  EXPECT_FALSE(g.shown("zss2"));
  g.press("wall.cu2.thing3");
  g.press("wall.cu2.thing4");

  // The map read, then the small chest's tiles: the map leaves, the chest gives the pouch.
  g.openPanel(3);
  g.click("panel3.objj.zs1");
  g.closePanel(3);
  g.openPanel(4);
  g.click("panel4.objj.zs1");
  EXPECT_EQ(g.frame("panel4.objj"), 3);
  g.run("shot level6-chest.png");
  g.sortPairs("panel4.objj.apsol1", 9);
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(500);
  EXPECT_TRUE(g.flag("fr7"));
  EXPECT_FALSE(g.bar().holdsItsSlot(3));
  EXPECT_EQ(g.frame("panel4.objj"), 2);
  g.press("panel4.objj.thing5");
  g.closePanel(4);
  EXPECT_TRUE(g.flag("fr1"));
  EXPECT_FALSE(g.shown("storagedevice.stobj4"));
  g.openPanel(5);
  g.click("panel5.objj.zs1");
  g.press("panel5.objj.thing11");
  g.closePanel(5);
  EXPECT_TRUE(g.flag("fr2"));

  // The oil frees the shelf, which slides out behind the cover and gives the crank.
  g.back();
  g.press("hit3");
  g.use(11, "place4.hitstobj4");
  EXPECT_TRUE(g.covered());
  g.run("frames 51");
  EXPECT_TRUE(g.covered());
  g.run("frames 2");  // frame 54 uncovers, 55 rests
  EXPECT_EQ(g.frame("place4"), 55);
  EXPECT_FALSE(g.covered());
  g.press("place4.thing10");
  g.back();

  // The crank opens the crate: the compartment lock's clue and gate.
  g.press("hit10");
  g.use(10, "place5.hitstobj5");
  g.run("frames 58");
  EXPECT_EQ(g.frame("place5"), 60);
  EXPECT_FALSE(g.covered());
  g.back();
  g.press("hit7");
  g.click("zss3");
  g.dial("apsol4", {4, 8, 3, 6});
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_EQ(g.level().currentLabel(), "zoom7");
  g.press("wall.cu3.thing6");
  g.back();

  // The painting's digits open the lock box.
  g.press("hit11");
  EXPECT_TRUE(g.flag("cl1"));
  g.openPanel(6);
  g.click("panel6.objj.zs1");
  g.dial("panel6.objj.apsol2", {7, 7, 8, 6});
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_EQ(g.frame("panel6.objj"), 2);
  g.press("panel6.objj.thing7");
  g.closePanel(6);
  EXPECT_TRUE(g.flag("fr3"));

  // The opener on the jar, inside its open panel: the door key.
  g.openPanel(7);
  g.use(12, "panel7.hitstobj7");
  EXPECT_TRUE(g.flag("use7"));
  EXPECT_FALSE(g.shown("panel7.hitstobj7"));
  g.run("frames 18");
  EXPECT_EQ(g.frame("panel7.objj"), 20);
  EXPECT_EQ(g.frame("storagedevice.stobj7.obj7"), 4);
  g.press("panel7.objj.thing13");
  g.closePanel(7);
  EXPECT_TRUE(g.flag("fr4"));
  EXPECT_EQ(g.bar().slot(1).objectId, 13);
  EXPECT_EQ(g.bar().slot(2).free, 0);
  g.back();

  // The key in the exit door's lock: the level ends in "zoom18".
  g.press("hit12");
  g.click("zss1");
  g.use(13, "place6.hitstobj6");
  EXPECT_TRUE(g.covered());
  g.run("frames 32");
  EXPECT_EQ(g.level().currentLabel(), "zoom18");
  EXPECT_FALSE(g.shown("zss1"));
  EXPECT_FALSE(g.shown("back_btn"));
  EXPECT_EQ(g.frame("door"), 5);
  EXPECT_TRUE(g.covered());
  EXPECT_EQ(g.get("options.visible"), "false");
  g.run("shot level6-exit.png");
  g.wait(400);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  EXPECT_NE(g.get("store.gameScore6"), "");
  g.wait(1000);
  EXPECT_EQ(g.get("root.label"), "escapepage");
  EXPECT_EQ(g.interstitials(), 0);  // none at the end
  EXPECT_EQ(g.get("store.timeCount6"), std::to_string(g.shell().timeCount[6]));
  g.run("shot level6-result.png");
}

// The walkthrough looks up no child that the views do not hold.
TEST(Level6Walkthrough, FromTheTileToTheResultPage) {
  std::set<std::string> misses;
  tr::watchMissingChildren([&misses](const tr::Node& from, std::string_view path) {
    if (const tr::Node* level = from.owner())
      misses.insert((level == &from ? std::string("level") : from.name) + ":" + std::string(path));
  });
  Level6Game g;
  playToTheEnd(g);
  tr::watchMissingChildren(nullptr);
  EXPECT_EQ(misses, std::set<std::string>{});
}

// Other deals of the boards, solved the same way.
TEST(Level6Walkthrough, WithOtherDeals) {
  for (std::uint64_t seed : {2u, 3u}) {
    SCOPED_TRACE(seed);
    Level6Game g(seed);
    playToTheEnd(g);
  }
}

}  // namespace
