// Level 12's puzzles: the memory board dealt from a fixed source, the two dial locks with their
// gates, arming and delayed steps, and the played props' lengths in display frames.
#include <functional>

#include "tests/levels/level12_game.h"

namespace {

using level12test::Level12Game;

// A source whose every draw is 0: each deal takes the lowest number left.
class Lowest : public tr::RandomSource {
 public:
  double next() override { return 0; }
};

// The board of place28, dealt from the lowest source: tile k shows face (k - 1) % 6 + 2.
class Level12MemoryBoard : public ::testing::Test {
 protected:
  // The source must be swapped before place28 is entered, because entering it with six tiles
  // placed deals the faces. Setting mcc to 6 stands in for placing the six tiles, so zss1 leads
  // straight to frame 2, the board.
  void SetUp() override {
    g.rt().services().random = std::make_unique<Lowest>();
    g.count("mcc") = 6;
    g.press("hit4");
    g.click("zss1");
    ASSERT_EQ(g.frameOf("place28"), "2");
    g.log();
  }
  std::string tile(int k) { return "place28.shr1.s" + std::to_string(k); }
  void pressTile(int k) { g.press(tile(k)); }
  std::string frame(int k) { return g.frameOf(tile(k)); }
  // With the lowest source tile k and tile k + 6 hold the same face: tiles 1 and 7 both give 0 % 6
  // + 2 = 2. Both bounds must stay within 1 to 6, as k + 6 must not pass 12.
  void pairs(int from, int to) {
    for (int k = from; k <= to; ++k) {
      pressTile(k);
      pressTile(k + 6);
    }
  }
  Level12Game g;
};

// Frame 1 is a tile face down, while prob already holds its face: tile 8 has 7 % 6 + 2 = 3. countt
// is "false" as long as no tile waits for its partner.
TEST_F(Level12MemoryBoard, TheLowestSourceDealsTheFacesInOrderTwice) {
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(g.get("bgClip." + tile(k) + ".prob"), std::to_string((k - 1) % 6 + 2)) << k;
    EXPECT_EQ(frame(k), "1") << k;
  }
  EXPECT_EQ(g.get("bgClip.place28.shr1.countt"), "false");
}

// The second press on tile 1 must not count as the other half of a pair, or a tile would match
// itself. countt still being "true" shows that tile 1 is waiting, so tile 7 completes the pair.
TEST_F(Level12MemoryBoard, APairStaysUpAndATilePressedAgainChangesNothing) {
  pressTile(1);
  pressTile(1);
  EXPECT_EQ(g.get("bgClip.place28.shr1.countt"), "true");
  pressTile(7);
  EXPECT_EQ(frame(1), "2");
  EXPECT_EQ(frame(7), "2");
  // myvarK is the level's copy of the frame tile K shows: 2 for the pair just found, 1 for a tile
  // still face down.
  EXPECT_EQ(g.count("myvar1"), 2);
  EXPECT_EQ(g.count("myvar7"), 2);
  EXPECT_EQ(g.count("myvar2"), 1);
  // Well past the 100 ms after which a mismatch would turn the board down, so a reset started by
  // mistake would show here.
  g.wait(500);
  EXPECT_EQ(frame(1), "2");
}

// Tiles 1 and 7 are a found pair when 2 and 3 clash, and they go down with the rest: a mismatch
// costs the player every pair found so far.
TEST_F(Level12MemoryBoard, AMismatchTurnsTheWholeBoardDown100MsLaterAndArmsItAgainAtOnce) {
  pairs(1, 1);
  pressTile(2);
  pressTile(3);
  // The copy in the level is taken before the reset: the unequal pair shows as up.
  EXPECT_EQ(g.count("myvar2"), 3);
  // Tile 3 was dealt 2 % 6 + 2 = 4, so its copy is 4 although the tile is about to turn down.
  EXPECT_EQ(g.count("myvar3"), 4);
  g.wait(99);
  EXPECT_EQ(frame(2), "3");
  g.wait(1);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(frame(k), "1") << k;
  EXPECT_EQ(g.count("myvar1"), 2);  // not refreshed by the reset
  pressTile(1);
  EXPECT_EQ(frame(1), "2");  // armed again
}

// The clash of tiles 1 and 2 at 0 ms schedules the reset for 100 ms and arms the tiles at once.
// The pair 3 and 9, made at 50 ms, loses its handlers as found pairs do, and the reset then turns
// it down without giving them back.
TEST_F(Level12MemoryBoard, APairMadeWithinTheResetStaysDownWithoutHandlersUntilTheNextMismatch) {
  pressTile(1);
  pressTile(2);
  g.wait(50);
  pressTile(3);
  pressTile(9);
  EXPECT_EQ(frame(3), "4");
  g.wait(50);
  EXPECT_EQ(frame(3), "1");
  EXPECT_EQ(frame(9), "1");
  pressTile(3);
  EXPECT_EQ(frame(3), "1");  // no handler: the finger changes nothing
  EXPECT_EQ(g.get("bgClip.place28.shr1.countt"), "false");
  pressTile(4);
  pressTile(5);  // a mismatch arms the whole board again
  // The reset of this second mismatch has to run first; tile 3 pressed before it would be turned
  // down again and read as frame 1.
  g.wait(100);
  pressTile(3);
  EXPECT_EQ(frame(3), "4");
}

// Two effects at two moments: the advert is asked for within the sixth pair's press, before any
// time passes, while open1, the change of view and the cupboard wait for the 300 ms step.
TEST_F(Level12MemoryBoard, TheSixthPairAsksForTheAdvertAndOpensTheCupboard300MsLater) {
  pairs(1, 6);
  EXPECT_EQ(g.interstitials(), 1);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(g.count("myvar" + std::to_string(k)), (k - 1) % 6 + 2) << k;
  g.wait(299);
  EXPECT_FALSE(g.flag("open1"));
  g.wait(1);
  EXPECT_TRUE(g.flag("open1"));
  EXPECT_EQ(g.label(), "zoom6");
  EXPECT_EQ(g.frameOf("cupboard.cu"), "2");
  // The cupboard's puz tiles repeat the solved board, the same faces that the myvar copies held
  // above.
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(g.frameOf("cupboard.cu.puz.s" + std::to_string(k)), std::to_string((k - 1) % 6 + 2));
  EXPECT_FALSE(g.shown("zss1"));
}

// The waits add up to 400 ms, past the moment the solving step was due, so open1 still being false
// shows that leaving cancelled it. The advert already asked for is neither taken back nor
// repeated.
TEST_F(Level12MemoryBoard, BackWithin300MsOfTheSixthPairLeavesItUnsolvedAndANewBoardIsDealt) {
  pairs(1, 6);
  g.wait(200);
  g.back();
  EXPECT_EQ(g.interstitials(), 1);
  g.wait(200);
  EXPECT_FALSE(g.flag("open1"));
  EXPECT_EQ(g.label(), "zoom6");
  // The cupboard shows the board face down until it is solved.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(g.frameOf("cupboard.cu.puz.s" + std::to_string(k)), "1") << k;
  g.click("zss1");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(frame(k), "1") << k;
  EXPECT_EQ(g.get("bgClip.place28.shr1.countt"), "false");
}

// Three pairs are up and the clash of tiles 4 and 5 has its reset pending when the view is left.
// Neither the pairs nor the half-finished turn may carry over to the next board.
TEST_F(Level12MemoryBoard, LeftWithPairsFoundAndWithAResetPendingItComesBackFaceDown) {
  pairs(1, 3);
  pressTile(4);
  pressTile(5);
  g.back();
  g.wait(200);  // the reset of the board that was left does nothing anywhere
  g.click("zss1");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(frame(k), "1") << k;
  EXPECT_EQ(g.get("bgClip.place28.shr1.countt"), "false");
}

// The dial locks.
struct LockCase {
  const char* name;
  const char* lock;          // path from the level
  // N presses take a piece from frame 1 to frame N + 1, so 3 presses end on frame 4.
  std::vector<int> presses;  // per piece, from frame 1 to the target
  int cycle;                 // presses of a full turn of one piece
};

class DialLocks : public ::testing::TestWithParam<LockCase> {
 protected:
  // The lock shown, with its gate still closed.
  void reach(Level12Game& g, const LockCase& c) {
    // The two locks are reached differently: shr2 sits in item 3's panel, shr3 in a view of its
    // own behind hit9. Each branch also lets the 100 ms arming pass, since open() waits 500 ms and
    // the other branch waits 100; earlier presses would move nothing.
    if (std::string(c.lock).starts_with("panel3")) {
      g.give(3);
      g.open(3);
    } else {
      g.give(4);
      g.press("hit9");
      g.click("zss1");
      g.wait(100);
    }
  }
  // shr2 is gated by the flag use21, shr3 by item 4's clip standing on frame 2. Both are set
  // directly here, without playing the steps that lead to them.
  void openGate(Level12Game& g, const LockCase& c) {
    if (std::string(c.lock).starts_with("panel3"))
      g.flag("use21") = true;
    else
      g.level().itemClip(4)->gotoAndStop(2);
  }
};

// The lock is checked on a press, so opening the gate over a correct combination solves nothing by
// itself. For shr2 piece 1 is on target after 3 presses; 4 more leave it one short, and the fifth
// brings it round to the target and solves the lock.
TEST_P(DialLocks, TheTargetReachedBeforeTheGateOpensOnlyAfterAFullTurn) {
  const LockCase& c = GetParam();
  Level12Game g;
  reach(g, c);
  std::string lock = c.lock;
  for (std::size_t k = 0; k < c.presses.size(); ++k) g.turn(lock + ".s" + std::to_string(k + 1), c.presses[k]);
  EXPECT_EQ(g.interstitials(), 0);
  openGate(g, c);
  g.turn(lock + ".s1", c.cycle - 1);
  EXPECT_EQ(g.interstitials(), 0);
  g.turn(lock + ".s1", 1);
  EXPECT_EQ(g.interstitials(), 1);
  // Locked once solved: a press moves nothing.
  std::string before = g.frameOf(lock + ".s2");
  g.press(lock + ".s2");
  EXPECT_EQ(g.frameOf(lock + ".s2"), before);
}

INSTANTIATE_TEST_SUITE_P(Level12, DialLocks,
                         ::testing::Values(LockCase{"shr2", "panel3.objj.shr2", {3, 4, 2, 1}, 5},
                                           LockCase{"shr3", "shr3", {5, 7, 2, 9}, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 300 ms step belongs to the level and not to the open panel, so kl still plays after the
// close. Item 3 stays in the bar until thing4 has been taken from its panel, and only then is fr3
// set.
TEST(Level12Locks, Shr2PlaysKlEvenWhenThePanelIsClosedAndKlOffersItem4) {
  Level12Game g;
  g.give(3);
  g.flag("use21") = true;
  g.open(3);
  g.turn("panel3.objj.shr2.s1", 3);
  g.turn("panel3.objj.shr2.s2", 4);
  g.turn("panel3.objj.shr2.s3", 2);
  g.turn("panel3.objj.shr2.s4", 1);
  g.click("panel3.close");  // the step follows 300 ms after the solving press, the panel sliding out
  g.wait(299);
  EXPECT_EQ(g.frameOf("panel3.objj.kl"), "1");
  g.wait(1);
  EXPECT_EQ(g.frameOf("panel3.objj.kl"), "2");
  // kl moves one timeline frame a display frame: 2 + 25 = 27.
  g.run("frames 25");
  EXPECT_EQ(g.frameOf("panel3.objj.kl"), "27");
  EXPECT_TRUE(g.inBar(3));  // given back: its thing not taken yet
  g.open(3);
  g.press("panel3.objj.kl.thing4");
  g.close(3);
  EXPECT_FALSE(g.inBar(3));
  EXPECT_TRUE(g.flag("fr3"));
}

// The 10 ms already gone plus 89 make 99, one short of the arming; the last millisecond reaches
// 100. buttonMode serves as the visible sign that a piece takes presses.
TEST(Level12Locks, Shr2IsArmed100MsAfterTheLevelIsBuilt) {
  Level12Game g;  // the level was built 10 ms ago, with item 3's panel and its lock
  auto piece = g.level().node("panel3.objj.shr2.s1");
  g.wait(89);
  EXPECT_FALSE(piece->buttonMode);
  g.wait(1);
  EXPECT_TRUE(piece->buttonMode);
  // The level's fields read by their names, as the driver shows them.
  EXPECT_EQ(g.get("bgClip.mcc"), "0");
  EXPECT_EQ(g.get("bgClip.pyvar6"), "1");
  EXPECT_EQ(g.get("bgClip.myvar12"), "1");
  EXPECT_EQ(g.get("bgClip.pan3"), "false");
}

// The press at 99 ms is lost rather than kept for later: the piece is still on frame 1 until it is
// pressed again after the arming.
TEST(Level12Locks, Shr3IsArmed100MsAfterItsViewIsEntered) {
  Level12Game g;
  g.press("hit9");
  g.click("zss1");
  g.wait(99);
  g.press("shr3.s1");
  EXPECT_EQ(g.frameOf("shr3.s1"), "1");
  g.wait(1);
  g.press("shr3.s1");
  EXPECT_EQ(g.frameOf("shr3.s1"), "2");
}

TEST(Level12Locks, Shr3SolvedDropsItem4OnceAndLeavingWithinItsStepUndoesNothing) {
  Level12Game g;
  g.give(4);
  g.level().itemClip(4)->gotoAndStop(2);
  g.press("hit9");
  g.click("zss1");
  g.wait(100);
  auto solve = [&] {
    g.turn("shr3.s1", 5);
    g.turn("shr3.s2", 7);
    g.turn("shr3.s3", 2);
    g.turn("shr3.s4", 9);
  };
  solve();
  g.wait(299);
  // One millisecond before the step is due. The next 10 ms carry the clock past it, so the flag
  // and the bar show that the step died with the view.
  g.back();
  g.wait(10);
  EXPECT_FALSE(g.flag("open2"));
  EXPECT_TRUE(g.inBar(4));
  g.click("zss1");
  EXPECT_EQ(g.frameOf("shr3.s1"), "1");  // built again, unsolved
  // The rebuilt lock has its own 100 ms arming, so solving it without this wait would move no
  // piece.
  g.wait(100);
  solve();
  g.wait(300);
  EXPECT_TRUE(g.flag("open2"));
  EXPECT_FALSE(g.inBar(4));
  EXPECT_TRUE(g.flag("fr6"));
  EXPECT_EQ(g.label(), "zoom12");
  EXPECT_FALSE(g.shown("zss1"));
  g.back();
  // open2 and the taking of thing5 are shared by both copies of the cabinet: frame 2 is open with
  // thing5 inside, frame 3 is open with it taken. Taking it in place20 must therefore show in
  // place19.
  g.press("hit5");  // the other copy of the cabinet
  EXPECT_EQ(g.frameOf("place20.cu"), "2");
  g.press("place20.cu.thing5");
  g.back();
  g.press("hit3");
  EXPECT_EQ(g.frameOf("place19.cu"), "3");
}

// A played prop from its start to its resting frame, one timeline frame a display frame.
struct PlayCase {
  const char* name;
  std::function<void(Level12Game&)> start;  // ends at the press that plays it
  const char* prop;
  // The start frame is rest minus frames: jo begins on 32 - 30 = 2, place27 on 12 - 8 = 4.
  int rest;
  int frames;
};

class PlayedProps : public ::testing::TestWithParam<PlayCase> {};

// One frame short of the length the prop must not be at rest, and one frame more must bring it
// there, which pins the length exactly. The five extra frames show that it stops and does not run
// on or loop.
TEST_P(PlayedProps, ReachTheirRestingFrameAfterTheirLength) {
  const PlayCase& c = GetParam();
  Level12Game g;
  c.start(g);
  g.run("frames " + std::to_string(c.frames - 1));
  EXPECT_NE(g.frameOf(c.prop), std::to_string(c.rest));
  g.run("frames 1");
  EXPECT_EQ(g.frameOf(c.prop), std::to_string(c.rest));
  g.run("frames 5");
  EXPECT_EQ(g.frameOf(c.prop), std::to_string(c.rest));
}

INSTANTIATE_TEST_SUITE_P(Level12, PlayedProps,
                         ::testing::Values(PlayCase{"jo",
                                                    [](Level12Game& g) {
                                                      // use18 stands in for item 13 having been used, so
                                                      // place18 opens ready for its clicks.
                                                      g.flag("use18") = true;
                                                      g.press("hit2");
                                                      for (int i = 0; i < 5; ++i) g.click("place18.zs1");
                                                    },
                                                    "place18.jo", 32, 30},
                                           PlayCase{"cup1",
                                                    [](Level12Game& g) {
                                                      g.give(12);
                                                      g.press("hit3");
                                                      g.use(12, "place19.hitstobj19");
                                                    },
                                                    "place19.cup1", 7, 5},
                                           PlayCase{"cup2",
                                                    [](Level12Game& g) {
                                                      g.give(14);
                                                      g.press("hit5");
                                                      g.use(14, "place20.hitstobj20");
                                                    },
                                                    "place20.cup2", 10, 8},
                                           PlayCase{"radio",
                                                    [](Level12Game& g) {
                                                      g.give(2);
                                                      g.give(6);
                                                      g.open(2);
                                                      g.use(6, "panel2.hitstobj1");
                                                    },
                                                    "panel2.objj", 12, 10},
                                           PlayCase{"place21",
                                                    [](Level12Game& g) {
                                                      g.give(7);
                                                      g.press("hit7");
                                                      g.use(7, "place21.hitstobj21");
                                                    },
                                                    "place21", 56, 54},
                                           PlayCase{"place27",
                                                    [](Level12Game& g) {
                                                      // With the flags of all four sockets set, hit15
                                                      // shows place27; its two clicks on zs1 must come
                                                      // before item 6 is used there.
                                                      for (int k = 23; k <= 26; ++k)
                                                        g.flag("use" + std::to_string(k)) = true;
                                                      g.give(6);
                                                      g.press("hit15");
                                                      g.click("place27.zs1");
                                                      g.click("place27.zs1");
                                                      g.use(6, "place27.hitstobj27");
                                                    },
                                                    "place27", 12, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click count lives only as long as the view, so the two clicks made before leaving are lost.
// What survives is in the flags: use18 brings place18 back on frame 2, and open4 brings jo back at
// rest.
TEST(Level12Props, JoCoversTheRoomWhileItPlaysAndPlace18ComesBackWhereItsFlagsSay) {
  Level12Game g;
  g.flag("use18") = true;
  g.press("hit2");
  g.click("place18.zs1");
  g.click("place18.zs1");
  g.back();
  g.press("hit2");
  EXPECT_EQ(g.frameOf("place18"), "2");  // five clicks needed again
  for (int i = 0; i < 5; ++i) g.click("place18.zs1");
  EXPECT_TRUE(g.flag("open4"));
  EXPECT_TRUE(g.shown("panel_stop_mc"));
  // The cover is gone after 29 frames although jo needs 30, so the player can leave one frame
  // before it rests. Since open4 was set on the fifth click, the next entry still shows frame 32
  // with thing12 ready to take.
  g.run("frames 29");
  EXPECT_FALSE(g.shown("panel_stop_mc"));
  g.back();
  g.press("hit2");
  EXPECT_EQ(g.frameOf("place18.jo"), "32");
  g.press("place18.jo.thing12");
  EXPECT_TRUE(g.inBar(12));
}

}  // namespace
