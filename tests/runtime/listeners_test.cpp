// Handlers have an identity: entry scripts arm their controls again on every entry and rely on a
// member handler being added once, while a closure made afresh is a new handler each time.
#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

struct Counter {
  int presses = 0, plain = 0;
  void press(Event&) { ++presses; }
  void other(Event&) { ++presses; }
  void bare() { ++plain; }
};

class Listeners : public ::testing::Test {
 protected:
  Listeners() {
    w.book.add("button", 1, 100, 100);
    place(w.book.add("panel"), "button", "button", 1, 1);
    place(w.book.add("room"), "panel", "panel", 1, 1);
    root = w.showRoot("room");
    panel = root->clip("panel").shared();
    button = panel->clip("button").shared();
  }
  void press() {
    w.rt.pointerDown(50, 50);
    w.rt.pointerUp(50, 50);
  }
  World w;
  std::shared_ptr<Clip> root, panel, button;
};

TEST_F(Listeners, AMemberHandlerIsAttachedOnceAndRemovedByIdentity) {
  Counter c, d;
  EXPECT_TRUE(button->on(Ev::Press, &c, &Counter::press));
  EXPECT_FALSE(button->on(Ev::Press, &c, &Counter::press));
  EXPECT_TRUE(button->on(Ev::Press, &c, &Counter::other));  // another member: another handler
  EXPECT_TRUE(button->on(Ev::Press, &d, &Counter::press));  // another object: another handler
  EXPECT_TRUE(button->on(Ev::Click, &c, &Counter::press));  // another event
  EXPECT_TRUE(button->on(Ev::Press, &c, &Counter::bare));
  EXPECT_FALSE(button->on(Ev::Press, &c, &Counter::bare));
  press();
  EXPECT_EQ(c.presses, 3);
  EXPECT_EQ(c.plain, 1);
  EXPECT_EQ(d.presses, 1);

  EXPECT_TRUE(button->off(Ev::Press, &c, &Counter::press));
  EXPECT_FALSE(button->off(Ev::Press, &c, &Counter::press));
  EXPECT_TRUE(button->off(Ev::Press, &c, &Counter::bare));
  press();
  EXPECT_EQ(c.presses, 5);  // other + click remain
  EXPECT_EQ(c.plain, 1);
}

TEST_F(Listeners, AFreshClosureIsANewHandlerEachTime) {
  int calls = 0;
  auto arm = [&] { return button->on(Ev::Click, [&](Event&) { ++calls; }); };
  HandlerKey first = arm();
  HandlerKey second = arm();
  EXPECT_NE(first, second);
  press();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(button->off(Ev::Click, first));
  press();
  EXPECT_EQ(calls, 3);
}

// What a handler adds or removes, on its own node or further up the path, counts from the next
// dispatch on.
struct DuringDispatch {
  const char* name;
  bool onAncestor;
  bool adds;
};
void PrintTo(const DuringDispatch& c, std::ostream* os) { *os << c.name; }

class ChangesDuringDispatch : public Listeners, public ::testing::WithParamInterface<DuringDispatch> {};

TEST_P(ChangesDuringDispatch, LeaveTheRunningDispatchAsItWas) {
  const DuringDispatch& c = GetParam();
  Node& where = c.onAncestor ? static_cast<Node&>(*panel) : *button;
  int late = 0;
  HandlerKey lateKey = HandlerKey::fresh();
  auto lateHandler = [&](Event&) { ++late; };
  button->on(Ev::Press, [&](Event&) {
    if (c.adds)
      where.on(Ev::Press, lateKey, lateHandler);
    else
      where.off(Ev::Press, lateKey);
  });
  if (!c.adds) where.on(Ev::Press, lateKey, lateHandler);  // after the handler that removes it
  press();
  EXPECT_EQ(late, c.adds ? 0 : 1);
  press();
  EXPECT_EQ(late, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangesDuringDispatch,
                         ::testing::Values(DuringDispatch{"AddedOnTheTarget", false, true},
                                           DuringDispatch{"AddedOnAnAncestor", true, true},
                                           DuringDispatch{"RemovedOnTheTarget", false, false},
                                           DuringDispatch{"RemovedOnAnAncestor", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A prop listening on the stage for releases anywhere, and gone since: the release finds no
// handler of it to run.
struct Maze : Clip {
  using Clip::Clip;
  void up(Event&) { ++ups; }
  static inline int ups = 0;
};

TEST_F(Listeners, AMemberHandlerOfAClipThatIsGoneDoesNothing) {
  Maze::ups = 0;
  auto maze = std::make_shared<Maze>(nullptr);
  w.rt.stage().on(Ev::Release, maze.get(), &Maze::up);
  press();
  EXPECT_EQ(Maze::ups, 1);
  maze.reset();
  press();
  EXPECT_EQ(Maze::ups, 1);
}

}  // namespace
}  // namespace tr::test
