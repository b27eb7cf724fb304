// The shared room core on a small fixture room: the dial lock's rows (next-frame rule, displays
// stepped by buttons, a gate on an item's icon), the success step's chain, what props do to
// their room, and a prop acting outside any room.
#include <gtest/gtest.h>

#include <stdexcept>

#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/puzzles/DialLock.h"
#include "levels/room/PropActions.h"
#include "levels/room/PuzzleHooks.h"
#include "tests/support/FixtureRoom.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using testsupport::FixtureRoom;
using testsupport::press;

constexpr int kSuccessMs = 300;

puzzles::DialLockRows rows(std::string pieces, int states, std::vector<int> targets) {
  puzzles::DialLockRows r;
  r.pieces = std::move(pieces);
  r.states = states;
  r.targets = std::move(targets);
  r.armDelayMs = -1;
  r.successDelayMs = kSuccessMs;
  r.success = room::successStep({.solved = "open1", .freefun = 3, .view = "zoom2"});
  return r;
}

// The last of three states wraps to the second.
const puzzles::DialLockRegistration wrapping("fixture_wrapLock", [] {
  auto r = rows("g", 3, {1});
  r.next = puzzles::wrapTo(2);
  return r;
}());
// Buttons b1, b2 step the displays d1, d2.
const puzzles::DialLockRegistration displayed("fixture_displayLock", [] {
  auto r = rows("b", 3, {2, 3});
  r.displays = {"d1", "d2"};
  return r;
}());
// Opens only while item 1's icon shows frame 2.
const puzzles::DialLockRegistration iconGated("fixture_iconLock", [] {
  auto r = rows("g", 3, {2});
  r.gate = room::iconShows(1, 2);
  return r;
}());
const props::PropRegistration actingProp(
    "fixture_prop", props::PropClass{}.add(2, props::all({room::showCover(), room::offer("thing1"),
                                                          room::hotspot("hitstobj2"), room::icon(1, 3),
                                                          room::setFlag("open2"), room::jump("zoom2")})));

struct Fixture : tr::test::World {
  // The room holds item 1's icon and `child`, an instance of `symbol`.
  FixtureRoom& showRoom(const std::string& symbol) {
    book.add("wheel", 3);
    book.add("box", 1);
    book.add("icon", 3);
    auto& r = book.add("room");
    r.className = FixtureRoom::kClass;
    tr::test::place(r, "item1", "icon", 1, 1);
    tr::test::place(r, "child", symbol, 1, 1);
    room_ = std::dynamic_pointer_cast<FixtureRoom>(showRoot("room"));
    return *room_;
  }
  tr::Clip& child() { return *room_->clip("child"); }
  int frameOf(const std::string& path) { return room_->clip(path)->currentFrame(); }
  std::shared_ptr<FixtureRoom> room_;
};

TEST(RoomCoreDialLock, TheNextFrameRuleWrapsTheLastStateToTheSecond) {
  Fixture f;
  auto& lock = f.book.add("wrapLock");
  lock.className = "fixture_wrapLock";
  tr::test::place(lock, "g1", "wheel", 1, 1);
  f.showRoom("wrapLock");
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    press(*f.child().node("g1"));
    seen.push_back(f.frameOf("child.g1"));
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 2, 3}));
}

TEST(RoomCoreDialLock, ButtonsStepTheirDisplaysAndTheDisplaysOpenIt) {
  Fixture f;
  auto& lock = f.book.add("displayLock");
  lock.className = "fixture_displayLock";
  for (const char* b : {"b1", "b2"}) tr::test::place(lock, b, "wheel", 1, 1);
  for (const char* d : {"d1", "d2"}) tr::test::place(lock, d, "wheel", 1, 1);
  FixtureRoom& room = f.showRoom("displayLock");
  press(*f.child().node("b1"));
  EXPECT_EQ(f.frameOf("child.d1"), 2);
  EXPECT_EQ(f.frameOf("child.b1"), 1);
  press(*f.child().node("b2"));
  press(*f.child().node("b2"));
  EXPECT_EQ(f.frameOf("child.d2"), 3);
  f.rt.advance(kSuccessMs);
  EXPECT_TRUE(room.flag("open1"));
}

TEST(RoomCoreDialLock, AGateOnAnIconAndTheSuccessChainWriteDropAndGo) {
  Fixture f;
  auto& lock = f.book.add("iconLock");
  lock.className = "fixture_iconLock";
  tr::test::place(lock, "g1", "wheel", 1, 1);
  FixtureRoom& room = f.showRoom("iconLock");
  press(*f.child().node("g1"));  // on its target, but the icon shows frame 1
  f.rt.advance(kSuccessMs);
  EXPECT_FALSE(room.flag("open1"));
  room.clip("item1")->gotoAndStop(2);
  for (int i = 0; i < 3; ++i) press(*f.child().node("g1"));  // round to the target again
  f.rt.advance(kSuccessMs);
  EXPECT_TRUE(room.flag("open1"));
  EXPECT_EQ(room.asked, (std::vector<std::string>{"interstitial", "freefun 3", "goView zoom2"}));
}

TEST(RoomCoreProps, APropActsOnItsRoomThroughTheRoom) {
  Fixture f;
  auto& prop = f.book.add("prop", 2);
  prop.className = "fixture_prop";
  tr::test::place(prop, "thing1", "box", 2, 2);
  tr::test::place(prop, "hitstobj2", "box", 2, 2);
  FixtureRoom& room = f.showRoom("prop");
  room.flag("th1") = true;
  f.child().gotoAndStop(2);
  EXPECT_EQ(room.asked,
            (std::vector<std::string>{"cover on", "offer thing1", "hotspot hitstobj2", "goView zoom2"}));
  EXPECT_FALSE(f.child().node("thing1")->visible);  // taken already
  EXPECT_EQ(f.frameOf("item1"), 3);
  EXPECT_TRUE(room.flag("open2"));
}

TEST(RoomCoreProps, APropOutsideAnyRoomIsAFault) {
  Fixture f;
  auto& prop = f.book.add("prop", 2);
  prop.className = "fixture_prop";
  auto lonely = f.showRoot("prop");
  EXPECT_THROW(lonely->gotoAndStop(2), std::logic_error);
}

}  // namespace
