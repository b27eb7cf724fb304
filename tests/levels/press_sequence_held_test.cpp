// The press sequence's held form on a small fixture room: six buttons in the order of their
// numbers, armed a while after the build, lit with a glow, the gate read with the completion, the
// counter held at the end without it, and the buttons disarmed once solved.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/puzzles/PressSequence.h"
#include "levels/room/PuzzleHooks.h"
#include "tests/support/FixtureRoom.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using testsupport::FixtureRoom;

constexpr int kButtons = 6;
constexpr int kArmMs = 300;
constexpr int kStepMs = 200;

// The lambda runs while the program's statics are built, before main, so the rows are registered
// by the time a test builds its room. Fixture's className has to repeat this name for its symbol
// to become this sequence.
const puzzles::PressSequenceRegistration held("fixture_heldSequence", [] {
  puzzles::PressSequenceRows r;
  r.buttons = "s";
  r.count = kButtons;
  r.order = {1, 2, 3, 4, 5, 6};
  // The gate and the outcome use separate flags, so a test can open the gate with open3 and then
  // watch open4 for the delayed step.
  r.complete = room::flagSet("open3");
  r.armDelayMs = kArmMs;
  r.stepDelayMs = kStepMs;
  r.step = room::writeFlag("open4");
  r.reach = puzzles::StepReach::OnlyWhileShown;
  r.holdAtEnd = true;
  r.disarmOnSuccess = true;
  r.litGlow = tr::Glow{.color = {0xCB, 0, 0, 255}, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 8, .quality = 7};
  return r;
}());

struct Fixture : tr::test::World {
  Fixture() {
    book.add("button", 2);
    auto& s = book.add("sequence");
    s.className = "fixture_heldSequence";
    for (int k = 1; k <= kButtons; ++k) tr::test::place(s, "s" + std::to_string(k), "button", 1, 1);
    auto& r = book.add("room");
    r.className = FixtureRoom::kClass;
    tr::test::place(r, "seq", "sequence", 1, 1);
    room_ = std::dynamic_pointer_cast<FixtureRoom>(showRoot("room"));
  }
  // Looked up by name in the room on every call, so it can't be used once the sequence has been
  // removed.
  puzzles::PressSequence& seq() { return dynamic_cast<puzzles::PressSequence&>(*room_->clip("seq")); }
  void press(int k) { testsupport::press(*seq().node("s" + std::to_string(k))); }
  void pressAll() {
    for (int k = 1; k <= kButtons; ++k) press(k);
  }
  // Lit buttons: frame 2 with the glow.
  std::vector<int> lit() {
    std::vector<int> l;
    for (int k = 1; k <= kButtons; ++k) {
      auto b = seq().clip("s" + std::to_string(k));
      // Frame and glow must agree on each button, so resetting one without the other fails here
      // even where a test compares only the numbers.
      EXPECT_EQ(b->currentFrame() == 2, b->glow().has_value()) << "button " << k;
      if (b->currentFrame() == 2) l.push_back(k);
    }
    return l;
  }
  int interstitials() { return static_cast<int>(std::count(room_->asked.begin(), room_->asked.end(), "interstitial")); }
  std::shared_ptr<FixtureRoom> room_;
};

TEST(HeldPressSequence, PressesBeforeArmingDoNothing) {
  Fixture f;
  // At 299 ms the press is ignored; one more millisecond reaches the arm delay of 300 and the same
  // press counts.
  f.rt.advance(kArmMs - 1);
  f.press(1);
  EXPECT_EQ(f.seq().count, 0);
  f.rt.advance(1);
  f.press(1);
  EXPECT_EQ(f.lit(), (std::vector<int>{1}));
}

TEST(HeldPressSequence, AButtonOutOfTurnUnlightsEveryButtonAndCountsNothing) {
  Fixture f;
  f.rt.advance(kArmMs);
  for (int k : {1, 2, 3}) f.press(k);
  EXPECT_EQ(f.lit(), (std::vector<int>{1, 2, 3}));
  f.press(1);  // lit already: out of turn
  EXPECT_EQ(f.lit(), std::vector<int>{});
  EXPECT_EQ(f.seq().count, 0);
}

TEST(HeldPressSequence, SixWithoutTheGateHoldTheCounterAndTheNextPressStartsAgain) {
  Fixture f;
  f.rt.advance(kArmMs);
  f.pressAll();
  EXPECT_EQ(f.seq().count, kButtons);
  EXPECT_EQ(f.lit().size(), static_cast<std::size_t>(kButtons));
  EXPECT_EQ(f.interstitials(), 0);
  // Opening the gate now is too late for the six presses already made, since it is read with the
  // sixth. The next press clears the held 6 to 0 and doesn't count as button 1 itself, so a full
  // run of six has to follow.
  f.room_->flag("open3") = true;
  f.press(1);  // even the first button: the counter is at the end
  EXPECT_EQ(f.seq().count, 0);
  EXPECT_EQ(f.lit(), std::vector<int>{});
  f.pressAll();
  EXPECT_EQ(f.interstitials(), 1);
}

TEST(HeldPressSequence, SolvedItDisarmsTheButtonsAndSetsItsFlagAfterTheStep) {
  Fixture f;
  f.room_->flag("open3") = true;
  f.rt.advance(kArmMs);
  f.pressAll();
  EXPECT_EQ(f.interstitials(), 1);
  for (int k = 1; k <= kButtons; ++k) {
    auto b = f.seq().node("s" + std::to_string(k));
    EXPECT_FALSE(b->hasListener(tr::Ev::Press));
    EXPECT_FALSE(b->buttonMode);
  }
  // Still armed, this press would clear the counter as it does in the unsolved case; it stays at 6
  // because the listeners are gone.
  f.press(1);
  EXPECT_EQ(f.seq().count, kButtons);
  f.rt.advance(kStepMs - 1);
  EXPECT_FALSE(f.room_->flag("open4"));
  f.rt.advance(1);
  EXPECT_TRUE(f.room_->flag("open4"));
}

TEST(HeldPressSequence, TakenAwayWithinTheStepItSetsNothing) {
  Fixture f;
  f.room_->flag("open3") = true;
  f.rt.advance(kArmMs);
  f.pressAll();
  // No time has passed since the sixth press, so the step is still pending when the sequence
  // leaves. room_ keeps the room and its flags alive for the last check.
  f.room_->removeChild(&f.seq());
  f.rt.advance(kStepMs);
  EXPECT_FALSE(f.room_->flag("open4"));
}

}  // namespace
