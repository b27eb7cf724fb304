// Level 9 from its tile on strip page 5 to the result page, pressing only what a player can
// reach by touch (the tile board sorted by reading its tiles), with flags, views, the room's
// halves, the bar, the adverts and the store checked on the way.
#include "levels/lategeneration/Level.h"
#include "tests/support/PlayedGame.h"

namespace {

class Level9Game : public testsupport::PlayedGame {
 public:
  Level9Game() {
    wait(4500);
    pressTile(9);
    wait(20);
    log();
  }
  lategeneration::Level& level() { return dynamic_cast<lategeneration::Level&>(*shell().bgClip); }
  bool& flag(const std::string& name) { return level().flag(name); }
  std::string at(const std::string& path) { return get("bgClip." + path); }
  void press(const std::string& path) { run("press bgClip." + path); }
  void click(const std::string& path) { run("click bgClip." + path); }
  void use(int item, const std::string& spot) {
    press("storagedevice.stobj" + std::to_string(item));
    press(spot);
  }
  void turn(const std::string& lock, std::vector<int> presses) {
    wait(10);
    for (std::size_t k = 0; k < presses.size(); ++k)
      for (int i = 0; i < presses[k]; ++i) press(lock + ".s" + std::to_string(k + 1));
  }
  void half(int n) {
    click("room" + std::to_string(n));
    wait(1100);  // the slide, to its last displayed frame
  }
  void open(int item) {
    press("storagedevice.stobj" + std::to_string(item));
    wait(500);
  }
  void close(int item) {
    click("panel" + std::to_string(item) + ".close" + std::to_string(item));
    wait(500);
  }
  // The board's tiles read and swapped into order, a pair at a time.
  void sortBoard(const std::string& board) {
    auto frame = [&](int i) { return std::stoi(at(board + ".s" + std::to_string(i) + ".frame")); };
    for (int i = 1; i <= 9; ++i) {
      if (frame(i) == i) continue;
      int j = i + 1;
      while (frame(j) != i) ++j;
      press(board + ".s" + std::to_string(i));
      press(board + ".s" + std::to_string(j));
    }
  }
};

TEST(Level9Walkthrough, FromItsTileToTheResultPage) {
  Level9Game g;
  EXPECT_EQ(g.get("lev"), "9");
  EXPECT_EQ(g.at("label"), "bg1");
  EXPECT_EQ(g.at("room1.visible"), "true");
  EXPECT_EQ(g.at("hit8.visible"), "false");

  g.press("hit1");  // the note: the first lock's gate
  EXPECT_TRUE(g.flag("gap"));
  EXPECT_EQ(g.at("back_btn.visible"), "true");
  g.press("back_btn");
  g.press("hit6");
  g.click("ccc");
  g.log();
  g.turn("shw1", {2, 3, 0, 1});
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(100);
  EXPECT_EQ(g.at("label"), "zoom24");
  g.press("table.tab1.thing1");
  g.press("back_btn");
  g.press("hit4");
  g.press("thing7");
  g.press("back_btn");
  g.open(7);
  g.click("panel7.obj7.pep1");
  EXPECT_TRUE(g.flag("gap2"));
  EXPECT_EQ(g.at("storagedevice.stobj7.frame"), "2");
  g.close(7);
  g.press("hit6");
  g.click("ccc2");
  g.turn("shw3", {9, 5, 3, 7});
  g.wait(100);
  EXPECT_TRUE(g.flag("fr3"));
  EXPECT_EQ(g.at("storagedevice.stobj7.visible"), "false");
  g.press("table.tab3.thing8");
  g.press("back_btn");
  g.open(1);
  g.click("panel1.obj1.pep");
  g.close(1);
  g.press("hit3");
  g.click("ccc7");
  g.turn("shw2", {1, 0, 2, 3});
  g.wait(100);
  EXPECT_EQ(g.at("label"), "zoom19");
  EXPECT_TRUE(g.flag("fr2"));
  g.press("des1.thing2");
  g.press("des1.thing3");
  g.press("back_btn");

  // The second half: the box lock.
  g.half(1);
  EXPECT_TRUE(g.flag("myvar"));
  EXPECT_EQ(g.at("bgg.y"), "640.95");
  EXPECT_EQ(g.at("hit1.visible"), "false");
  g.press("hit13");
  g.use(2, "hitstobj1");
  g.wait(900);
  g.press("lock1.thing4");
  g.press("back_btn");
  EXPECT_EQ(g.at("bgg.y"), "640.95");  // the half chosen last, at once

  // The cabinet's board, dealt where item 8 opens it and sorted there.
  g.half(2);
  g.press("hit2");
  g.click("ccc6");
  g.use(8, "hitstobj2");
  g.log();
  g.sortBoard("sww.puz");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(300);
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_EQ(g.at("label"), "zoom12");
  EXPECT_EQ(g.at("sww.frame"), "3");
  g.press("sww.thing9");
  g.press("sww.thing10");
  g.press("back_btn");
  g.press("hit6");
  g.click("ccc1");
  g.use(9, "hitstobj3");
  g.wait(900);
  EXPECT_EQ(g.at("label"), "zoom24");
  g.press("table.tab2.thing11");
  g.press("back_btn");

  // The five sockets; no advert for them.
  g.half(1);
  g.press("hit9");
  g.press("thing5");
  g.press("back_btn");
  g.press("hit8");
  g.press("thing6");
  g.press("back_btn");
  g.press("hit14");
  g.click("ccc10");
  g.log();
  g.use(3, "hitstobj4");
  g.use(6, "hitstobj5");
  g.use(5, "hitstobj6");
  g.use(10, "hitstobj7");
  g.use(4, "hitstobj8");
  g.wait(299);
  EXPECT_EQ(g.at("label"), "zoom25");
  g.wait(1);
  EXPECT_EQ(g.at("label"), "zoom15");
  EXPECT_EQ(g.interstitials(), 0);
  g.press("man1.thing12");
  g.press("back_btn");
  g.press("hit10");
  g.use(12, "hitstobj9");
  g.wait(1200);
  g.press("mirror.thing13");
  g.press("back_btn");
  g.press("hit11");
  g.use(13, "hitstobj10");
  g.wait(900);
  g.press("lock2k.thing14");
  g.press("lock2k.thing15");
  g.press("back_btn");

  // Item 11's panel: six stages; its next close drops it.
  g.open(11);
  g.click("panel11.obj11.sps");
  g.click("panel11.obj11.sps1");
  g.use(14, "panel11.obj11.hitstobj15");
  g.use(15, "panel11.obj11.hitstobj15");
  g.wait(300);
  EXPECT_EQ(g.at("panel11.obj11.frame"), "4");
  g.click("panel11.obj11.pep3");
  g.click("panel11.obj11.pep4");
  g.press("panel11.obj11.thing18");
  g.close(11);
  EXPECT_TRUE(g.flag("a11"));
  EXPECT_EQ(g.at("storagedevice.stobj11.visible"), "false");

  // The television's play, then the second desk.
  g.half(2);
  g.press("hit5");
  g.use(18, "hitstobj11");
  g.click("tv.retm");
  g.run("frames 49");
  EXPECT_EQ(g.at("tv.frame"), "54");
  g.run("frames 1");
  EXPECT_EQ(g.at("tv.frame"), "55");
  EXPECT_TRUE(g.flag("gap15"));
  g.press("back_btn");
  g.press("hit3");
  g.click("ccc8");
  g.turn("shw5", {3, 5, 9, 7});
  g.wait(100);
  g.press("des2.thing16");
  g.press("back_btn");
  g.half(1);
  g.press("hit12");
  g.use(16, "hitstobj12");
  g.click("dep.lok");
  g.run("frames 23");
  EXPECT_EQ(g.at("dep.frame"), "26");
  g.press("dep.thing17");
  g.press("back_btn");

  // The door, and the way out.
  g.half(2);
  g.press("hit7");
  g.click("ccc9");
  g.log();
  g.use(17, "hitstobj13");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(900);
  EXPECT_EQ(g.at("label"), "zoom23");
  EXPECT_EQ(g.at("dr.frame"), "5");
  EXPECT_EQ(g.get("options.visible"), "false");
  EXPECT_GT(std::stoi(g.get("store.timeCount9")), 0);
  EXPECT_EQ(g.get("store.gameScore9"), "null");
  g.wait(800);
  EXPECT_EQ(g.get("root.label"), "escapepage");
  g.run("press nextbtnn");
  EXPECT_EQ(g.get("coml.comlevel.x"), "-4000");
  EXPECT_EQ(g.get("prevlevel.visible"), "true");
  EXPECT_EQ(g.get("nextlevel.visible"), "true");
}

}  // namespace
