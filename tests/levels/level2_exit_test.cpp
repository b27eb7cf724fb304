// Level 2's end: the door key turns behind the cover, the exit door opens, the level is scored
// and saved, and the result page follows, on the times the exit is made of.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

struct Mark {
  int atMs;  // after the key's use
  const char* keyFrame;
  bool pan2;
  const char* view;
  bool clockRunning;
  const char* page;
};

TEST(Exit, RunsOnItsTimesFromTheKeyToTheResultPage) {
  RoomGame g;
  g.take(19);
  g.go("zoom38");
  g.run("press bgClip.storagedevice.stobj19");
  g.run("press bgClip.door.key.hitstobj9");
  EXPECT_TRUE(g.flag("use9"));
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_TRUE(g.level().node("stop_mc")->visible);
  const Mark marks[] = {
      {0, "2", false, "zoom38", true, "addlevel"},   {399, "2", false, "zoom38", true, "addlevel"},
      {400, "3", false, "zoom38", true, "addlevel"}, {800, "4", true, "zoom38", true, "addlevel"},
      {1199, "4", true, "zoom38", true, "addlevel"}, {1200, "", true, "zoom39", true, "addlevel"},
      {1599, "", true, "zoom39", true, "addlevel"},  {1600, "", true, "zoom39", false, "addlevel"},
      {2599, "", true, "zoom39", false, "addlevel"}, {2600, "", true, "zoom39", false, "escapepage"},
  };
  int now = 0;
  for (const Mark& m : marks) {
    g.wait(m.atMs - now);
    now = m.atMs;
    if (*m.keyFrame) {
      EXPECT_EQ(g.get("bgClip.door.key.frame"), m.keyFrame) << m.atMs << " ms";
    }
    EXPECT_EQ(g.flag("pan2"), m.pan2) << m.atMs << " ms";
    EXPECT_EQ(g.level().currentLabel(), m.view) << m.atMs << " ms";
    EXPECT_EQ(g.shell().clockRunning(2), m.clockRunning) << m.atMs << " ms";
    EXPECT_EQ(g.shell().currentLabel(), m.page) << m.atMs << " ms";
    if (m.atMs == 1200) {
      EXPECT_EQ(g.get("bgClip.door.frame"), "2");
      EXPECT_FALSE(g.shell().node("options")->visible);
      EXPECT_FALSE(g.level().node("back_btn")->visible);
      // From here on every press on the level is swallowed.
      EXPECT_NE(g.refused("press bgClip.storagedevice.pos1"), "");
      EXPECT_NE(g.refused("press bgClip.door"), "");
    }
    if (m.atMs == 1600) {
      int seconds = g.shell().timeCount[2];
      EXPECT_EQ(g.shell().gameScore[2], static_cast<int>(50000.0 / seconds * 100));
      EXPECT_EQ(g.get("store.gameScore2"), std::to_string(g.shell().gameScore[2]));
      EXPECT_EQ(g.get("store.timeCount2"), std::to_string(seconds));
    }
  }
}

}  // namespace
