// Delayed steps of levels and props: what they still do after their view was left, and that
// nothing of a level the shell has left or replaced runs any more.
#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

// The shell with its level page ("addlevel", holding `cont`) and a level of three views:
// "bg1" with a door, "zoom1" with a lock, "zoom2" with another door; the bar is in every view.
struct Game : World {
  std::shared_ptr<Clip> root, level;
  Game() {
    book.add("prop", 3, 10, 10);
    book.add("lock", 3, 10, 10);
    book.add("holder");
    Symbol& lv = book.add("level", 3);
    lv.frames[0].label = "bg1";
    lv.frames[1].label = "zoom1";
    lv.frames[2].label = "zoom2";
    place(lv, "door", "prop", 1, 1);
    place(lv, "lock", "lock", 2, 2);
    place(lv, "door", "prop", 3, 3, 500, 0);
    place(lv, "bar", "prop", 1, 3);
    Symbol& shell = book.add("shell", 2);
    shell.frames[0].label = "menu";
    shell.frames[1].label = "addlevel";
    place(shell, "cont", "holder", 2, 2);
    TestClip::setups()["level"] = [](TestClip& c) { c.markAsOwner(); };
    root = showRoot("shell");
    root->gotoAndStop("addlevel");
    level = newLevel();
  }
  // The shell's level start: a new level object into the holder.
  std::shared_ptr<Clip> newLevel() {
    auto l = rt.instantiate("level");
    l->name = "level";
    root->clip("cont")->addChild(l);
    return l;
  }
  std::shared_ptr<Clip> lock() { return level->clip("lock").shared(); }
};

// Levels 1 to 4: the step acts on the detached instance, whose frame script runs, and on the
// level, in the view shown when it runs.
TEST(DelayedSteps, EarlyLevelsStepsRunOnAfterTheirViewWasLeft) {
  Game g;
  // The lock's frame 2 goes on to frame 3 after 300 ms, as a step animation does.
  TestClip::setups()["lock"] = [](TestClip& c) { c.onFrame(2, [&c] { c.after(300, [&c] { c.gotoAndStop(3); }); }); };
  g.level->gotoAndStop("zoom1");
  auto lock = g.lock();
  lock->after(300, [l = lock.get()] {
    l->gotoAndStop(2);
    Node* level = Runtime::current().runningOwner();  // the level the step belongs to
    level->clip("door")->gotoAndStop(2);
    level->clip("lock")->visible = false;  // not in the view shown now: skipped
    level->clip("bar")->gotoAndStop(3);
  });
  g.level->gotoAndStop("zoom2");
  g.takeJournal();

  g.rt.advance(300);
  EXPECT_EQ(g.takeJournal(), (std::vector<std::string>{"lock@2", "cont.level.door@2", "cont.level.bar@3"}));
  EXPECT_EQ(g.level->clip("door")->x, 500) << "the door of zoom2";
  EXPECT_EQ(lock->parent(), nullptr);
  g.rt.advance(300);
  EXPECT_EQ(g.takeJournal(), (std::vector<std::string>{"lock@3"}));
  EXPECT_EQ(lock->currentFrame(), 3);
}

// Levels 5 to 12: a step reaches the shell and the level from the clip's place on screen, so once
// the clip is off the shown tree it changes only the clip itself. The level's own steps run.
TEST(DelayedSteps, LaterLevelsStepsReachTheLevelOnlyFromTheShownTree) {
  for (bool leave : {false, true}) {
    Game g;
    g.level->gotoAndStop("zoom1");
    auto lock = g.lock();
    auto level = g.level;
    lock->after(300, [l = lock.get(), level] {
      l->gotoAndStop(2);
      if (l->rootClip() && l->onStage()) level->clip("bar")->gotoAndStop(2);
    });
    level->after(300, [level] { level->clip("bar")->y = 77; });
    if (leave) level->gotoAndStop("bg1");
    EXPECT_EQ(lock->rootClip(), leave ? nullptr : g.root.get());

    g.rt.advance(300);
    EXPECT_EQ(lock->currentFrame(), 2) << leave;
    EXPECT_EQ(level->clip("bar")->currentFrame(), leave ? 1 : 2) << leave;
    EXPECT_EQ(level->clip("bar")->y, 77) << leave;
  }
}

// Pending work of every kind, armed at 0 ms on a level in its "zoom1" view. It is due after
// 200 ms, when the level stays, is left with the level page, or is replaced by a new level.
struct Pending {
  const char* name;
  std::function<void(Game&, int& ran)> arm;
};
void PrintTo(const Pending& c, std::ostream* os) { *os << c.name; }

TestClip& asTest(const std::shared_ptr<Clip>& c) { return dynamic_cast<TestClip&>(*c); }

const Pending kPending[] = {
    {"LevelDelay", [](Game& g, int& ran) { g.level->after(500, [&ran] { ++ran; }); }},
    {"PropDelay", [](Game& g, int& ran) { g.level->clip("bar")->after(500, [&ran] { ++ran; }); }},
    {"DetachedPropDelay",
     [](Game& g, int& ran) {
       g.lock()->after(500, [&ran] { ++ran; });
       g.level->gotoAndStop("bg1");
     }},
    // The step of a detached prop moves it; the frame script it runs schedules the next step.
    {"StepChainedByADetachedPropsFrameScript",
     [](Game& g, int& ran) {
       auto lock = g.lock();
       asTest(lock).onFrame(2, [l = lock.get(), &ran] { l->after(400, [&ran] { ++ran; }); });
       lock->after(100, [l = lock.get()] { l->gotoAndStop(2); });
       g.level->gotoAndStop("bg1");
     }},
    {"RepeatingCall", [](Game& g, int& ran) { g.rt.every(g.level.get(), 300, [&ran] { ++ran; }); }},
    {"Tween",
     [](Game& g, int& ran) {
       g.level->clip("bar")->tween({{TweenProp::X, 9}}, 500, [&ran] { ++ran; });
     }},
    {"TweenOfADetachedProp",
     [](Game& g, int& ran) {
       g.lock()->tween({{TweenProp::X, 9}}, 500, [&ran] { ++ran; });
       g.level->gotoAndStop("bg1");
     }},
    {"FrameListener", [](Game& g, int& ran) { g.level->on(Ev::EnterFrame, [&ran](Event&) { ++ran; }); }},
    {"FrameListenerOfADetachedProp",
     [](Game& g, int& ran) {
       g.lock()->on(Ev::EnterFrame, [&ran](Event&) { ++ran; });
       g.level->gotoAndStop("bg1");
     }},
    {"PlayingTimeline",
     [](Game& g, int& ran) {
       auto bar = g.level->clip("bar").shared();
       asTest(bar).onFrame(3, [&ran] { ++ran; });
       bar->play();
     }},
};

class DiscardedLevel : public ::testing::TestWithParam<Pending> {};

TEST_P(DiscardedLevel, RunsNothingOfWhatItOrItsPropsHavePending) {
  // Destroyed: replaced, and nothing holds the old level any more but a prop of it kept elsewhere.
  enum class Then { Stays, Left, Replaced, Destroyed };
  for (Then then : {Then::Stays, Then::Left, Then::Replaced, Then::Destroyed}) {
    Game g;
    g.level->gotoAndStop("zoom1");
    auto lock = g.lock();  // the detached lock stays a valid object while referred to
    int ran = 0;
    GetParam().arm(g, ran);
    g.rt.advance(200);
    int before = ran;
    if (then == Then::Left) g.root->gotoAndStop("menu");
    std::shared_ptr<Clip> keptProp;
    if (then == Then::Replaced || then == Then::Destroyed) {
      keptProp = g.level->clip("bar").shared();
      g.root->clip("cont")->removeChild(g.level.get());
      if (then == Then::Destroyed) g.level.reset();
      g.newLevel();
    }
    g.rt.advance(2000);
    if (then == Then::Stays)
      EXPECT_GT(ran, before) << "the case must arm something that runs";
    else
      EXPECT_EQ(ran, before) << static_cast<int>(then);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DiscardedLevel, ::testing::ValuesIn(kPending),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tr::test
