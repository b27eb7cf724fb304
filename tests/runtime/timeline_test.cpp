// Sending clips to frames: which children stay, which are made afresh, which scripts run.
#include <gtest/gtest.h>

#include <variant>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

using Target = std::variant<int, std::string>;

void sendTo(Clip& c, const Target& t) {
  std::visit([&](const auto& v) { c.gotoAndStop(v); }, t);
}

// A room of five frames ("start" on 1, "far" on 4) holding:
//   keep 1-3, first 1-1, later 2-5 (a box with a knob on its frame 1), last 4-5.
struct Room : World {
  std::shared_ptr<Clip> root;
  Room() {
    book.add("prop", 2);
    place(book.add("box", 2), "knob", "prop", 1, 1);
    Symbol& room = book.add("room", 5);
    room.frames[0].label = "start";
    room.frames[3].label = "far";
    place(room, "keep", "prop", 1, 3);
    place(room, "first", "prop", 1, 1);
    place(room, "later", "box", 2, 5);
    place(room, "last", "prop", 4, 5);
    root = showRoot("room");
  }
};

struct GotoCase {
  const char* name;
  std::vector<Target> steps;  // from frame 1
  int frame;
  std::string label;
  std::vector<std::string> journal;  // the scripts the steps ran, in order
  std::vector<std::string> kept;     // the very instances shown on frame 1
  std::vector<std::string> fresh;    // shown, but made by the steps
  std::vector<std::string> gone;
};

void PrintTo(const GotoCase& c, std::ostream* os) { *os << c.name; }

class Goto : public ::testing::TestWithParam<GotoCase> {};

TEST_P(Goto, KeepsMakesAndRemovesChildrenAndRunsOnlyTheTargetScript) {
  const GotoCase& c = GetParam();
  Room room;
  EXPECT_EQ(room.takeJournal(), (std::vector<std::string>{"keep@1", "first@1", "root@1"}));
  std::map<std::string, std::shared_ptr<Node>> before;  // held, so no new instance takes an old address
  for (const auto& child : room.root->children()) before[child->name] = child;

  for (const auto& step : c.steps) sendTo(*room.root, step);

  EXPECT_EQ(room.root->currentFrame(), c.frame);
  EXPECT_EQ(room.root->currentLabel(), c.label);
  EXPECT_EQ(room.takeJournal(), c.journal);
  for (const auto& n : c.kept) EXPECT_EQ(room.root->childNamed(n), before[n]) << n;
  for (const auto& n : c.fresh) {
    auto now = room.root->childNamed(n);
    ASSERT_TRUE(now) << n;
    EXPECT_NE(now, before[n]) << n;
  }
  for (const auto& n : c.gone) EXPECT_FALSE(room.root->childNamed(n)) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Goto,
    ::testing::Values(
        GotoCase{"ForwardWithinSpan",
                 {2},
                 2,
                 "start",
                 {"later.knob@1", "later@1", "root@2"},
                 {"keep"},
                 {"later"},
                 {"first", "last"}},
        // Frames 2 and 3 are passed over: their script does not run, nothing of theirs is made.
        GotoCase{"OutOfSpan",
                 {4},
                 4,
                 "far",
                 {"later.knob@1", "later@1", "last@1", "root@4"},
                 {},
                 {"later", "last"},
                 {"keep", "first"}},
        GotoCase{"BackIntoSpan",
                 {4, 1},
                 1,
                 "start",
                 {"later.knob@1", "later@1", "last@1", "root@4", "keep@1", "first@1", "root@1"},
                 {},
                 {"keep", "first"},
                 {"later", "last"}},
        GotoCase{"SameFrame", {1}, 1, "start", {}, {"keep", "first"}, {}, {"later", "last"}},
        GotoCase{"SameFrameByLabel", {std::string("start")}, 1, "start", {}, {"keep", "first"}, {}, {"later"}},
        GotoCase{"Label",
                 {std::string("far")},
                 4,
                 "far",
                 {"later.knob@1", "later@1", "last@1", "root@4"},
                 {},
                 {"later", "last"},
                 {"keep", "first"}},
        // The label in force is the nearest one at or before the frame.
        GotoCase{"PastLabel",
                 {5},
                 5,
                 "far",
                 {"later.knob@1", "later@1", "last@1", "root@5"},
                 {},
                 {"later", "last"},
                 {"keep"}},
        GotoCase{"UnknownLabel", {std::string("nowhere")}, 1, "start", {}, {"keep", "first"}, {}, {"later"}},
        GotoCase{"FrameOutOfRange", {0, 6, -3}, 1, "start", {}, {"keep", "first"}, {}, {"later"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Goto, NestsWhenAFrameScriptSendsItsOwnClipOn) {
  Room room;
  dynamic_cast<TestClip&>(*room.root).onFrame(2, [&] { room.root->gotoAndStop("far"); });
  room.takeJournal();
  room.root->gotoAndStop(2);
  EXPECT_EQ(room.takeJournal(), (std::vector<std::string>{"later.knob@1", "later@1", "root@2", "last@1", "root@4"}));
  EXPECT_EQ(room.root->currentFrame(), 4);
}

// A new child's frame-1 script sends its parent on: the parent ends on that frame, holding its
// children and nothing of the frame it was sent to first, and that frame's script never runs.
TEST(Goto, NestsWhenANewChildSendsItsParentOn) {
  Room room;
  TestClip::setups()["prop"] = [&](TestClip& c) {
    c.onFrame(1, [&] {
      if (c.name == "later") room.root->gotoAndStop(1);
    });
  };
  Symbol& redo = room.book.add("room2", 5);
  redo.placements = room.book.find("room")->placements;
  redo.placements[2].symbol = "prop";  // later: a prop that sends the room back
  place(redo, "after", "prop", 2, 2);  // above later, so made after it
  room.root = room.showRoot("room2");
  room.takeJournal();
  room.root->gotoAndStop(2);
  EXPECT_EQ(room.takeJournal(), (std::vector<std::string>{"later@1", "first@1", "root@1"}));
  EXPECT_EQ(room.root->currentFrame(), 1);
  std::vector<std::string> shown;
  for (const auto& c : room.root->children()) shown.push_back(c->name);
  EXPECT_EQ(shown, (std::vector<std::string>{"keep", "first"}));
}

// A view's new children take their placements' order, under children added by code, also when
// the script of one of them takes out the placed child they were being put under.
TEST(Goto, NewChildrenStandInPlacementOrderUnderCodeAddedOnes) {
  for (bool takeOutTop : {false, true}) {
    World w;
    w.book.add("prop");
    Symbol& room = w.book.add("room", 2);
    place(room, "a", "prop", 1, 2);
    for (const char* n : {"b", "c", "d"}) place(room, n, "prop", 2, 2);
    place(room, "top", "prop", 1, 2);
    auto root = w.showRoot("room");
    root->addChild(w.rt.instantiate("prop"));
    root->children().back()->name = "extra";
    TestClip::setups()["prop"] = [&](TestClip& c) {
      c.onFrame(1, [&c, takeOutTop] {
        if (takeOutTop && c.name == "b") c.parent()->removeChild(c.parent()->childNamed("top").get());
      });
    };
    root->gotoAndStop(2);
    TestClip::setups().erase("prop");
    std::vector<std::string> shown;
    for (const auto& c : root->children()) shown.push_back(c->name);
    if (takeOutTop)
      EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "d", "extra"}));
    else
      EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "d", "top", "extra"}));
  }
}

TEST(Goto, BadTargetsLeaveAPlayingClipPlaying) {
  const std::vector<Target> bad = {0, 6, std::string("nowhere")};
  for (const auto& target : bad) {
    for (bool andPlay : {false, true}) {
      Room room;
      room.root->gotoAndPlay(2);
      if (andPlay)
        std::visit([&](const auto& v) { room.root->gotoAndPlay(v); }, target);
      else
        sendTo(*room.root, target);
      EXPECT_TRUE(room.root->isPlaying()) << (andPlay ? "gotoAndPlay " : "gotoAndStop ") << target.index();
      EXPECT_EQ(room.root->currentFrame(), 2);
    }
  }
}

TEST(Timeline, APlayingClipRunsEachEnteredFrameAndWrapsToFrameOne) {
  Room room;
  room.root->play();
  room.takeJournal();
  room.rt.advanceFrames(5);
  EXPECT_EQ(room.takeJournal(), (std::vector<std::string>{"later.knob@1", "later@1", "root@2", "root@3", "last@1",
                                                          "root@4", "root@5", "keep@1", "first@1", "root@1"}));
  EXPECT_TRUE(room.root->isPlaying());
}

TEST(Timeline, PlacedChildrenRestOnFrameOneUnlessTheirPlacementPlays) {
  World w;
  w.book.add("spinner", 3);
  Symbol& room = w.book.add("room");
  place(room, "still", "spinner", 1, 1);
  place(room, "spinning", "spinner", 1, 1).plays = true;
  auto root = w.showRoot("room");
  w.rt.advanceFrames(2);
  EXPECT_EQ(root->clip("still")->currentFrame(), 1);
  EXPECT_EQ(root->clip("spinning")->currentFrame(), 3);
}

// A clip made by code has its frame-1 children at once, but their scripts and its own wait until
// it joins the shown tree: children first, in depth order.
TEST(Creation, ScriptsOfACodeMadeClipRunWhenItFirstJoinsTheShownTree) {
  World w;
  w.book.add("prop", 2);
  Symbol& level = w.book.add("level", 3);
  place(level, "door", "prop", 1, 3);
  place(level, "lamp", "prop", 1, 1);
  place(w.book.add("shell"), "cont", "prop", 1, 1);
  auto root = w.showRoot("shell");
  w.takeJournal();

  auto made = w.rt.instantiate("level");
  made->name = "level";
  EXPECT_TRUE(made->clip("door"));
  EXPECT_TRUE(made->clip("lamp"));
  made->clip("door")->on(Ev::AddedToStage, [&](Event&) { TestClip::journal().push_back("door added"); });
  auto loose = std::make_shared<Clip>();
  loose->addChild(made);  // joining a tree that is not shown starts nothing
  EXPECT_TRUE(w.takeJournal().empty());

  root->clip("cont")->addChild(made);
  EXPECT_EQ(w.takeJournal(),
            (std::vector<std::string>{"cont.level.door@1", "cont.level.lamp@1", "cont.level@1", "door added"}));
  root->clip("cont")->removeChild(made.get());
  root->clip("cont")->addChild(made);
  EXPECT_EQ(w.takeJournal(), (std::vector<std::string>{"door added"})) << "frame-1 scripts run once";
}

}  // namespace
}  // namespace tr::test
