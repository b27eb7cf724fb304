// Level 10 from its tile on strip page 5 to the result page, pressing only what a player can
// reach by touch, with flags, views, prop frames, the bar, the adverts and the store checked on
// the way.
#include "tests/levels/level10_game.h"

namespace {

using level10test::Level10Game;

TEST(Level10Walkthrough, FromItsTileToTheResultPage) {
  Level10Game g;
  EXPECT_EQ(g.get("lev"), "10");
  EXPECT_EQ(g.get("bgClip.label"), "bg1");
  EXPECT_FALSE(g.shown("back_btn"));

  g.suitcaseSofaAndLocker();
  EXPECT_TRUE(g.flag("gap6"));
  EXPECT_EQ(g.frameOf("lock1"), "6");  // the room view's copy shows the open lock box
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "3");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.objectId"), "4");

  // The first lock asks for its advert at the solving press, and acts 100 ms later.
  g.press("hit5");
  g.click("ccc1");
  g.wait(10);
  g.turn("boy1.s1", 6);
  g.turn("boy1.s2", 2);
  g.turn("boy1.s3", 5);
  g.log();
  g.turn("boy1.s4", 7);
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_FALSE(g.flag("open1"));
  g.wait(100);
  EXPECT_TRUE(g.flag("open1"));
  EXPECT_EQ(g.get("bgClip.label"), "zoom6");
  EXPECT_FALSE(g.shown("ccc1"));
  g.press("table1.thing5");
  g.click("table4.cupp");
  g.press("table4.thing8");
  g.press("back_btn");
  g.press("hit6");
  g.press("thing6");
  g.press("back_btn");

  g.log();
  g.panelsOfItemsFiveThreeFour();
  EXPECT_EQ(g.interstitials(), 1);  // the wheel lock's
  EXPECT_TRUE(g.flag("gap13"));
  EXPECT_TRUE(g.flag("fr2"));
  for (int item : {3, 4, 5}) EXPECT_FALSE(g.shown("storagedevice.stobj" + std::to_string(item))) << item;
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "8");

  // The sockets turn the box into the maze in the same press; the maze asks for its advert at
  // the end of its step.
  g.press("hit5");
  g.click("ccc2");
  for (int k = 0; k < 3; ++k) g.use(11 + k, "hitstobj" + std::to_string(5 + k));
  EXPECT_EQ(g.frameOf("black"), "1");
  g.use(14, "hitstobj8");
  EXPECT_EQ(g.frameOf("black"), "2");
  g.wait(10);
  g.hold(2, 30);
  g.hold(3, 20);
  g.hold(2, 25);
  g.log();
  g.hold(3, 20);
  EXPECT_EQ(g.interstitials(), 0);
  EXPECT_FALSE(g.flag("open3"));
  g.wait(100);
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_TRUE(g.flag("open3"));
  EXPECT_EQ(g.get("bgClip.label"), "zoom6");
  EXPECT_EQ(g.frameOf("table2"), "2");
  EXPECT_FALSE(g.shown("ccc2"));
  g.press("table2.thing10");

  g.clockwork();
  for (const char* f : {"gap21", "gap22", "gap23", "gap24"}) EXPECT_TRUE(g.flag(f)) << f;
  EXPECT_TRUE(g.shown("storagedevice.stobj10"));

  g.log();
  g.lastLockAndPanels();
  EXPECT_EQ(g.interstitials(), 1);  // the last lock's
  for (int item : {8, 9, 10}) EXPECT_FALSE(g.shown("storagedevice.stobj" + std::to_string(item))) << item;
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "16");

  g.log();
  g.chairAndDoor();
  EXPECT_EQ(g.interstitials(), 1);  // the door's use rule asks at once
  g.wait(900);
  EXPECT_EQ(g.get("bgClip.label"), "zoom19");
  EXPECT_EQ(g.frameOf("ddr"), "5");
  EXPECT_EQ(g.get("options.visible"), "false");
  EXPECT_FALSE(g.shown("back_btn"));
  // The exit saves before it scores: this completion's time is stored, its score not yet.
  EXPECT_GT(std::stoi(g.get("store.timeCount10")), 0);
  EXPECT_EQ(g.get("store.gameScore10"), "null");
  EXPECT_GT(std::stoi(g.get("gameScore10")), 0);
  g.wait(300);
  EXPECT_EQ(g.get("root.label"), "addlevel");  // the end routine stopped the clock
  std::string seconds = g.get("timeCount10");
  g.wait(499);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "escapepage");
  EXPECT_EQ(g.get("timeCount10"), seconds);
  EXPECT_NE(g.log().find("ads.loadVideo("), std::string::npos);  // the run's first result page

  // Next opens the level-select page on the strip page of levels 9 and 10.
  g.run("press nextbtnn");
  EXPECT_EQ(g.get("root.label"), "levelpage");
  EXPECT_EQ(g.get("coml.comlevel.x"), "-4000");
  EXPECT_EQ(g.get("prevlevel.visible"), "true");
  EXPECT_EQ(g.get("nextlevel.visible"), "true");
}

}  // namespace
