// Level 1's exit door: its steps, the end calls in their order with the level's two adverts,
// and the result page; nothing of it once the level page has been left.
#include "tests/levels/level1_game.h"

namespace {

using level1test::Level1Game;

const std::string kAdvert = "ads.loadInterstitial(tr-ads-interstitial-0000000001)";

void useKeyOnDoor(Level1Game& g) {
  g.give(19);
  g.select(19);
  g.click("hit14");
  g.log();
  g.click("door_mc");
}

TEST(Level1Exit, TheDoorOpensInStepsThenEndsTheLevelInOrder) {
  Level1Game g;
  g.wait(3000);
  useKeyOnDoor(g);
  EXPECT_EQ(g.log(), kAdvert);  // the first advert of the ending, at the use
  EXPECT_EQ(g.field("a15"), "true");
  EXPECT_EQ(g.field("bck_btn.visible"), "false");
  EXPECT_EQ(g.field("invantory.obj19.visible"), "false");
  struct Moment {
    int at;
    int doorFrame;
    bool optionsShown;
  };
  int now = 0;
  for (const Moment m : {Moment{0, 2, true}, {199, 2, true}, {200, 3, true}, {399, 3, true}, {400, 4, false}}) {
    g.wait(m.at - now);
    now = m.at;
    SCOPED_TRACE(m.at);
    EXPECT_EQ(g.field("door_mc.frame"), std::to_string(m.doorFrame));
    EXPECT_EQ(g.shell().node("options")->visible, m.optionsShown);
  }
  EXPECT_TRUE(g.shell().clockRunning(1));
  g.wait(399);
  EXPECT_EQ(g.log(), "");
  g.wait(1);
  // End routine (clock stopped), score, save, then the second advert.
  EXPECT_FALSE(g.shell().clockRunning(1));
  EXPECT_EQ(g.shell().timeCount[1], 3);
  EXPECT_EQ(g.shell().gameScore[1], 50000 * 100 / 3);
  EXPECT_EQ(g.log(), "store.flush(Vorrik); " + kAdvert);
  EXPECT_EQ(g.run("expect store.gameScore1 == " + std::to_string(50000 * 100 / 3)), true);
  EXPECT_EQ(g.run("expect store.selectCnt == 12"), true);
  g.wait(999);
  EXPECT_EQ(g.shell().currentLabel(), shell::kLevelPage);
  g.wait(1);
  EXPECT_EQ(g.shell().currentLabel(), shell::kResultPage);
  EXPECT_EQ(g.shell().textField("levelscore_txt")->text, std::to_string(50000 * 100 / 3));
}

TEST(Level1Exit, LeavingThroughTheOptionsPanelWhileTheDoorOpensScoresNothing) {
  Level1Game g;
  g.wait(2000);
  useKeyOnDoor(g);
  g.wait(100);
  g.run("click options");
  g.wait(500);  // the panel slides in
  g.run("click optionsPanel.menuBtn");
  EXPECT_EQ(g.shell().currentLabel(), shell::kMenuPage);
  g.wait(3000);
  EXPECT_EQ(g.shell().currentLabel(), shell::kMenuPage);
  EXPECT_EQ(g.shell().gameScore[1], 0);
  EXPECT_EQ(g.run("expect store.gameScore1 == null"), true);
  EXPECT_EQ(g.shell().timeCount[1], 2);
}

}  // namespace
