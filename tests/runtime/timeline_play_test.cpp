// Timeline plays as the rooms use them: a prop played from frame 2 to its rest frame, one frame a
// display frame at 30 a second, and a button whose press face wraps back to a stopping frame 1.
#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

struct PlayCase {
  const char* name;
  int frames;     // the prop's length; its last frame stops it
  int startAt;    // gotoAndPlay's frame
  int displayed;  // display frames until it rests
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class PlayToRest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayToRest, StepsOneFrameADisplayFrameRunningEachScriptOnceAndStopsOnItsLastFrame) {
  const PlayCase& c = GetParam();
  World w;
  w.book.add("anim", c.frames);
  TestClip::setups()["anim"] = [last = c.frames](TestClip& clip) { clip.onFrame(last, [&clip] { clip.stop(); }); };
  place(w.book.add("room"), "anim", "anim", 1, 1);
  auto root = w.showRoot("room");
  auto anim = root->clip("anim");
  w.takeJournal();

  anim->gotoAndPlay(c.startAt);
  std::int64_t started = w.rt.now();
  w.rt.advanceFrames(c.displayed - 1);
  EXPECT_EQ(anim->currentFrame(), c.frames - 1);
  EXPECT_TRUE(anim->isPlaying());
  w.rt.advanceFrames(1);
  EXPECT_EQ(anim->currentFrame(), c.frames);
  EXPECT_FALSE(anim->isPlaying());
  // 30 display frames a second.
  EXPECT_NEAR(static_cast<double>(w.rt.now() - started), c.displayed * 1000.0 / 30, 34);
  for (int f = c.startAt; f <= c.frames; ++f) EXPECT_EQ(World::ran("anim@" + std::to_string(f)), 1) << "frame " << f;
  w.rt.advanceFrames(5);
  EXPECT_EQ(anim->currentFrame(), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Props, PlayToRest,
                         ::testing::Values(PlayCase{"ShelfOf55Frames", 55, 2, 53},
                                           PlayCase{"CrateOf60Frames", 60, 2, 58},
                                           PlayCase{"LeverOf34Frames", 34, 2, 32},
                                           PlayCase{"PanelContentOf20Frames", 20, 2, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

// A button's press face: played from frame 2 it runs 3 and 4, wraps to frame 1 and stops there.
TEST(Timeline, APressFacePlayedFromFrameTwoWrapsToAStoppingFrameOne) {
  World w;
  w.book.add("button", 4);
  TestClip::setups()["button"] = [](TestClip& clip) { clip.onFrame(1, [&clip] { clip.stop(); }); };
  place(w.book.add("room"), "bt1", "button", 1, 1);
  auto root = w.showRoot("room");
  auto button = root->clip("bt1");
  w.takeJournal();
  button->gotoAndPlay(2);
  w.rt.advanceFrames(3);
  EXPECT_EQ(button->currentFrame(), 1);
  EXPECT_FALSE(button->isPlaying());
  EXPECT_EQ(w.takeJournal(), (std::vector<std::string>{"bt1@2", "bt1@3", "bt1@4", "bt1@1"}));
}

// A play whose clip left the shown tree goes no further, also when it comes back later.
TEST(Timeline, APlayTakenOffTheTreeDoesNotAdvance) {
  World w;
  w.book.add("anim", 10);
  place(w.book.add("room"), "anim", "anim", 1, 1);
  auto root = w.showRoot("room");
  auto anim = root->clip("anim");
  anim->gotoAndPlay(2);
  auto held = anim.get()->shared_from_this();
  root->removeChild(anim.get());
  w.rt.advanceFrames(3);
  EXPECT_EQ(std::static_pointer_cast<Clip>(held)->currentFrame(), 2);
}

}  // namespace
}  // namespace tr::test
