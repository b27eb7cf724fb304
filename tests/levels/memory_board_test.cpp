// The memory board on a small fixture room: the deal on a fixed and on seeded sources, pairs
// that stay up, the mismatch that turns the whole board down a moment later, presses inside that
// moment, the frames the room is told after every press, and the delayed success step.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "levels/puzzles/MemoryBoard.h"
#include "levels/room/PuzzleHooks.h"
#include "runtime/services/HeadlessRandom.h"
#include "tests/support/FixtureRoom.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using testsupport::FixtureRoom;

constexpr int kPairs = 6;
constexpr int kTiles = 2 * kPairs;
constexpr int kResetMs = 100;
constexpr int kSuccessMs = 300;

const puzzles::MemoryBoardRegistration board("fixture_memoryBoard", [] {
  puzzles::MemoryBoardRows r;
  r.pairs = kPairs;
  r.resetDelayMs = kResetMs;
  r.successDelayMs = kSuccessMs;
  r.record = room::writeCounts("myvar");
  r.success = room::steps({room::writeFlag("open1"), room::goTo("zoom6")});
  return r;
}());

// Always the first of what is left: faces 2 .. 7 in order, tiles 1 .. 12 in order, so tile k
// shows face (k - 1) % 6 + 2 and tiles k and k + 6 make a pair.
class FirstAlways : public tr::RandomSource {
 public:
  double next() override { return 0; }
};
int fixedFace(int k) { return (k - 1) % kPairs + 2; }

struct Fixture : tr::test::World {
  explicit Fixture(std::unique_ptr<tr::RandomSource> source = std::make_unique<FirstAlways>()) {
    rt.services().random = std::move(source);
    book.add("tile", 1 + kPairs);
    auto& b = book.add("board");
    b.className = "fixture_memoryBoard";
    for (int k = 1; k <= kTiles; ++k) tr::test::place(b, "s" + std::to_string(k), "tile", 1, 1);
    auto& r = book.add("room");
    r.className = FixtureRoom::kClass;
    tr::test::place(r, "board", "board", 1, 1);
    room_ = std::dynamic_pointer_cast<FixtureRoom>(showRoot("room"));
    for (int k = 1; k <= kTiles; ++k) room_->progress.declareCount("myvar" + std::to_string(k));
  }
  puzzles::MemoryBoard& memory() { return dynamic_cast<puzzles::MemoryBoard&>(*room_->clip("board")); }
  tr::Node& tile(int k) { return *memory().node("s" + std::to_string(k)); }
  void press(int k) { testsupport::press(tile(k)); }
  std::vector<int> frames() {
    std::vector<int> f;
    for (int k = 1; k <= kTiles; ++k) f.push_back(memory().clip("s" + std::to_string(k))->currentFrame());
    return f;
  }
  std::vector<int> myvars() {
    std::vector<int> v;
    for (int k = 1; k <= kTiles; ++k) v.push_back(room_->count("myvar" + std::to_string(k)));
    return v;
  }
  bool takesPress(int k) { return tile(k).hasListener(tr::Ev::Press); }
  int interstitials() { return static_cast<int>(std::count(room_->asked.begin(), room_->asked.end(), "interstitial")); }
  FixtureRoom& room() { return *room_; }
  std::shared_ptr<FixtureRoom> room_;
};

std::vector<int> faceDown() { return std::vector<int>(kTiles, 1); }

TEST(MemoryBoard, AFixedSourceDealsFacesAndTilesInOrderAllFaceDownAndArmed) {
  Fixture f;
  auto& b = f.memory();
  EXPECT_EQ(b.genarr, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(b.genarr1, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  for (int k = 1; k <= kTiles; ++k) {
    EXPECT_EQ(f.tile(k).fields().value("prob"), tr::FieldValue(fixedFace(k))) << "tile " << k;
    EXPECT_TRUE(f.takesPress(k));
    EXPECT_TRUE(f.tile(k).buttonMode);
  }
  EXPECT_EQ(f.frames(), faceDown());
  EXPECT_EQ(b.fields().value("countt"), tr::FieldValue(false));
}

TEST(MemoryBoard, EverySeededDealPutsEachFaceOnExactlyTwoTiles) {
  for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u}) {
    Fixture f(std::make_unique<tr::SeededRandom>(seed));
    std::map<int, int> seen;
    for (int k = 1; k <= kTiles; ++k) ++seen[f.memory().prob(k)];
    std::map<int, int> expected;
    for (int face = 2; face <= 7; ++face) expected[face] = 2;
    EXPECT_EQ(seen, expected) << "seed " << seed;
  }
}

TEST(MemoryBoard, APairStaysUpAndATileJustPressedTakesNoSecondPress) {
  Fixture f;
  f.press(1);
  EXPECT_FALSE(f.takesPress(1));
  EXPECT_TRUE(f.tile(1).buttonMode);  // the hand stays
  f.press(1);                         // changes nothing
  EXPECT_EQ(f.memory().countt, true);
  EXPECT_EQ(f.memory().st, 1);
  f.press(7);
  EXPECT_FALSE(f.memory().countt);
  auto up = faceDown();
  up[0] = up[6] = fixedFace(1);
  EXPECT_EQ(f.frames(), up);
  EXPECT_EQ(f.myvars(), up);
  f.rt.advance(kResetMs + kSuccessMs);
  EXPECT_EQ(f.frames(), up);
}

TEST(MemoryBoard, AMismatchTurnsEveryTileDownAMomentLaterAndArmsThemAll) {
  Fixture f;
  f.press(1);
  f.press(7);  // a pair
  f.press(2);
  f.press(3);  // faces 3 and 4
  auto seen = faceDown();
  seen[0] = seen[6] = 2;
  seen[1] = 3;
  seen[2] = 4;
  EXPECT_EQ(f.frames(), seen);
  EXPECT_EQ(f.myvars(), seen);  // taken before the reset
  for (int k = 1; k <= kTiles; ++k) EXPECT_TRUE(f.takesPress(k)) << "tile " << k;
  f.rt.advance(kResetMs - 1);
  EXPECT_EQ(f.frames(), seen);
  f.rt.advance(1);
  EXPECT_EQ(f.frames(), faceDown());  // the pair found earlier too
  EXPECT_EQ(f.myvars(), seen);        // not refreshed by the reset
  EXPECT_EQ(f.interstitials(), 0);
}

TEST(MemoryBoard, APressInsideTheResetIsPendingAndComesBackUpWithItsPartner) {
  Fixture f;
  f.press(1);
  f.press(2);  // mismatch
  f.rt.advance(50);
  f.press(3);  // pending, turned down by the reset
  f.rt.advance(50);
  EXPECT_EQ(f.frames(), faceDown());
  EXPECT_FALSE(f.takesPress(3));
  f.press(9);  // its partner
  auto up = faceDown();
  up[2] = up[8] = fixedFace(3);
  EXPECT_EQ(f.frames(), up);
}

TEST(MemoryBoard, TheSixthPairAsksForAnAdvertAndOpensThreeHundredMillisecondsLater) {
  Fixture f;
  for (int k = 1; k <= kPairs; ++k) {
    f.press(k);
    f.press(k + kPairs);
  }
  EXPECT_EQ(f.interstitials(), 1);
  auto faces = f.myvars();
  std::sort(faces.begin(), faces.end());
  EXPECT_EQ(faces, (std::vector<int>{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}));
  for (int k = 1; k <= kTiles; ++k) EXPECT_FALSE(f.takesPress(k));
  f.rt.advance(kSuccessMs - 1);
  EXPECT_FALSE(f.room().flag("open1"));
  f.rt.advance(1);
  EXPECT_TRUE(f.room().flag("open1"));
  EXPECT_EQ(f.room().asked.back(), "goView zoom6");
}

TEST(MemoryBoard, ABoardTakenAwayBeforeItsStepLeavesTheRoomUnopened) {
  Fixture f;
  for (int k = 1; k <= kPairs; ++k) {
    f.press(k);
    f.press(k + kPairs);
  }
  f.room().removeChild(&f.memory());
  f.rt.advance(kSuccessMs);
  EXPECT_FALSE(f.room().flag("open1"));
  EXPECT_EQ(f.room().asked, (std::vector<std::string>{"interstitial"}));
}

TEST(MemoryBoard, AMismatchLeavingAllTwelveUpStillOpensTheBoard) {
  Fixture f;
  for (int k = 1; k <= 4; ++k) {
    f.press(k);
    f.press(k + kPairs);
  }
  f.press(5);
  f.press(6);  // mismatch: tiles 11 and 12 still down, every tile armed again
  f.press(11);
  f.press(12);  // a second mismatch, inside the first's reset, with every tile up
  EXPECT_EQ(f.interstitials(), 1);
  f.rt.advance(kResetMs);
  EXPECT_EQ(f.frames(), faceDown());
  f.rt.advance(kSuccessMs - kResetMs);
  EXPECT_TRUE(f.room().flag("open1"));
}

}  // namespace
