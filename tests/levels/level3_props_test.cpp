// Level 3's props across views: the cupboard's view links, the wire box revisited, the candle's
// timing, re-entry of the room view, and the end sequence from the exit key to the result page.
#include "tests/levels/room_game.h"

namespace {

struct Game3 : roomtest::RoomGame {
  Game3() : RoomGame(1, 3) {}
  void use(int item, const std::string& hotspot) {
    runAll({"press bgClip.storagedevice.stobj" + std::to_string(item), "press " + hotspot});
  }
};

// "zoom16" entered before the cupboard is unlocked leaves its links dead; the door lock's jump
// 400 ms after its last frame finds them live.
TEST(Cupboard, ItsLinksAnswerOnlyOnceTheDoorIsUnlocked) {
  Game3 g;
  g.take(8);
  g.go("zoom16");
  g.run("press bgClip.cb");
  EXPECT_EQ(g.get("bgClip.label"), "zoom16");
  g.run("press bgClip.door.bm");
  g.use(8, "bgClip.door1.hitstobj8");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(800);
  EXPECT_TRUE(g.flag("open8"));
  EXPECT_EQ(g.get("bgClip.label"), "zoom15");
  g.wait(400);
  EXPECT_EQ(g.get("bgClip.label"), "zoom16");
  EXPECT_EQ(g.get("bgClip.door.frame"), "5");
  for (auto [link, view] : {std::pair{"cb", "zoom17"}, std::pair{"cb1", "zoom18"}, std::pair{"cb2", "zoom22"}}) {
    g.go("zoom16");
    g.run(std::string("press bgClip.") + link);
    EXPECT_EQ(g.get("bgClip.label"), view);
  }
  // Back from a view reached through a link leads to the room view.
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.get("bgClip.label"), "bg1");
}

// The cover stays from the wire's first step through the jump until the box's frame 3; once the
// wire is used, a visit to the wire box ends in the box's view 400 ms later.
TEST(Wire, CoversUntilTheBoxOpensAndSendsLaterVisitsOn) {
  Game3 g;
  g.take(6);
  g.go("zoom11");
  g.use(6, "bgClip.wirebox.wire.hitstobj7");
  for (int t = 400; t <= 2800; t += 400) {
    g.wait(400);
    EXPECT_EQ(g.get("bgClip.stop_mc.visible"), t < 2800 ? "true" : "false") << t << " ms";
  }
  EXPECT_EQ(g.get("bgClip.label"), "zoom12");
  EXPECT_EQ(g.get("bgClip.box.frame"), "3");
  EXPECT_TRUE(g.flag("open6"));
  g.go("zoom11");
  EXPECT_EQ(g.get("bgClip.wirebox.wire.frame"), "7");
  g.wait(400);
  EXPECT_EQ(g.get("bgClip.label"), "zoom12");
  EXPECT_EQ(g.get("bgClip.box.frame"), "3");
}

// 400 ms and ten steps of 500 ms; only the burnt-down candle leads behind it.
TEST(Candle, BurnsDownBehindTheCoverThenShowsTheWayBehind) {
  Game3 g;
  g.take(5);
  g.go("zoom7");
  g.use(5, "bgClip.candle.hitstobj6");
  g.wait(400);
  EXPECT_EQ(g.get("bgClip.candle.frame"), "3");
  g.wait(4999);
  EXPECT_EQ(g.get("bgClip.candle.frame"), "12");
  EXPECT_EQ(g.get("bgClip.stop_mc.visible"), "true");
  EXPECT_FALSE(g.flag("open3"));
  g.wait(1);
  EXPECT_TRUE(g.flag("open3"));
  EXPECT_EQ(g.get("bgClip.stop_mc.visible"), "false");
  g.run("press bgClip.candle.bd");
  EXPECT_EQ(g.get("bgClip.label"), "zoom8");
}

// The hiding place shows its hot spot only once the handle has turned (its frame 2, reached by
// the view's sync), and the chisel then opens it on the exit key.
TEST(HidingPlace, TakesTheChiselOnceTheHandleHasTurned) {
  Game3 g;
  g.take(17);
  g.go("zoom27");
  EXPECT_NE(g.refused("press bgClip.place1.hitstobj13"), "");
  g.flag("open13") = true;
  g.go("bg1");
  g.go("zoom27");
  EXPECT_EQ(g.get("bgClip.place1.frame"), "2");
  g.use(17, "bgClip.place1.hitstobj13");
  EXPECT_EQ(g.get("bgClip.place1.frame"), "3");
  EXPECT_EQ(g.get("bgClip.stop_mc.visible"), "true");
  g.wait(1600);
  EXPECT_EQ(g.get("bgClip.place1.frame"), "7");
  EXPECT_EQ(g.get("bgClip.stop_mc.visible"), "false");
  g.run("press bgClip.place1.thing18");
  EXPECT_EQ(g.bar().item(18).refid, 1);
}

struct RoomCase {
  const char* name;
  std::vector<std::string> flags;
  std::string prop;
  std::string frame;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class RoomView : public ::testing::TestWithParam<RoomCase> {};

// Entered again, the room view shows each prop in the state its flags have reached.
TEST_P(RoomView, ShowsThePropsAdvanced) {
  const RoomCase& c = GetParam();
  Game3 g;
  for (const auto& f : c.flags) g.flag(f) = true;
  g.go("zoom5");
  g.go("bg1");
  EXPECT_EQ(g.get("bgClip." + c.prop + ".frame"), c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Level3, RoomView,
    ::testing::Values(RoomCase{"coinSlotAtItsHighestCoin", {"dr1", "dr2", "dr3"}, "coinbox.coin", "4"},
                      RoomCase{"bowlInThePinkBox", {"ph1", "ph2"}, "pink.orangepuz", "3"},
                      RoomCase{"openedPillow", {"use3"}, "pillow3", "4"},
                      RoomCase{"hidingPlaceLoosened", {"open13"}, "place1", "2"},
                      RoomCase{"hidingPlaceOpen", {"open13", "use13"}, "place1", "7"},
                      RoomCase{"turnedHandle", {"open13"}, "handle", "3"},
                      RoomCase{"openCupboard", {"open8"}, "door", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Item 18 on the exit lock: its frame 3 at 400 ms, the exit door at 800 ms with the back and
// options buttons hidden, the clock stopped and the score saved at 1200 ms, the result page at
// 2200 ms; the cover swallows every press meanwhile.
TEST(ExitLock, EndsTheLevelOnTheResultPage) {
  Game3 g;
  g.take(18);
  g.go("zoom28");
  g.use(18, "bgClip.escapedoor.hitstobj14");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(400);
  EXPECT_TRUE(g.flag("open15"));
  EXPECT_EQ(g.get("bgClip.escapedoor.frame"), "3");
  g.wait(400);
  EXPECT_EQ(g.get("bgClip.label"), "zoom29");
  EXPECT_EQ(g.get("bgClip.escapedoor.frame"), "4");
  EXPECT_EQ(g.get("options.visible"), "false");
  EXPECT_EQ(g.get("bgClip.back_btn.visible"), "false");
  EXPECT_NE(g.refused("press bgClip.storagedevice.pos1"), "");
  g.wait(399);
  EXPECT_EQ(g.get("store.gameScore3"), "null");
  g.wait(1);
  EXPECT_EQ(g.get("store.timeCount3"), g.get("timeCount3"));
  EXPECT_NE(g.get("store.gameScore3"), "null");
  g.wait(999);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "escapepage");
}

}  // namespace
