// Views, navigation and the level's start of the first generation on a small room of its own:
// back always to the room view, the back stack, the back button per view, the start 10 ms after
// each room-view entry, and items that answer only from the first start.
#include "tests/support/FirstGenerationRoom.h"

namespace {

using Room = testsupport::FirstGenerationRoom;

struct LinkCase {
  const char* from;
  int hit;  // the room view's hit area to `from`
  const char* link;
  const char* to;
  const char* opened;  // a flag that arms the link
};

class ViewLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ViewLink, LeadsToItsViewAndBackLeadsToTheRoomView) {
  Room r;
  if (*GetParam().opened) r.setFlag(GetParam().opened);
  r.press("hit" + std::to_string(GetParam().hit));
  ASSERT_EQ(r.view(), GetParam().from);
  r.press(GetParam().link);
  EXPECT_EQ(r.view(), GetParam().to);
  r.back();
  EXPECT_EQ(r.view(), "bg1");
}

INSTANTIATE_TEST_SUITE_P(Views, ViewLink,
                         ::testing::Values(LinkCase{"zoom2", 2, "drawer", "zoom3", ""},
                                           LinkCase{"zoom2", 2, "latch", "zoom4", "open2"},
                                           LinkCase{"zoom3", 3, "shelf", "zoom2", ""}),
                         [](const auto& info) { return std::string(info.param.link); });

TEST(Views, JumpsBetweenCloseUpsLeaveTheirEntriesOnTheBackStack) {
  Room r;
  r.setFlag("open2");
  r.press("hit2");
  r.press("drawer");
  r.press("shelf");
  r.press("latch");
  EXPECT_EQ(r.view(), "zoom4");
  EXPECT_EQ(r.at("backarray"), "bg1,bg1,bg1,bg1");
  r.back();
  EXPECT_EQ(r.view(), "bg1");
  EXPECT_EQ(r.at("backarray"), "bg1,bg1,bg1");
  r.press("hit1");
  r.back();
  EXPECT_EQ(r.view(), "bg1");
  EXPECT_DOUBLE_EQ(r.decimal("back_btn.alpha"), 1);
}

TEST(Views, EachRoomViewEntryUncoversAgainButStartsTheLevelOnce) {
  Room r;
  ASSERT_EQ(r.clockStarts(), 1);
  ASSERT_EQ(r.get("clockRunning"), "true");
  r.take(5);
  r.press("hit3");
  // A prop's jump back to the room view, with an item panel open and the cover still shown.
  r.select(5);
  r.room().showCover(true);
  ASSERT_TRUE(r.ophide());
  ASSERT_TRUE(r.shown("panel_stop_mc"));
  r.go("bg1");
  EXPECT_TRUE(r.shown("stop_mc"));
  r.wait(10);
  EXPECT_FALSE(r.shown("stop_mc"));
  EXPECT_FALSE(r.shown("panel_stop_mc"));
  EXPECT_FALSE(r.ophide());
  EXPECT_EQ(r.clockStarts(), 1);
  EXPECT_EQ(r.slotItem(1), 5);
}

TEST(Views, AHitAreaChangesTheViewAtOnceWithNoDelayOrFlag) {
  Room r;
  std::size_t timers = r.rt().pendingTimers();
  r.press("hit1");
  EXPECT_EQ(r.view(), "zoom1");
  EXPECT_EQ(r.rt().pendingTimers(), timers);
  EXPECT_TRUE(r.shown("back_btn"));
}

TEST(Views, ItemsAnswerOnlyFromTheFirstStart) {
  // The level is shown, its start 10 ms away: an item in the bar takes no press yet.
  Room r(false);
  r.take(1);
  EXPECT_FALSE(r.isTrue("gamestart"));
  r.run("press bgClip.storagedevice.stobj1");
  EXPECT_EQ(r.selected(), "");
}

}  // namespace
