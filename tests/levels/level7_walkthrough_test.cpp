// Level 7 from its tile on the level-select page to the result page, pressing only what a player
// can reach by touch and solving the dealt board by reading its tiles, with the flags, the bar,
// the covers, the adverts, the score and the store checked on the way.
#include <set>
#include <string>

#include "tests/levels/level7_game.h"

namespace {

using level7test::Level7Game;

std::vector<int> items(Level7Game& g) {
  std::vector<int> out;
  for (int i = 1; g.bar().occupied(i); ++i) out.push_back(g.bar().slot(i).objectId);
  return out;
}

TEST(Level7Walkthrough, FromItsTileToTheResultPage) {
  Level7Game g;
  // No lookup on the way asks for a child the level does not hold.
  std::set<std::string> misses;
  tr::watchMissingChildren([&misses](const tr::Node& from, std::string_view path) {
    if (from.owner()) misses.insert(from.name + ":" + std::string(path));
  });
  EXPECT_EQ(g.level().currentLabel(), "bg1");
  EXPECT_TRUE(g.level().gamestart);
  g.run("shot level7-room.png");

  // The handle on the rug; the note on the wall; the handle opens the cupboard's lock.
  g.press("hit2");
  g.press("thing3");
  g.back();
  EXPECT_FALSE(g.shown("thing3"));  // the room's copy
  g.press("hit4");
  EXPECT_TRUE(g.flag("cl1"));
  g.back();
  g.press("hit3");
  g.use(3, "place1.hitstobj1");
  EXPECT_EQ(g.frame("place1"), 2);
  g.click("place1.zs1");
  EXPECT_TRUE(g.flag("open7"));
  g.click("cup.cu.zss1");
  EXPECT_EQ(g.level().currentLabel(), "zoom8");
  g.log();
  g.dial("apso1", {2, 3, 2, 3, 2, 3, 3, 2});
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_TRUE(g.flag("open1"));
  EXPECT_EQ(g.level().currentLabel(), "zoom6");
  g.press("cup.cu.thing9");
  g.back();
  EXPECT_EQ(g.level().currentLabel(), "bg1");

  // The oil can works the pump twice, the switch thrown between; the bar keeps its slot.
  g.press("hit5");
  g.use(9, "place2.hitstobj2");
  EXPECT_TRUE(g.covered());
  EXPECT_FALSE(g.shown("storagedevice.stobj9"));
  g.run("frames 100");
  EXPECT_EQ(g.frame("place2"), 100);
  EXPECT_FALSE(g.covered());
  EXPECT_TRUE(g.shown("storagedevice.stobj9"));
  g.back();
  g.press("hit8");
  g.click("switch_mc.zs1");
  EXPECT_TRUE(g.flag("open11"));
  g.back();
  g.press("hit5");
  EXPECT_EQ(g.frame("place2"), 101);
  g.use(9, "place2.hitstobj3");
  g.run("frames 26");
  EXPECT_EQ(g.frame("place2"), 126);
  EXPECT_EQ(g.frame("storagedevice.stobj9"), 2);
  g.back();

  // The workbench's gear takes the oil can and gives the crowbar; the crowbar opens the chest.
  g.press("hit6");
  g.click("place4.zs1");
  g.use(9, "place4.hitstobj4");
  g.run("frames 19");
  EXPECT_EQ(g.frame("place4"), 20);
  g.press("place4.thing4");
  g.back();
  g.press("hit1");
  g.use(4, "place10.hitstobj10");
  g.run("frames 20");
  EXPECT_EQ(g.frame("place10.cu"), 20);
  for (const char* t : {"place10.cu.thing2", "place10.cu.thing5", "place10.cu.thing6"}) g.press(t);
  g.back();
  g.press("hit9");
  g.click("holder1.zs1");
  g.run("frames 7");
  EXPECT_EQ(g.frame("holder1"), 7);
  g.press("holder1.thing1");
  g.back();
  EXPECT_EQ(items(g), (std::vector<int>{2, 5, 6, 1}));

  // The letter read; the tile board in the alcove; the compartment's two gems.
  g.openPanel(2);
  g.click("panel2.objj.zs1");
  EXPECT_EQ(g.frame("storagedevice.stobj2.obj2"), 2);
  g.closePanel(2);
  g.press("hit7");
  g.click("zss1");
  EXPECT_EQ(g.level().currentLabel(), "zoom15");
  g.run("shot level7-tiles.png");
  g.log();
  g.sortPairs("apso2", 9);
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(500);
  EXPECT_TRUE(g.flag("open2"));
  EXPECT_EQ(g.level().currentLabel(), "zoom11");
  EXPECT_FALSE(g.shown("zss1"));
  g.press("comp.cu1.thing7");
  g.press("comp.cu1.thing8");
  g.back();
  EXPECT_EQ(items(g), (std::vector<int>{5, 6, 1, 7, 8}));

  // Four gems in the box's sockets; the chalk marks open its lock, the photo the inner one.
  g.press("hit11");
  g.log();
  g.use(7, "box.hitstobj5");
  g.use(5, "box.hitstobj6");
  g.use(8, "box.hitstobj7");
  EXPECT_EQ(g.interstitials(), 0);
  g.use(6, "box.hitstobj8");
  EXPECT_EQ(g.frame("box"), 2);
  EXPECT_EQ(g.interstitials(), 1);
  g.back();
  g.press("hit10");
  EXPECT_TRUE(g.flag("cl2"));
  g.back();
  g.press("hit11");
  g.dial("box.apso3", {1, 4, 2, 3});
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_EQ(g.frame("box"), 3);
  g.openPanel(1);
  g.click("panel1.objj.zs1");
  g.closePanel(1);
  g.click("box.zss1");
  g.dial("apso4", {1, 3, 2, 4});
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_EQ(g.level().currentLabel(), "zoom17");
  EXPECT_EQ(items(g), (std::vector<int>{}));
  g.press("box.thing10");
  g.back();

  // The key in the exit door: scored and saved when it has opened, the result page after.
  g.press("hit12");
  g.use(10, "place9.hitstobj9");
  EXPECT_FALSE(g.shown("back_btn"));
  EXPECT_TRUE(g.covered());
  g.run("frames 23");
  EXPECT_EQ(g.frame("place9"), 25);
  EXPECT_EQ(g.get("options.visible"), "false");
  EXPECT_NE(g.get("store.gameScore7"), "null");
  EXPECT_NE(g.get("store.timeCount7"), "null");
  EXPECT_EQ(g.interstitials(), 0);
  g.wait(1300);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(200);
  EXPECT_EQ(g.get("root.label"), "escapepage");
  tr::watchMissingChildren(nullptr);
  EXPECT_EQ(misses, std::set<std::string>{});
}

}  // namespace
