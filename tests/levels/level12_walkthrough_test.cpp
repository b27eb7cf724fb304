// Level 12 from its tile on the last strip page to the totals page, pressing only what a player
// can reach by touch, with flags, views, the bar, the adverts, the score and the store checked on
// the way. The last level saves nothing: its score and time live in memory for the totals page.
#include "tests/levels/level12_game.h"

namespace {

using level12test::Level12Game;

TEST(Level12Walkthrough, FromItsTileToTheTotalsPage) {
  Level12Game g;
  EXPECT_EQ(g.get("lev"), "12");
  EXPECT_EQ(g.label(), "bg1");
  EXPECT_FALSE(g.shown("back_btn"));

  g.firstThings();
  EXPECT_TRUE(g.flag("pan3"));
  EXPECT_EQ(g.frameOf("cup.cyy"), "2");  // the room view shows the tin opened
  EXPECT_FALSE(g.shown("cup.thing3"));
  EXPECT_FALSE(g.shown("thing13"));
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "3");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos3.objectId"), "13");

  g.socketBoxAndCrank();
  EXPECT_TRUE(g.flag("use18"));
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_FALSE(g.shown("panel_stop_mc"));

  g.cabinetTiles();
  EXPECT_TRUE(g.flag("use19"));
  // Items 2, 3 and 16 to 21: the bar has a second page.
  EXPECT_EQ(g.get("bgClip.storagedevice.pos8.objectId"), "21");
  EXPECT_EQ(g.get("bgClip.next_inv.alpha"), "1");

  g.log();
  g.boardAndCupboard();
  EXPECT_EQ(g.count("mcc"), 6);
  EXPECT_EQ(g.interstitials(), 2);  // the board shown, the board solved
  EXPECT_TRUE(g.flag("open1"));
  EXPECT_EQ(g.label(), "zoom6");
  EXPECT_FALSE(g.shown("zss1"));
  for (int k = 1; k <= 12; ++k) {
    int face = g.count("myvar" + std::to_string(k));
    EXPECT_TRUE(face >= 2 && face <= 7) << k;
    EXPECT_EQ(g.frameOf("cupboard.cu.puz.s" + std::to_string(k)), std::to_string(face)) << k;
  }
  g.back();
  EXPECT_EQ(g.label(), "bg1");

  g.toolboxAndRadio();
  EXPECT_TRUE(g.flag("fr1"));
  EXPECT_TRUE(g.flag("fr2"));
  EXPECT_EQ(g.frameOf("storagedevice.stobj2.obj2"), "4");
  EXPECT_TRUE(g.shown("storagedevice.stobj6"));  // item 6 serves a second hot spot
  EXPECT_FALSE(g.shown("storagedevice.stobj1"));
  EXPECT_FALSE(g.shown("storagedevice.stobj2"));

  g.log();
  g.musicBoxAndLocks();
  EXPECT_EQ(g.interstitials(), 2);  // the two dial locks
  EXPECT_TRUE(g.flag("use21"));
  EXPECT_TRUE(g.flag("open2"));
  EXPECT_TRUE(g.flag("fr3"));
  EXPECT_TRUE(g.flag("fr6"));
  EXPECT_FALSE(g.shown("storagedevice.stobj4"));
  EXPECT_TRUE(g.flag("th5"));

  g.gridPieces();
  g.log();
  g.grid();
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_TRUE(g.flag("fr4"));
  for (int k = 2; k <= 17; ++k) EXPECT_TRUE(g.flag("use" + std::to_string(k))) << k;

  g.log();
  g.socketsAndStrongbox();
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_TRUE(g.flag("pan4"));
  EXPECT_TRUE(g.flag("use27"));
  EXPECT_FALSE(g.shown("storagedevice.stobj6"));  // its second use
  EXPECT_EQ(g.get("bgClip.storagedevice.pos1.objectId"), "15");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.objectId"), "0");

  // The door: its play takes the level to the room view, whose copy scores at once and ends the
  // game 300 ms later; the totals page follows 500 ms after that.
  g.log();
  g.press("hit16");
  g.use(15, "place22.hitstobj22");
  EXPECT_TRUE(g.flag("use22"));
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  g.run("frames 21");
  EXPECT_EQ(g.label(), "zoom24");
  g.run("frames 1");
  EXPECT_EQ(g.label(), "bg1");
  EXPECT_EQ(g.frameOf("place22"), "25");
  EXPECT_EQ(g.get("options.visible"), "false");
  EXPECT_FALSE(g.shown("back_btn"));
  int seconds = std::stoi(g.get("timeCount12"));
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(g.get("gameScore12"), std::to_string(static_cast<int>(50000.0 / seconds * 100)));
  g.wait(300 + 499);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "scorepage");
  EXPECT_EQ(g.get("timeCount12"), std::to_string(seconds));
  std::string calls = g.log();
  EXPECT_EQ(calls.find("flush"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("loadInterstitial"), std::string::npos) << calls;
  EXPECT_EQ(g.get("store.gameScore12"), "null");
  EXPECT_EQ(g.get("store.timeCount12"), "null");
  EXPECT_EQ(g.get("store.selectCnt"), "null");
  EXPECT_EQ(g.get("totalscore_mc.text"), g.get("gameScore12"));
  char mmss[16];
  std::snprintf(mmss, sizeof mmss, "%02d:%02d", seconds / 60, seconds % 60);
  EXPECT_EQ(g.get("totaltime_mc.text"), mmss);
}

}  // namespace
