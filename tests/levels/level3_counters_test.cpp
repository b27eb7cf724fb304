// Counter items and the reusable item, on level 3: sixteen coins make item 2 and four oranges make
// item 9, each placed one a use once all are taken; item 1 opens the four pillows and leaves with
// the last of them.
#include "runtime/Checks.h"
#include "tests/levels/room_game.h"

namespace {

using roomtest::RoomGame;

struct Game3 : RoomGame {
  Game3() : RoomGame(1, 3) {}
};

struct Piece {
  std::string view;
  std::string press;
};

struct CounterCase {
  const char* name;
  int item;
  std::string count, text, complete;
  std::vector<std::string> flagsToReach;  // what opens the props that hold the pieces
  std::vector<Piece> pieces;              // in the order taken
  std::string useView, hotspot, target, placed;
};

std::vector<Piece> coins() {
  std::vector<Piece> p;
  for (int n : {3, 1, 4, 2})  // pillows in any order
    for (int k = 4 * n - 3; k <= 4 * n; ++k)
      p.push_back({"zoom" + std::to_string(n), "bgClip.pillow" + std::to_string(n) + ".coins" + std::to_string(k)});
  return p;
}

const CounterCase kCounters[] = {
    {"coins",
     2,
     "gcout",
     "bgClip.storagedevice.stobj2.txt1.text",
     "gvarr",
     {"use1", "use2", "use3", "use4"},
     coins(),
     "zoom6",
     "bgClip.coinbox.coin.hitstobj5",
     "bgClip.coinbox.coin",
     "dr"},
    {"oranges",
     9,
     "gcount",
     "bgClip.storagedevice.stobj9.txt2.text",
     "gvarr1",
     {"ts1", "open10"},
     {{"zoom17", "bgClip.brownbox.thing11"},
      {"zoom19", "bgClip.thing13"},
      {"zoom14", "bgClip.colorpuz.thing9"},
      {"zoom20", "bgClip.thing14"}},
     "zoom21",
     "bgClip.orangepuz.hitstobj10",
     "bgClip.orangepuz",
     "ph"},
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class Counters : public ::testing::TestWithParam<CounterCase> {};

void takePiece(Game3& g, const Piece& p) {
  g.go(p.view);
  g.run("press " + p.press);
}

// The first piece puts the item into the first free slot showing 1; every further piece only
// raises the number; the last sets the complete flag. A piece taken stays hidden on re-entry.
TEST_P(Counters, ThePiecesMakeOneItemThatShowsTheirCount) {
  const CounterCase& c = GetParam();
  Game3 g;
  for (const auto& f : c.flagsToReach) g.flag(f) = true;
  g.take(17);
  const int size = static_cast<int>(c.pieces.size());
  for (int k = 1; k <= size; ++k) {
    takePiece(g, c.pieces[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(g.get(c.text), std::to_string(k));
    EXPECT_EQ(g.level().count(c.count), k);
    EXPECT_EQ(g.bar().item(c.item).refid, 2) << "piece " << k;
    EXPECT_EQ(g.bar().occupied(3), false) << "piece " << k;
    EXPECT_EQ(g.flag(c.complete), k == size) << "piece " << k;
  }
  // Leaving and entering again: the pieces already taken stay hidden and count no more.
  const Piece& first = c.pieces.front();
  g.go("bg1");
  g.go(first.view);
  EXPECT_EQ(g.get(first.press + ".visible"), "false");
  EXPECT_EQ(g.level().count(c.count), size);
}

// Before every piece is taken a use places nothing; afterwards each use places one, the target
// moving one frame on, and the use that brings the count to 0 removes the item, closing the gap.
TEST_P(Counters, EachUsePlacesOnePieceAndTheLastRemovesTheItem) {
  const CounterCase& c = GetParam();
  Game3 g;
  for (const auto& f : c.flagsToReach) g.flag(f) = true;
  for (const auto& p : c.pieces) {
    if (&p == &c.pieces.back()) {
      g.go(c.useView);
      g.wait(20);
      g.run("press " + c.hotspot);  // nothing selected: nothing happens
      g.runAll({"press bgClip.storagedevice.stobj" + std::to_string(c.item), "press " + c.hotspot});
      EXPECT_EQ(g.get(c.target + ".frame"), "1");
      EXPECT_EQ(g.level().count(c.count), static_cast<int>(c.pieces.size()) - 1);
      EXPECT_EQ(g.get("bgClip.storagedevice.stobj" + std::to_string(c.item) + ".glow"), "none");
    }
    takePiece(g, p);
  }
  g.take(17);  // behind the counter item in the bar
  g.go(c.useView);
  const int size = static_cast<int>(c.pieces.size());
  for (int k = 1; k <= size; ++k) {
    g.runAll({"press bgClip.storagedevice.stobj" + std::to_string(c.item), "press " + c.hotspot});
    EXPECT_EQ(g.get(c.text), std::to_string(size - k));
    EXPECT_EQ(g.get(c.target + ".frame"), std::to_string(k + 1));
    EXPECT_TRUE(g.flag(c.placed + std::to_string(k)));
    EXPECT_EQ(g.get("bgClip.storagedevice.stobj" + std::to_string(c.item) + ".visible"), k < size ? "true" : "false");
  }
  EXPECT_EQ(g.bar().item(17).refid, 1);
  EXPECT_FALSE(g.bar().occupied(2));
  EXPECT_TRUE(g.flag(c.complete));
  // The placed flags put the target back on its last frame on the next entry.
  g.go("bg1");
  g.go(c.useView);
  EXPECT_EQ(g.get(c.target + ".frame"), std::to_string(size + 1));
}

INSTANTIATE_TEST_SUITE_P(Level3, Counters, ::testing::ValuesIn(kCounters),
                         [](const auto& info) { return std::string(info.param.name); });

struct PillowOrder {
  const char* name;
  std::vector<int> pillows;  // item 1 used on these, in order
  int leavesAt;              // the use (1-based) that removes item 1
};

void PrintTo(const PillowOrder& c, std::ostream* os) { *os << c.name; }

class ReusableItem : public ::testing::TestWithParam<PillowOrder> {};

// Item 1 stays in the bar after every use but the one that completes the four pillows.
TEST_P(ReusableItem, LeavesAtTheFirstUseOnTheLastPillowOpened) {
  const PillowOrder& o = GetParam();
  Game3 g;
  g.take(1);
  for (std::size_t u = 0; u < o.pillows.size(); ++u) {
    std::string n = std::to_string(o.pillows[u]);
    g.go("zoom" + n);
    g.wait(20);
    g.runAll({"press bgClip.storagedevice.stobj1", "press bgClip.pillow" + n + ".hitstobj" + n});
    EXPECT_TRUE(g.flag("use" + n));
    EXPECT_EQ(g.get("bgClip.pillow" + n + ".frame"), "2");
    EXPECT_EQ(g.get("bgClip.stop_mc.visible"), "true");
    g.wait(800);
    EXPECT_EQ(g.get("bgClip.pillow" + n + ".frame"), "4");
    EXPECT_EQ(g.get("bgClip.stop_mc.visible"), "false");
    bool gone = static_cast<int>(u) + 1 >= o.leavesAt;
    EXPECT_EQ(g.bar().occupied(1), !gone) << "after use " << u + 1;
    EXPECT_EQ(g.get("bgClip.storagedevice.stobj1.visible"), gone ? "false" : "true");
    EXPECT_EQ(g.get("bgClip.storagedevice.stobj1.glow"), "none");
  }
}

INSTANTIATE_TEST_SUITE_P(Level3, ReusableItem,
                         ::testing::Values(PillowOrder{"inOrder", {1, 2, 3, 4}, 4},
                                           PillowOrder{"oneTwice", {1, 1, 3, 2, 4}, 5},
                                           PillowOrder{"backwards", {4, 3, 2, 1}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// An opened pillow takes item 1 again: it replays its opening, and the coins already taken stay
// hidden while the others are offered again.
TEST(Pillows, OpenedAgainOffersOnlyTheCoinsLeft) {
  Game3 g;
  g.take(1);
  g.go("zoom1");
  g.wait(20);
  g.runAll({"press bgClip.storagedevice.stobj1", "press bgClip.pillow1.hitstobj1"});
  g.wait(800);
  g.run("press bgClip.pillow1.coins2");
  g.runAll({"press bgClip.storagedevice.stobj1", "press bgClip.pillow1.hitstobj1"});
  EXPECT_EQ(g.get("bgClip.stop_mc.visible"), "true");
  g.wait(800);
  EXPECT_EQ(g.get("bgClip.pillow1.coins2.visible"), "false");
  g.run("press bgClip.pillow1.coins3");
  EXPECT_EQ(g.level().count("gcout"), 2);
  // The room view shows the opened pillow with the same coins left.
  g.go("bg1");
  EXPECT_EQ(g.get("bgClip.pillow1.frame"), "4");
  EXPECT_EQ(g.get("bgClip.pillow1.coins3.visible"), "false");
  EXPECT_EQ(g.get("bgClip.pillow1.coins1.visible"), "true");
}

// The oranges lying loose in the room are pieces of item 9: their own item numbers (13, 14)
// never enter the bar, so their item clips stay where they lie, and random play's rules hold
// after an orange is taken.
struct LooseOrange {
  const char* name;
  std::string hit, thing;
  int number;
};

void PrintTo(const LooseOrange& o, std::ostream* os) { *os << o.name; }

class LooseOranges : public ::testing::TestWithParam<LooseOrange> {};

TEST_P(LooseOranges, TakingOneKeepsTheRulesOfRandomPlay) {
  const LooseOrange& o = GetParam();
  Game3 g;
  g.run("press bgClip." + o.hit);
  g.run("press bgClip." + o.thing);
  EXPECT_TRUE(g.flag("th" + std::to_string(o.number)));
  EXPECT_EQ(g.level().count("gcount"), 1);
  EXPECT_EQ(g.bar().slot(1).objectId, 9);
  const std::string item = "bgClip.storagedevice.stobj" + std::to_string(o.number);
  EXPECT_EQ(g.get(item + ".refid"), "0");  // never placed
  EXPECT_EQ(g.get(item + ".visible"), "true");
  EXPECT_EQ(tr::GameChecks::global().firstBroken(g.rt()), std::nullopt);
  ASSERT_TRUE(g.run("monkey 200"));
}

INSTANTIATE_TEST_SUITE_P(Level3, LooseOranges,
                         ::testing::Values(LooseOrange{"onTheShelf", "hit12", "thing13", 13},
                                           LooseOrange{"byTheWindow", "hit13", "thing14", 14}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
