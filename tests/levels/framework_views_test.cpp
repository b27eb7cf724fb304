// Views, navigation and the level's start on level 2: back always to the room view, the back
// stack, the back button per view, the start 10 ms after each room-view entry, and a level
// chosen again starting fresh.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

struct LinkCase {
  const char* from;
  const char* link;
  const char* to;
  const char* opened;  // a flag that shows the link
};

class ViewLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ViewLink, LeadsToItsViewAndBackLeadsToTheRoomView) {
  RoomGame g;
  // Only the first character is tested, so an empty name sets no flag. A named flag is set before
  // the view is entered.
  if (*GetParam().opened) g.flag(GetParam().opened) = true;
  g.go(GetParam().from);
  g.run(std::string("press bgClip.") + GetParam().link);
  EXPECT_EQ(g.level().currentLabel(), GetParam().to);
  // Back does not retrace the link: from "zoom7" to "zoom8", it lands on "bg1" and not on "zoom7".
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.level().currentLabel(), "bg1");
}

// Each case is named after its target view, so two links to the same view would clash as test
// names.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewLink,
    ::testing::Values(LinkCase{"zoom7", "system1.ag", "zoom8", "open2"}, LinkCase{"zoom13", "draw1.ag1", "zoom12", ""},
                      LinkCase{"zoom16", "draw2.bd", "zoom15", ""}, LinkCase{"zoom20", "draw3.ca", "zoom19", ""},
                      LinkCase{"zoom26", "draw4.ka", "zoom25", ""}, LinkCase{"zoom35", "draw5.jc", "zoom34", ""},
                      LinkCase{"zoom39", "door.jm", "zoom38", ""}),
    [](const auto& info) { return std::string(info.param.to); });

TEST(Views, JumpsBetweenCloseUpsLeaveTheirEntriesOnTheBackStack) {
  RoomGame g;
  g.run("press bgClip.hit9");
  g.run("press bgClip.draw1.ag1");
  g.go("zoom16");
  g.run("press bgClip.draw2.bd");
  // Four view changes leave four entries, and each reads "bg1", even for the two jumps made from a
  // close-up. Back then takes off one entry, so three remain although the room view is already
  // showing.
  EXPECT_EQ(g.get("bgClip.backarray"), "bg1,bg1,bg1,bg1");
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.level().currentLabel(), "bg1");
  EXPECT_EQ(g.get("bgClip.backarray"), "bg1,bg1,bg1");
  g.run("press bgClip.hit1");
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.level().currentLabel(), "bg1");
  EXPECT_EQ(g.level().node("back_btn")->alpha(), 1);
}

TEST(Views, TheBigChestKeepsThePlayerInsideUntilTheDoorKeyIsTaken) {
  RoomGame g;
  g.take(18);
  g.run("press bgClip.hit20");
  EXPECT_TRUE(g.level().node("back_btn")->visible);
  g.run("press bgClip.storagedevice.stobj18");
  g.run("press bgClip.box.hitstobj8");
  EXPECT_TRUE(g.level().node("stop_mc")->visible);
  // The cover blocks the room while the chest plays. When it lifts, the back button is gone too,
  // and only taking thing19 brings it back.
  g.wait(2000);
  EXPECT_EQ(g.level().currentLabel(), "zoom37");
  EXPECT_TRUE(g.flag("pan1"));
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
  EXPECT_FALSE(g.level().node("back_btn")->visible);
  g.run("press bgClip.thing19");
  EXPECT_TRUE(g.flag("onevar1"));
  EXPECT_TRUE(g.level().node("back_btn")->visible);
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.get("bgClip.boxkey.frame"), "7");
  // On a second visit the chest rests at frame 7 and the back button is there from the start,
  // since the key has already been taken.
  g.run("press bgClip.hit20");
  EXPECT_EQ(g.get("bgClip.box.frame"), "7");
  EXPECT_TRUE(g.level().node("back_btn")->visible);
}

TEST(Views, EachRoomViewEntryUncoversAgainButStartsTheLevelOnce) {
  RoomGame g;
  int clock = g.shell().tId[2];
  // The clock must be running now, because the unchanged timer id checked below would mean little
  // for a stopped one.
  ASSERT_TRUE(g.shell().clockRunning(2));
  g.take(1);
  g.run("press bgClip.hit3");
  g.level().node("stop_mc")->visible = true;
  g.level().node("panel_stop_mc")->visible = true;
  g.shell().node("ophide")->visible = true;
  g.go("bg1");  // as a prop's jump does, its cover still shown
  // The jump itself leaves the cover up; the start that follows 10 ms later hides it, along with
  // the other two.
  EXPECT_TRUE(g.level().node("stop_mc")->visible);
  g.wait(10);
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
  EXPECT_FALSE(g.level().node("panel_stop_mc")->visible);
  EXPECT_FALSE(g.shell().node("ophide")->visible);
  // The same timer id shows that this start did not set the level's clock going a second time.
  EXPECT_EQ(g.shell().tId[2], clock);
  EXPECT_EQ(g.bar().slot(1).objectId, 1);
}

TEST(Views, AHitAreaChangesTheViewAtOnceWithNoDelayOrFlag) {
  RoomGame g;
  std::size_t timers = g.rt().pendingTimers();
  g.run("press bgClip.hit1");
  EXPECT_EQ(g.level().currentLabel(), "zoom1");
  // An equal timer count shows that the press scheduled nothing: the view change was complete when
  // the press returned.
  EXPECT_EQ(g.rt().pendingTimers(), timers);
  EXPECT_TRUE(g.level().node("back_btn")->visible);
}

TEST(Views, ItemsAnswerOnlyFromTheFirstStart) {
  RoomGame g;
  g.run("click options");
  g.wait(1000);
  g.run("click optionsPanel.levelSelectBtn");
  g.run("press coml.comlevel.levl2");
  g.wait(10);
  // The level exists, its start is 10 ms away: an item in the bar takes no press yet.
  generation1::Level& l = g.level();
  // Flag, storage and bar update are done by hand here, in the order used for taking a thing, so
  // that the bar holds an item before the level has started.
  l.flag("th1") = true;
  l.addstorage(1);
  l.move_inv();
  EXPECT_FALSE(l.gamestart);
  g.run("press bgClip.storagedevice.stobj1");
  EXPECT_FALSE(l.selected);
}

TEST(Views, ALevelChosenAgainStartsFresh) {
  RoomGame g;
  g.take(1);
  g.take(2);
  g.flag("open1") = true;
  g.run("press bgClip.hit5");
  g.wait(3000);
  // This pointer is kept only to compare addresses and is not read through after the level is
  // chosen again.
  generation1::Level* before = &g.level();
  // The count is read before the options open. One second of play after the restart must give
  // exactly one more, so the time spent in the options and on level select does not count.
  int seconds = g.shell().timeCount[2];
  g.run("click options");
  g.wait(1000);
  g.run("click optionsPanel.levelSelectBtn");
  g.wait(20);
  g.playFromTile();
  generation1::Level& l = g.level();
  EXPECT_NE(&l, before);
  EXPECT_EQ(l.currentLabel(), "bg1");
  EXPECT_FALSE(l.flag("th1"));
  EXPECT_FALSE(l.flag("open1"));
  EXPECT_EQ(g.get("bgClip.pillow.frame"), "1");
  EXPECT_EQ(l.pages().scount1, 0);
  // All 30 slots are checked, so neither of the two items taken earlier may survive anywhere in
  // the bar.
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(l.bar().slot(i).free, 0);
  EXPECT_DOUBLE_EQ(l.node("next_inv")->alpha(), 0.58);
  EXPECT_DOUBLE_EQ(l.node("prev_inv")->alpha(), 0.58);
  EXPECT_TRUE(l.node("nhit")->visible);
  EXPECT_TRUE(l.node("phit")->visible);
  EXPECT_TRUE(g.shell().clockRunning(2));
  // The clock goes on from the seconds already counted.
  g.wait(1000);
  EXPECT_EQ(g.shell().timeCount[2], seconds + 1);
}

}  // namespace
