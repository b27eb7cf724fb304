// The virtual clock: one-shot delays, repeating calls and their order against display frames.
#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

// Checks when, and in what order, a hand-advanced clock runs delayed calls, repeating calls and
// display frames. The tests schedule callbacks that write to a shared log or bump a count, move
// the clock by milliseconds or by display frames, then compare the result with times worked out by
// hand. Time stands still between those moves, so each expected entry is exact.
class Timers : public ::testing::Test {
 protected:
  World w;
  // Bound to the runtime inside w, so w has to be declared first.
  Runtime& rt = w.rt;
  std::vector<std::string> log;
  // Logs "what@time" when called.
  std::function<void()> note(const std::string& what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(rt.now())); };
  }
};

TEST_F(Timers, EqualDueTimesRunInSchedulingOrderAndBeforeTheDisplayFrame) {
  rt.after(1000, note("a"));
  rt.after(1000, note("b"));
  rt.after(1000, [&] { log.push_back("frames " + std::to_string(rt.frameCount())); });
  rt.after(999, note("c"));
  // Its second call is queued only at 500, after a and b were, so at 1000 it runs behind them.
  rt.every(500, note("tick"));
  // Queued at 700 for 700 + 300 = 1000, which makes it the last of the calls due then.
  rt.after(700, [&] { rt.after(300, note("d")); });
  rt.advance(1000);
  // Display frame 30 falls on 1000 ms too, and comes after every timer due then.
  EXPECT_EQ(log,
            (std::vector<std::string>{"tick@500", "c@999", "a@1000", "b@1000", "frames 29", "tick@1000", "d@1000"}));
  EXPECT_EQ(rt.frameCount(), 30);
}

TEST_F(Timers, ChainsScheduledInCallbacksRunInTheSameAdvance) {
  rt.after(100, [&] {
    note("first")();
    rt.after(100, [&] {
      note("second")();
      rt.after(0, note("third"));
      // Due at 201, one past the end of the advance, so it waits for the next one.
      rt.after(1, note("late"));
    });
  });
  rt.advance(200);
  EXPECT_EQ(log, (std::vector<std::string>{"first@100", "second@200", "third@200"}));
  rt.advance(1);
  EXPECT_EQ(log.back(), "late@201");
}

TEST_F(Timers, AZeroDelayRunsAfterTheCurrentCallbackNeverAtOnce) {
  rt.after(0, note("outside"));
  // A negative delay counts as due now and keeps its place behind the earlier call.
  rt.after(-5, note("negative"));
  EXPECT_TRUE(log.empty());
  rt.after(10, [&] {
    rt.after(0, note("zero"));
    log.push_back("callback ends");
  });
  rt.advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"outside@0", "negative@0"}));
  rt.advance(10);
  EXPECT_EQ(log, (std::vector<std::string>{"outside@0", "negative@0", "callback ends", "zero@10"}));
}

// However the time is handed out, a repeating call keeps to start + k * interval.
TEST_F(Timers, RepeatingCallsCatchUpWithoutDrift) {
  const std::vector<std::vector<std::int64_t>> ways = {{60000}, {1, 999, 59000}, {333, 333, 334, 58000, 1000}};
  for (const auto& steps : ways) {
    World fresh;
    std::vector<std::int64_t> times;
    // Starting at 250 shows that the interval counts from the scheduling time: calls fall on 1250,
    // 2250 and so on to 60250.
    fresh.rt.advance(250);
    fresh.rt.every(1000, [&] { times.push_back(fresh.rt.now()); });
    for (auto ms : steps) fresh.rt.advance(ms);
    ASSERT_EQ(times.size(), 60u);
    for (std::size_t k = 0; k < times.size(); ++k) EXPECT_EQ(times[k], 250 + 1000 * std::int64_t(k + 1));
  }
  std::int64_t calls = 0;
  rt.every(1000, [&] { ++calls; });
  rt.advance(60000);
  EXPECT_EQ(calls, 60);
}

TEST_F(Timers, CancellingDeadIdsDoesNothingAndIdsAreNeverReused) {
  int a = 0, b = 0;
  int first = rt.every(100, [&] { ++a; });
  EXPECT_EQ(first, 1);
  // Captures by reference because the id is assigned only once every() returns, well before the
  // first call at 100.
  int second = rt.every(100, [&] {
    ++b;
    if (b == 2) rt.cancel(second);  // from its own call
  });
  rt.advance(250);
  rt.cancel(first);
  EXPECT_FALSE(rt.repeating(first));
  EXPECT_FALSE(rt.repeating(second));
  int third = rt.every(100, [] {});
  EXPECT_EQ(third, 3);
  for (int dead : {0, -1, first, second, first, 99}) rt.cancel(dead);
  EXPECT_TRUE(rt.repeating(third));
  rt.advance(1000);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(rt.pendingTimers(), 1u);
}

TEST_F(Timers, ADisplayFrameStepsTimelinesThenFrameListenersThenTweens) {
  w.book.add("spinner", 2);
  place(w.book.add("room"), "spinner", "spinner", 1, 1).plays = true;
  auto root = w.showRoot("room");
  auto spinner = root->clip("spinner").shared();
  dynamic_cast<TestClip&>(*spinner).onFrame(2, [&] { log.push_back("timeline x=" + std::to_string(int(spinner->x))); });
  root->on(Ev::EnterFrame, [&](Event&) { log.push_back("listener x=" + std::to_string(int(spinner->x))); });
  // With no duration the tween still waits for the frame's tween step, so the timeline script and
  // the listener both read 0 before it writes 50.
  spinner->tween({{TweenProp::X, 50}}, 0, [&] { log.push_back("tween x=" + std::to_string(int(spinner->x))); });
  rt.advanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"timeline x=0", "listener x=0", "tween x=50"}));
}

TEST_F(Timers, DisplayFramesComeThirtyASecondWithoutDrift) {
  int frames = 0;
  w.book.add("room");
  w.showRoot("room")->on(Ev::EnterFrame, [&](Event&) { ++frames; });
  for (int i = 0; i < 3600; ++i) rt.advance(1000);
  // A fixed step of 33 ms would give about 109090 frames in this hour instead of 108000.
  EXPECT_EQ(frames, 3600 * Runtime::kFrameRate);
  rt.advanceFrames(1);
  EXPECT_EQ(rt.now(), 3600 * 1000 + 33);
}

}  // namespace
}  // namespace tr::test
