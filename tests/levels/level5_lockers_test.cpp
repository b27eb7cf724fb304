// Level 5's first chain: the pliers free eight keys into item 2, the keys turn the eight locks of
// four lockers, each locker opens 1600 ms after a lock use that finds it complete, its drawer
// 400 ms later, and the drawers' sixteen coins go into the box's coin slot.
#include "tests/levels/level5_game.h"

namespace {

using level5test::Level5Game;

TEST(Level5Keys, ThePliersComeBackAfterEachKeyAndLeaveWithTheEighth) {
  Level5Game g;
  g.take(1);
  for (int n = 1; n <= 8; ++n) {
    std::string k = std::to_string(n);
    g.go("zoom" + std::to_string(n + 2));
    g.use(1, "key" + k + ".hitstobj" + k);
    EXPECT_EQ(g.get("bgClip.storagedevice.stobj1.visible"), "false") << n;
    EXPECT_TRUE(g.covered()) << n;
    g.wait(799);
    EXPECT_EQ(g.count("gcout"), n - 1) << n;
    g.wait(1);
    EXPECT_EQ(g.frameOf("key" + k), "4");
    EXPECT_FALSE(g.covered());
    EXPECT_EQ(g.count("gcout"), n);
    EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.txt1.text"), k);
    if (n < 8) {
      EXPECT_EQ(g.get("bgClip.storagedevice.stobj1.visible"), "true") << n;
      EXPECT_EQ(g.bar().item(1).refid, 1) << n;
      EXPECT_EQ(g.bar().slot(2).objectId, 2) << "the first key places item 2, later keys only count";
      EXPECT_FALSE(g.flag("gvarr"));
    }
  }
  // The eighth use freed the pliers' slot at once; the last key did not show them again.
  EXPECT_FALSE(g.bar().holdsItsSlot(1));
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj1.visible"), "false");
  EXPECT_EQ(g.bar().slot(1).objectId, 2);
  EXPECT_TRUE(g.flag("gvarr"));
}

TEST(Level5Keys, AUsedKeyShowsItsEmptyHoleAndTakesNoItemAgain) {
  Level5Game g;
  g.take(1);
  g.go("zoom3");
  g.use(1, "key1.hitstobj1");
  g.wait(800);
  g.go("bg1");
  EXPECT_EQ(g.get("bgClip.key1.visible"), "false");
  g.go("zoom3");
  EXPECT_EQ(g.frameOf("key1"), "5");
  EXPECT_EQ(g.count("gcout"), 1);
  g.run("press bgClip.storagedevice.stobj1");
  EXPECT_NE(g.refused("press bgClip.key1.hitstobj1"), "");
  EXPECT_EQ(g.count("gcount"), 1);
}

struct EarlyUse {
  const char* name;
  int item;
  const char* view;
  const char* spot;
};
void PrintTo(const EarlyUse& c, std::ostream* os) { *os << c.name; }

class Level5CounterNotComplete : public ::testing::TestWithParam<EarlyUse> {};

// A counter item is spent only once every piece is held: before that a press only clears the
// selection.
TEST_P(Level5CounterNotComplete, OnlyClearsTheSelection) {
  const EarlyUse& c = GetParam();
  Level5Game g;
  if (c.item == 2) {
    for (int n = 1; n <= 7; ++n) g.level().addfun1();
  } else {
    g.takeCoinsOf({1, 2, 3});
  }
  g.go(c.view);
  int before = g.count(c.item == 2 ? "gcout" : "gcout1");
  g.use(c.item, c.spot);
  EXPECT_EQ(g.count(c.item == 2 ? "gcout" : "gcout1"), before);
  EXPECT_FALSE(g.level().selected);
  EXPECT_TRUE(g.bar().holdsItsSlot(c.item));
  EXPECT_FALSE(g.flag("dr1"));
  EXPECT_FALSE(g.flag("ts1"));
}

INSTANTIATE_TEST_SUITE_P(Level5, Level5CounterNotComplete,
                         ::testing::Values(EarlyUse{"sevenKeysOnALock", 2, "zoom12", "locker1.lock1.hitstobj9"},
                                           EarlyUse{"twelveCoinsInTheSlot", 3, "zoom16", "box.boxx.hitstobj17"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LockerCase {
  const char* name;
  int locker;
  std::vector<std::string> spots;  // locker.lock.hitstobj, turned in order
  int gapMs;                       // between two uses
  int opensMs;                     // after the last use: the first test that finds it complete
  int interstitials;               // asked for by the locker's tests
};
void PrintTo(const LockerCase& c, std::ostream* os) { *os << c.name; }

class Level5LockerOpening : public ::testing::TestWithParam<LockerCase> {};

// Each lock use tests its locker 1600 ms later; every test that finds it complete opens it and
// asks for an interstitial; the drawer follows 400 ms after the locker opens.
TEST_P(Level5LockerOpening, OpensSixteenHundredMsAfterTheTestThatFindsItComplete) {
  const LockerCase& c = GetParam();
  Level5Game g;
  g.holdAllKeys();
  g.go("zoom12");
  std::string locker = "locker" + std::to_string(c.locker);
  std::string drawer = "draw" + std::to_string(c.locker);
  for (std::size_t i = 0; i < c.spots.size(); ++i) {
    if (i > 0) g.wait(c.gapMs);
    g.use(2, locker + "." + c.spots[i]);
  }
  g.interstitials();
  g.wait(c.opensMs - 1);
  EXPECT_EQ(g.frameOf(locker), "1");
  g.wait(1);
  EXPECT_EQ(g.frameOf(locker), "2");
  EXPECT_EQ(g.frameOf(drawer), "1");
  g.wait(400);
  EXPECT_EQ(g.frameOf(drawer), "2");
  g.wait(1600);
  EXPECT_EQ(g.interstitials(), c.interstitials);
  EXPECT_TRUE(g.flag("open" + std::to_string(c.locker + 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Level5, Level5LockerOpening,
    ::testing::Values(LockerCase{"threeLocksFarApart", 1, {"lock1.hitstobj9", "lock2.hitstobj10", "lock3.hitstobj11"}, 1700, 1600, 1},
                      LockerCase{"lastTwoCloseTogether", 1, {"lock1.hitstobj9", "lock2.hitstobj10", "lock3.hitstobj11"}, 1300, 300, 2},
                      LockerCase{"twoLocks", 3, {"lock6.hitstobj14", "lock7.hitstobj15"}, 1600, 1600, 1},
                      LockerCase{"singleLock", 4, {"lock8.hitstobj16"}, 0, 1600, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level5Lockers, TwoTurnedLocksOfThreeLeaveTheLockerShut) {
  Level5Game g;
  g.holdAllKeys();
  g.go("zoom12");
  g.use(2, "locker1.lock1.hitstobj9");
  g.wait(1600);
  g.use(2, "locker1.lock3.hitstobj11");
  g.wait(1600);
  g.interstitials();
  g.wait(2000);
  EXPECT_EQ(g.frameOf("locker1"), "1");
  EXPECT_EQ(g.frameOf("locker1.lock1"), "5");
  EXPECT_EQ(g.frameOf("locker1.lock2"), "1");
  EXPECT_EQ(g.interstitials(), 0);
}

// The test acts on the locker of that name in the view shown then: the room's copy shows it open
// and the drawer waits for the next entry of "zoom12" (no advert then); a view without a locker
// gets nothing.
TEST(Level5Lockers, ATestOutsideTheLockersViewOpensOnlyWhatThatViewShows) {
  Level5Game g;
  g.holdAllKeys();
  g.go("zoom12");
  g.use(2, "locker4.lock8.hitstobj16");
  g.wait(1200);
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.label(), "bg1");
  g.interstitials();
  g.wait(400);
  EXPECT_EQ(g.frameOf("locker4"), "2");
  EXPECT_EQ(g.frameOf("locker4.lock8"), "5");
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(1000);
  EXPECT_FALSE(g.flag("open5"));
  g.run("press bgClip.hit10");
  EXPECT_EQ(g.frameOf("locker4"), "2");
  g.wait(400);
  EXPECT_EQ(g.frameOf("draw4"), "2");
  EXPECT_TRUE(g.flag("open5"));
  EXPECT_EQ(g.interstitials(), 0);

  g.go("zoom12");
  g.use(2, "locker3.lock6.hitstobj14");
  g.wait(1600);
  g.use(2, "locker3.lock7.hitstobj15");
  g.wait(1200);
  g.go("zoom3");
  g.interstitials();
  g.wait(400);
  EXPECT_EQ(g.interstitials(), 0);
  g.go("zoom12");
  EXPECT_EQ(g.frameOf("locker3"), "2");
}

// The drawer's 400 ms step belongs to the locker: leaving "zoom12" in between loses it, and the
// next entry opens the drawer again from the flags.
TEST(Level5Lockers, LeavingTheViewBeforeTheDrawerSlidesOutLosesTheStepOnly) {
  Level5Game g;
  g.holdAllKeys();
  g.go("zoom12");
  g.use(2, "locker4.lock8.hitstobj16");
  g.wait(1600);
  EXPECT_EQ(g.frameOf("locker4"), "2");
  g.run("press bgClip.back_btn");
  g.wait(400);
  EXPECT_FALSE(g.flag("open5"));
  g.go("zoom12");
  g.wait(400);
  EXPECT_TRUE(g.flag("open5"));
  EXPECT_EQ(g.frameOf("draw4"), "2");
}

TEST(Level5Lockers, TheLastKeyStillTurnsItsLockAndTheBarClosesUp) {
  Level5Game g;
  g.take(4);
  g.holdAllKeys();
  EXPECT_EQ(g.bar().slot(2).objectId, 2);
  g.level().count("gcout") = 1;  // seven locks turned already
  g.go("zoom12");
  g.use(2, "locker4.lock8.hitstobj16");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.txt1.text"), "0");
  EXPECT_FALSE(g.bar().holdsItsSlot(2));
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj2.visible"), "false");
  EXPECT_EQ(g.bar().slot(1).objectId, 4);
  EXPECT_EQ(g.bar().slot(2).objectId, 0);
  EXPECT_TRUE(g.flag("use16"));
  EXPECT_TRUE(g.flag("dr8"));
  EXPECT_EQ(g.frameOf("locker4.lock8"), "2");
  g.wait(1600);
  EXPECT_EQ(g.frameOf("locker4"), "2");
}

// A turned lock keeps no hot spot, so no key is ever spent on it twice.
TEST(Level5Lockers, ATurnedLockTakesNoSecondKey) {
  Level5Game g;
  g.holdAllKeys();
  g.go("zoom12");
  g.use(2, "locker1.lock1.hitstobj9");
  g.wait(1200);
  g.run("press bgClip.storagedevice.stobj2");
  EXPECT_NE(g.refused("press bgClip.locker1.lock1.hitstobj9"), "");
  g.go("bg1");
  g.go("zoom12");
  EXPECT_EQ(g.frameOf("locker1.lock1"), "5");
  EXPECT_NE(g.refused("press bgClip.locker1.lock1.hitstobj9"), "");
  EXPECT_EQ(g.count("gcout"), 7);
}

TEST(Level5Coins, DrawersOfferOnlyTheCoinsNotYetTakenInAnyOrder) {
  Level5Game g;
  g.flag("open4") = true;
  g.flag("open2") = true;
  g.go("zoom12");
  g.run("press bgClip.draw3.coins10");
  EXPECT_EQ(g.bar().slot(1).objectId, 3);
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj3.txt2.text"), "1");
  g.run("press bgClip.draw1.coins2");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj3.txt2.text"), "2");
  EXPECT_EQ(g.bar().slot(2).objectId, 0);
  g.go("bg1");
  g.go("zoom12");
  EXPECT_EQ(g.get("bgClip.draw3.coins10.visible"), "false");
  EXPECT_EQ(g.get("bgClip.draw3.coins9.visible"), "true");
  EXPECT_EQ(g.get("bgClip.draw1.coins2.visible"), "false");
  EXPECT_TRUE(g.flag("k10"));
}

struct SlotCase {
  int coinsIn;
  const char* slotFrame;
  bool spot17, spot18;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.coinsIn << " coins"; }

class Level5CoinSlotReplay : public ::testing::TestWithParam<SlotCase> {};

// Every entry rebuilds the box and replays the coins put in from the flags.
TEST_P(Level5CoinSlotReplay, ShowsTheCoinsPutIn) {
  const SlotCase& c = GetParam();
  Level5Game g;
  for (int n = 1; n <= c.coinsIn; ++n) g.flag("ts" + std::to_string(n)) = true;
  g.go("zoom16");
  EXPECT_EQ(g.frameOf("box.boxx.box2"), c.slotFrame);
  EXPECT_EQ(g.get("bgClip.box.boxx.hitstobj17.visible"), c.spot17 ? "true" : "false");
  EXPECT_EQ(g.refused("press bgClip.box.boxx.box2.hitstobj18").empty(), c.spot18);
}

INSTANTIATE_TEST_SUITE_P(Level5, Level5CoinSlotReplay,
                         ::testing::Values(SlotCase{0, "1", true, false}, SlotCase{5, "6", true, false},
                                           SlotCase{16, "17", false, true}),
                         [](const auto& info) { return "coins" + std::to_string(info.param.coinsIn); });

TEST(Level5Coins, TheSixteenthCoinWritesZeroHidesTheSlotsSpotAndOffersTheCrank) {
  Level5Game g;
  g.take(4);
  g.takeCoinsOf({1, 2, 3, 4});
  EXPECT_TRUE(g.flag("gvarr1"));
  EXPECT_EQ(g.bar().slot(2).objectId, 3);
  g.go("zoom16");
  for (int n = 1; n <= 16; ++n) g.use(3, "box.boxx.hitstobj17");
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj3.txt2.text"), "0");
  EXPECT_FALSE(g.bar().holdsItsSlot(3));
  EXPECT_EQ(g.get("bgClip.box.boxx.hitstobj17.visible"), "false");
  EXPECT_TRUE(g.flag("ts16"));
  g.use(4, "box.boxx.box2.hitstobj18");
  EXPECT_TRUE(g.flag("use18"));
  EXPECT_EQ(g.frameOf("box"), "2");
  EXPECT_FALSE(g.bar().holdsItsSlot(4));
}

}  // namespace
