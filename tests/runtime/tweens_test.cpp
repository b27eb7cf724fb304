// Tweens run on display frames: exact end values, completions, replacement, pulses.
#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

// Checks how tweens change a placed clip's properties as the clock advances. The fixture shows a
// room holding one prop; each test starts a tween or pulse on it, moves the clock to chosen times
// and reads the property and the completion callbacks. Times that are multiples of 100 ms fall
// exactly on display frames, so values can be compared there without allowing for a late frame.
class Tweens : public ::testing::Test {
 protected:
  Tweens() {
    w.book.add("prop", 1, 10, 10);
    place(w.book.add("room"), "prop", "prop", 1, 1);
    root = w.showRoot("room");
    prop = root->clip("prop").shared();
  }
  World w;
  Runtime& rt = w.rt;
  std::shared_ptr<Clip> root, prop;
};

struct EndCase {
  const char* name;
  TweenTo to;
  double (*read)(const Node&);
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Tweens already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TweenEnds : public Tweens, public ::testing::WithParamInterface<EndCase> {};

// 0.1 + 0.2 is no sum of eased steps: only an exact final write gives it.
TEST_P(TweenEnds, ReachTheExactTargetOnTheFrameAtTheEndThenComplete) {
  const EndCase& c = GetParam();
  int done = 0;
  double atDone = 0;
  prop->tween({c.to}, 1000, [&] {
    ++done;
    atDone = c.read(*prop);
  });
  // The last frame before this is the 29th, near 967 ms, so the value is still short of its
  // target.
  rt.advance(999);
  EXPECT_EQ(done, 0);
  EXPECT_NE(c.read(*prop), c.to.value);
  rt.advance(1);  // display frame 30
  EXPECT_EQ(done, 1);
  // Read inside the callback, so this holds only if the final value is written before the
  // completion runs.
  EXPECT_EQ(atDone, c.to.value);
  rt.advance(1000);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(c.read(*prop), c.to.value);
  EXPECT_FALSE(prop->tweening());
}

INSTANTIATE_TEST_SUITE_P(
    Props, TweenEnds,
    ::testing::Values(EndCase{"X", {TweenProp::X, 0.1 + 0.2}, [](const Node& n) { return n.x; }},
                      EndCase{"Y", {TweenProp::Y, -1500.7}, [](const Node& n) { return n.y; }},
                      EndCase{"ScaleX", {TweenProp::ScaleX, 0.1 + 0.2}, [](const Node& n) { return n.scaleX; }},
                      EndCase{"ScaleY", {TweenProp::ScaleY, 3.3}, [](const Node& n) { return n.scaleY; }},
                      EndCase{"Alpha", {TweenProp::Alpha, 0.1 + 0.2}, [](const Node& n) { return n.alpha(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tweens, ANewTweenOfAPropertyReplacesTheRunningOneWithoutItsCompletion) {
  std::vector<std::string> done;
  prop->tween({{TweenProp::X, 100}}, 1000, [&] { done.push_back("first"); });
  prop->tween({{TweenProp::Alpha, 0}}, 1000, [&] { done.push_back("fade"); });
  rt.advance(500);
  // Takes over X at 500 and so ends at 1500, while the fade on Alpha keeps its own end at 1000.
  prop->tween({{TweenProp::X, -40}}, 1000, [&] { done.push_back("second"); });
  rt.advance(600);
  // At 1100 the first X tween would have completed too, had it not been replaced.
  EXPECT_EQ(done, (std::vector<std::string>{"fade"}));
  EXPECT_GT(prop->x, -40);
  rt.advance(400);
  EXPECT_EQ(done, (std::vector<std::string>{"fade", "second"}));
  EXPECT_EQ(prop->x, -40);
  EXPECT_EQ(prop->alpha(), 0);
}

TEST_F(Tweens, ADirectWriteDoesNotStopATween) {
  prop->tween({{TweenProp::Y, 300}}, 1000);
  rt.advance(500);
  prop->y = -1000;
  EXPECT_TRUE(prop->tweening());
  rt.advance(500);
  EXPECT_EQ(prop->y, 300);
}

TEST_F(Tweens, ATweenOfAClipThatIsGoneIsDroppedQuietly) {
  int done = 0;
  prop->tween({{TweenProp::X, 100}}, 500, [&] { ++done; });
  root->removeChild(prop.get());
  // The fixture's pointer must go as well as the room's, or the clip would live on.
  prop.reset();
  rt.advance(1000);
  EXPECT_EQ(done, 0);
}

TEST_F(Tweens, APulseGoesThereAndBackThenRestsForEver) {
  // One cycle is 500 there, 500 back and 200 at rest, 1200 ms in all, so the low points come at
  // 500, 1700 and, ten cycles on, 12500.
  prop->pulse({{TweenProp::Alpha, 0.25}}, 500, 200);
  // Takes a time on the clock, not a step, so calls must go in rising order.
  auto alphaAt = [&](std::int64_t t) {
    rt.advance(t - rt.now());
    return prop->alpha();
  };
  EXPECT_LT(alphaAt(300), 1);
  EXPECT_NEAR(alphaAt(500), 0.25, 1e-9);
  EXPECT_NEAR(alphaAt(1000), 1, 1e-9);
  EXPECT_NEAR(alphaAt(1100), 1, 1e-9);  // resting
  EXPECT_NEAR(alphaAt(1700), 0.25, 1e-9);
  EXPECT_NEAR(alphaAt(10 * 1200 + 500), 0.25, 1e-9);
  EXPECT_TRUE(prop->tweening());
}

// An absent child's handle takes a pulse as it takes everything else: it goes nowhere.
TEST_F(Tweens, APulseOnAnEmptyHandleLeavesOtherTweensAlone) {
  int done = 0;
  prop->tween({{TweenProp::X, 100}}, 500, [&] { ++done; });
  root->clip("absent")->pulse({{TweenProp::Alpha, 0}}, 300, 0);
  rt.advance(500);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(prop->x, 100);
  // A pulse never ends, so one that had landed on the prop would still count as tweening here.
  EXPECT_FALSE(prop->tweening());
}

}  // namespace
}  // namespace tr::test
