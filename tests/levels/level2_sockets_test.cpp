// Level 2's socket sets: the locker's three locks (any key in any lock, a check 1200 ms after
// each key) and the flower's five petals (checked at once).
#include <algorithm>

#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

struct KeysCase {
  const char* name;
  // Indexed by lock - 1: in "mixed", keys[0] is 12, so item 12 goes into lock 1.
  std::vector<int> keys;  // into lock 1, 2, 3
};

class LockerKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(LockerKeys, AnyKeyInAnyLockOpensTheLocker) {
  RoomGame g;
  // The items are taken in the same order in every case, so only the pairing of key and lock
  // varies.
  for (int k : {8, 12, 16}) g.take(k);
  g.go("zoom27");
  g.log();
  for (int lock = 1; lock <= 3; ++lock) {
    g.run("press bgClip.storagedevice.stobj" + std::to_string(GetParam().keys[lock - 1]));
    // Hotspots and use flags are numbered by lock, not by key: locks 1 to 3 give hitstobj5 to
    // hitstobj7 and use5 to use7, whichever item was selected.
    g.run("press bgClip.locker.lock" + std::to_string(lock) + ".hitstobj" + std::to_string(lock + 4));
    EXPECT_TRUE(g.flag("use" + std::to_string(lock + 4)));
    EXPECT_TRUE(g.level().node("stop_mc")->visible);
    g.wait(800);
    EXPECT_EQ(g.get("bgClip.locker.lock" + std::to_string(lock) + ".frame"), "4");
    EXPECT_FALSE(g.level().node("stop_mc")->visible);
    // With the 800 ms above, 1300 ms pass between keys, so the 1200 ms check of each of the first
    // two keys has run before the next key is placed. The third key skips this wait so that its
    // own check can be timed below.
    if (lock < 3) g.wait(500);
  }
  EXPECT_EQ(g.interstitials(), 0);
  // 800 + 399 = 1199 ms after the third key, the last moment before its check; the next wait of 1
  // ms reaches 1200.
  g.wait(399);
  EXPECT_EQ(g.get("bgClip.locker.frame"), "1");
  g.wait(1);
  EXPECT_EQ(g.get("bgClip.locker.frame"), "2");
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_TRUE(g.level().node("stop_mc")->visible);
  g.wait(500);
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
  EXPECT_TRUE(g.flag("open23"));
  g.run("press bgClip.door.thing17");
  EXPECT_TRUE(g.flag("th17"));
}

INSTANTIATE_TEST_SUITE_P(Level2, LockerKeys,
                         ::testing::Values(KeysCase{"in_order", {8, 12, 16}}, KeysCase{"mixed", {12, 16, 8}},
                                           KeysCase{"reversed", {16, 12, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Locker, TwoKeysWithin1200MsAskTwiceAndOpenOnce) {
  RoomGame g;
  for (int k : {8, 12, 16}) g.take(k);
  // Sets lock 1's flags directly, so only the keys for locks 2 and 3 have to be placed.
  g.flag("use5") = g.flag("dr1") = true;
  g.go("zoom27");
  g.log();
  g.runAll({"press bgClip.storagedevice.stobj12", "press bgClip.locker.lock2.hitstobj6"});
  g.wait(800);
  g.runAll({"press bgClip.storagedevice.stobj16", "press bgClip.locker.lock3.hitstobj7"});
  g.wait(400);  // the second key's check, 1200 ms after it, finds all three
  EXPECT_EQ(g.get("bgClip.locker.frame"), "2");
  EXPECT_EQ(g.interstitials(), 1);
  // The locker's 500 ms step ends here, 900 ms after the third key, so it is over before that
  // key's check at 1200 ms.
  g.wait(500);
  EXPECT_EQ(g.get("bgClip.door.frame"), "2");
  g.wait(300);  // the third key's check: the locker is open already and starts nothing
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_FALSE(g.level().node("stop_mc")->visible);
}

TEST(Locker, ACheckWhileAnotherViewIsShownStillAsksAndTheLockerOpensOnTheNextVisit) {
  RoomGame g;
  g.take(16);
  // Locks 1 and 2 are preset as filled, which makes item 16 in lock 3 the completing key.
  g.flag("use5") = g.flag("dr1") = g.flag("use6") = g.flag("dr2") = true;
  g.go("zoom27");
  g.log();
  g.runAll({"press bgClip.storagedevice.stobj16", "press bgClip.locker.lock3.hitstobj7"});
  g.wait(800);
  // Leaves the locker 800 ms after the key, so the check falls due 400 ms later in the other view.
  g.runAll({"press bgClip.back_btn", "press bgClip.hit1"});
  g.wait(400);
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_FALSE(g.flag("open23"));
  g.runAll({"press bgClip.back_btn", "press bgClip.hit18"});
  // Each entry replays the locker's 500 ms step behind the cover.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(g.get("bgClip.locker.frame"), "2");
    EXPECT_TRUE(g.level().node("stop_mc")->visible);
    g.wait(500);
    EXPECT_FALSE(g.level().node("stop_mc")->visible);
    EXPECT_TRUE(g.flag("open23"));
    EXPECT_EQ(g.get("bgClip.door.frame"), "2");
    // Leaves and enters again, which sets up the second pass; the entry after that pass is not
    // checked.
    g.runAll({"press bgClip.back_btn", "press bgClip.hit18"});
  }
}

// The parameter lists the items in the order they are both taken and placed.
class FlowerPetals : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(FlowerPetals, OnlyTheFifthOpensTheFlowerOnce) {
  RoomGame g;
  for (int n : GetParam()) g.take(n);
  g.go("zoom22");
  g.log();
  int placed = 0;
  for (int n : GetParam()) {
    g.run("press bgClip.storagedevice.stobj" + std::to_string(n));
    g.run("press bgClip.flower.hitstobj3");
    EXPECT_FALSE(g.bar().itemClip(n)->visible);
    // The counter rises inside the assertion, once per petal: placements 1 to 4 expect frame 1,
    // and the fifth makes 5 < 5 false and expects frame 2.
    EXPECT_EQ(g.get("bgClip.flower.frame"), ++placed < 5 ? "1" : "2");
  }
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_TRUE(g.flag("use3"));
  for (const char* petal : {"a1", "a2", "a3", "a4", "a5"})
    EXPECT_EQ(g.get(std::string("bgClip.flower.") + petal + ".frame"), "2");
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.get("bgClip.flower.frame"), "2");
  EXPECT_EQ(g.get("bgClip.flower.a3.frame"), "2");
}

INSTANTIATE_TEST_SUITE_P(Level2, FlowerPetals,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4, 11}, std::vector<int>{11, 4, 3, 2, 1},
                                           std::vector<int>{3, 11, 1, 4, 2}),
                         [](const auto& info) {
                           // Builds a distinct test name from the order, so {3, 11, 1, 4, 2}
                           // becomes items_3_11_1_4_2.
                           std::string name = "items";
                           for (int item : info.param) name += "_" + std::to_string(item);
                           return name;
                         });

}  // namespace
