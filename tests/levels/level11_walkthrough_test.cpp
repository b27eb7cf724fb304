// Level 11 from its tile to the result page, pressing only what a player can reach by touch,
// with flags, views, prop frames, the bar, the adverts, the score and the store checked on the way.
#include "tests/levels/level11_game.h"

namespace {

using level11test::Level11Game;

TEST(Level11Walkthrough, FromItsTileToTheResultPage) {
  Level11Game g;
  EXPECT_EQ(g.get("lev"), "11");
  EXPECT_EQ(g.label(), "bg1");
  EXPECT_FALSE(g.shown("back_btn"));
  EXPECT_TRUE(g.shell().clockRunning(11));

  g.caddyPouchAndBird();
  EXPECT_TRUE(g.flag("use1"));
  EXPECT_TRUE(g.flag("a2"));  // the pouch left the bar once the seed was taken
  EXPECT_EQ(g.get("bgClip.cnt1"), "3");
  EXPECT_TRUE(g.flag("gap"));
  EXPECT_EQ(g.label(), "zoom4");  // the third tap jumps here
  EXPECT_EQ(g.frameOf("cup1"), "3");
  EXPECT_FALSE(g.shown("ccp"));

  g.drawerLockAndCard();
  EXPECT_TRUE(g.flag("open1"));
  EXPECT_TRUE(g.flag("gap11"));
  EXPECT_EQ(g.interstitials(), 1);  // the drawer lock's
  EXPECT_EQ(g.slot(1), "4");
  EXPECT_EQ(g.slot(2), "5");
  EXPECT_EQ(g.frameOf("storagedevice.stobj5"), "2");  // the card's back, read

  g.fourPlugs();
  EXPECT_EQ(g.slot(6), "9");
  EXPECT_FALSE(g.shown("nhit"));  // the next page holds an item

  g.sockets();
  EXPECT_EQ(g.label(), "zoom14");
  EXPECT_EQ(g.frameOf("black"), "2");
  EXPECT_EQ(g.interstitials(), 1);  // one socket check found all four filled
  EXPECT_EQ(g.get("bgClip.scount1"), "0");

  g.socketLockAndTin();
  EXPECT_TRUE(g.flag("open2"));
  EXPECT_TRUE(g.flag("fr2"));  // the card dropped
  EXPECT_TRUE(g.flag("a10"));
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_EQ(g.slot(1), "4");
  EXPECT_EQ(g.slot(2), "11");
  EXPECT_EQ(g.slot(3), "0");

  g.drawerDrumAndChest();
  for (const char* f : {"use7", "use8", "use9", "th13", "th16"}) EXPECT_TRUE(g.flag(f)) << f;
  EXPECT_EQ(g.frameOf("draw2"), "6");  // the room view's copy: emptied
  EXPECT_EQ(g.frameOf("dram"), "8");
  EXPECT_EQ(g.frameOf("box"), "5");

  g.puzzleBoxPostcardAndRadio();
  for (const char* f : {"gap15", "gap12", "gap22", "open4", "fr4", "gap17", "gap18", "a16", "a4"})
    EXPECT_TRUE(g.flag(f)) << f;
  EXPECT_EQ(g.interstitials(), 1);  // the switches'
  EXPECT_EQ(g.slot(1), "13");
  EXPECT_EQ(g.slot(2), "18");
  EXPECT_EQ(g.slot(3), "0");

  g.tabletAndCupboard();
  EXPECT_TRUE(g.flag("gap21"));
  EXPECT_TRUE(g.flag("open3"));
  EXPECT_TRUE(g.flag("fr3"));
  EXPECT_EQ(g.label(), "zoom23");
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_EQ(g.slot(1), "18");
  EXPECT_EQ(g.slot(2), "19");

  g.lampClockAndKey();
  EXPECT_TRUE(g.flag("gap20"));
  EXPECT_EQ(g.frameOf("hep"), "175");  // shown at once on the way back
  EXPECT_FALSE(g.shown("hitstobj13"));
  EXPECT_EQ(g.slot(1), "20");
  EXPECT_EQ(g.slot(2), "0");

  // The end: the use asks for an advert at once, the door opens 900 ms later, saves, then scores;
  // the end routine clears the clock again at 1200 ms and the result page follows at 1700 ms.
  g.exitLock();
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(899);
  EXPECT_EQ(g.label(), "zoom27");
  g.wait(1);
  EXPECT_EQ(g.label(), "zoom30");
  EXPECT_EQ(g.frameOf("door"), "5");
  EXPECT_FALSE(g.shown("dd"));
  EXPECT_FALSE(g.shown("back_btn"));
  EXPECT_TRUE(g.shown("stop_mc"));
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  EXPECT_EQ(g.get("options.visible"), "false");
  EXPECT_FALSE(g.shell().clockRunning(11));
  // A fresh store: the time and the open levels are saved, the score of this completion not yet.
  int seconds = std::stoi(g.get("timeCount11"));
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(g.get("store.timeCount11"), std::to_string(seconds));
  EXPECT_EQ(g.get("store.selectCnt"), "12");
  EXPECT_EQ(g.get("store.gameScore11"), "null");
  EXPECT_EQ(g.get("gameScore11"), std::to_string(static_cast<int>(50000.0 / seconds * 100)));
  EXPECT_NE(g.log().find("flush"), std::string::npos);
  g.wait(799);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "escapepage");
  EXPECT_EQ(g.get("levelscore_txt.text"), g.get("gameScore11"));
  EXPECT_EQ(g.get("timeCount11"), std::to_string(seconds));
  EXPECT_NE(g.log().find("loadVideo"), std::string::npos);  // the run's first result page
}

}  // namespace
