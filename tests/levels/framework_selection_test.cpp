// Selection, use rules and item removal of the first generation, on level 2.
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

const char* const kItemGlow = "#ffffff alpha 1 strength 4";
const char* const kSlotGlow = "#ffffff alpha 1 strength 5";

TEST(Selection, HighlightsTheItemAndItsSlotAndMovesWithTheNextPress) {
  RoomGame g;
  for (int n : {1, 2, 3}) g.take(n);
  g.run("press bgClip.storagedevice.stobj2");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.glow"), kItemGlow);
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.glow"), kSlotGlow);
  EXPECT_EQ(g.level().lastPressed, 2);
  g.run("press bgClip.storagedevice.stobj2");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.glow"), kItemGlow);
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.glow"), kSlotGlow);
  g.run("press bgClip.storagedevice.stobj3");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.glow"), "none");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos2.glow"), "none");
  EXPECT_EQ(g.get("bgClip.storagedevice.pos3.glow"), kSlotGlow);
  // Changing views keeps the selection.
  g.run("press bgClip.hit1");
  EXPECT_EQ(g.level().selected.get(), g.bar().itemClip(3).get());
}

// The clock's hot spot takes the clock key (7) only; the brass key (8) is another item.
struct HotSpotCase {
  const char* name;
  int selected;  // 0: nothing
  bool fires;
};

class ClockHotSpot : public ::testing::TestWithParam<HotSpotCase> {};

TEST_P(ClockHotSpot, TakesItsItemAndNothingElse) {
  RoomGame g;
  g.take(7);
  g.take(8);
  g.run("press bgClip.hit10");
  if (int n = GetParam().selected) g.run("press bgClip.storagedevice.stobj" + std::to_string(n));
  g.run("press bgClip.clock.hitstobj1");
  EXPECT_EQ(g.flag("use1"), GetParam().fires);
  EXPECT_EQ(g.get("bgClip.clock.frame"), GetParam().fires ? "2" : "1");
  EXPECT_FALSE(g.level().selected);
  for (int n : {7, 8}) EXPECT_EQ(g.get("bgClip.storagedevice.stobj" + std::to_string(n) + ".glow"), "none");
  for (int i : {1, 2}) EXPECT_EQ(g.get("bgClip.storagedevice.pos" + std::to_string(i) + ".glow"), "none");
  if (GetParam().fires) {
    // Removed and the gap closed in the same event.
    EXPECT_FALSE(g.bar().itemClip(7)->visible);
    EXPECT_EQ(g.bar().slot(1).objectId, 8);
    EXPECT_EQ(g.bar().slot(2).free, 0);
    EXPECT_TRUE(g.level().consumed);
  } else {
    EXPECT_EQ(g.bar().slot(1).objectId, 7);
    EXPECT_EQ(g.bar().slot(2).objectId, 8);
    if (GetParam().selected) g.run("press bgClip.storagedevice.stobj8");
  }
}

INSTANTIATE_TEST_SUITE_P(Use, ClockHotSpot,
                         ::testing::Values(HotSpotCase{"nothing_selected", 0, false},
                                           HotSpotCase{"a_wrong_item", 8, false}, HotSpotCase{"its_item", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Use, AFreefunDropsItsItemOnceEvenWhenAnotherMovedIntoTheSlot) {
  RoomGame g;
  g.take(6);
  g.take(8);
  g.level().freefun(1);  // before its lock's flag: nothing
  EXPECT_EQ(g.bar().slot(1).objectId, 6);
  g.flag("open5") = true;
  g.level().freefun(1);
  EXPECT_TRUE(g.flag("fr13"));
  EXPECT_FALSE(g.bar().itemClip(6)->visible);
  EXPECT_EQ(g.bar().slot(1).objectId, 8);
  g.level().freefun(1);
  EXPECT_EQ(g.bar().slot(1).objectId, 8);
  EXPECT_TRUE(g.bar().itemClip(8)->visible);
}

TEST(Use, APanelItemPressedWhileAnotherPanelIsOpenIsOnlySelected) {
  RoomGame g;
  g.take(5);
  g.take(6);
  g.run("press bgClip.storagedevice.stobj5");
  ASSERT_TRUE(g.level().panelvar1);
  g.run("press bgClip.storagedevice.stobj6");
  EXPECT_EQ(g.level().selected.get(), g.bar().itemClip(6).get());
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj6.glow"), kItemGlow);
  EXPECT_FALSE(g.flag("open4"));
  EXPECT_FALSE(g.level().node("panel2")->visible);
  // Closing the open panel clears that selection.
  g.wait(540);
  g.run("click bgClip.panel1.close1");
  EXPECT_FALSE(g.level().selected);
}

}  // namespace
