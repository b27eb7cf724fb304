// Hit testing and the pointer events built on it: press, release, click, roll-over and roll-out.
#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

// A view with a panel holding a button (100 x 100 at 50, 50), and a full-screen cover above it.
struct View : World {
  std::shared_ptr<Clip> root;
  std::vector<std::string> heard;  // "node:event" in the order they came
  View() {
    book.add("square", 1, 100, 100);
    place(book.add("panel"), "button", "square", 1, 1, 50, 50);
    Symbol& view = book.add("view");
    place(view, "panel", "panel", 1, 1);
    Placement& cover = place(view, "cover", "square", 1, 1);
    cover.width = cover.height = 400.0;
    root = showRoot("view");
  }
  Node& at(const std::string& path) { return *root->findPath(path); }
  void listen(const std::string& path, Ev type, const std::string& what) {
    Node* n = path == "root" ? root.get() : &at(path);
    n->on(type, [this, path, what](Event&) { heard.push_back(path + ":" + what); });
  }
};

struct HitCase {
  const char* name;
  std::function<void(View&)> arrange;
  const char* hit;  // path of the node taking the hit at the button's centre; "" for none
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, PicksTheTopmostShownInteractiveNode) {
  View v;
  GetParam().arrange(v);
  v.listen("panel.button", Ev::Press, "press");
  v.listen("panel", Ev::Press, "press");
  v.listen("cover", Ev::Press, "press");
  v.listen("root", Ev::Press, "press");

  Node* hit = v.rt.hitTest(100, 100);
  EXPECT_EQ(hit ? pathOf(*hit) : "", GetParam().hit);
  v.rt.pointerDown(100, 100);

  // The press goes to the node hit and bubbles up from it; nothing beneath hears it.
  std::vector<std::string> expected;
  std::string hitPath = GetParam().hit;
  if (hitPath == "panel.button") expected = {"panel.button:press", "panel:press", "root:press"};
  if (hitPath == "panel") expected = {"panel:press", "root:press"};
  if (hitPath == "cover") expected = {"cover:press", "root:press"};
  EXPECT_EQ(v.heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(HitCase{"CoverOnTop", [](View&) {}, "cover"},
                      HitCase{"HiddenCover", [](View& v) { v.at("cover").visible = false; }, "panel.button"},
                      HitCase{"AlphaZeroCoverStillSwallows", [](View& v) { v.at("cover").setAlpha(0); }, "cover"},
                      HitCase{"AlphaZeroButton",
                              [](View& v) {
                                v.at("cover").visible = false;
                                v.at("panel.button").setAlpha(0);
                              },
                              "panel.button"},
                      HitCase{"MouseChildrenFalse",
                              [](View& v) {
                                v.at("cover").visible = false;
                                v.at("panel").mouseChildren = false;
                              },
                              "panel"},
                      HitCase{"MouseDisabledCoverLetsThrough", [](View& v) { v.at("cover").mouseEnabled = false; },
                              "panel.button"},
                      HitCase{"HiddenParent",
                              [](View& v) {
                                v.at("cover").visible = false;
                                v.at("panel").visible = false;
                              },
                              ""},
                      HitCase{"OffTheButton",
                              [](View& v) {
                                v.at("cover").visible = false;
                                v.at("panel.button").x = 200;
                              },
                              ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A dialog above the panel: its box (100 x 100 at 300, 300) and a dimmer over the whole view.
// The dimmer is a child of the dialog, so unless it lets touches through, the dialog takes every
// press on the view, even with the dimmer's own mouseEnabled off.
struct DimmedCase {
  const char* name;
  bool dimmerMouseEnabled, dimmerHitThrough;
  const char* onButton;  // what a press at the panel's button takes
};
void PrintTo(const DimmedCase& c, std::ostream* os) { *os << c.name; }

class DimmedDialog : public ::testing::TestWithParam<DimmedCase> {};

TEST_P(DimmedDialog, APressThroughTheDimmerReachesWhatLiesBeneathOnlyWhenItIsHitThrough) {
  View v;
  v.at("cover").visible = false;
  v.book.add("dimmer", 1, 400, 400);
  Symbol& dialog = v.book.add("dialog");
  place(dialog, "dim", "dimmer", 1, 1);
  place(dialog, "box", "square", 1, 1, 300, 300);
  auto d = v.rt.instantiate("dialog");
  d->name = "dialog";
  v.root->addChild(d);
  Node& dim = v.at("dialog.dim");
  dim.mouseEnabled = GetParam().dimmerMouseEnabled;
  dim.hitThrough = GetParam().dimmerHitThrough;

  auto at = [&](double x, double y) {
    Node* hit = v.rt.hitTest(x, y);
    return hit ? pathOf(*hit) : std::string();
  };
  const std::vector<Point> points{{100, 100}, {350, 350}, {20, 20}};
  std::vector<Node*> oneByOne;
  for (Point p : points) oneByOne.push_back(v.rt.hitTest(p.x, p.y));
  EXPECT_EQ(v.rt.hitTestAll(points), oneByOne) << "many points at once hit what each hits alone";
  EXPECT_EQ(at(100, 100), GetParam().onButton);
  EXPECT_EQ(at(350, 350), "dialog.box") << "the dialog's own box takes its presses";
  if (GetParam().dimmerHitThrough) {
    EXPECT_EQ(at(20, 20), "") << "nothing beneath: the press reaches the view";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DimmedDialog,
                         ::testing::Values(DimmedCase{"TouchableDimmer", true, false, "dialog.dim"},
                                           DimmedCase{"MouseDisabledDimmerStillWidensTheDialog", false, false,
                                                      "dialog"},
                                           DimmedCase{"HitThroughDimmer", true, true, "panel.button"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pointer, AClickNeedsTheReleaseOnTheInstanceThatTookThePress) {
  View v;
  v.at("cover").visible = false;
  v.listen("panel.button", Ev::Click, "click");
  v.rt.stage().on(Ev::Release, [&](Event&) { v.heard.push_back("stage:release"); });

  v.rt.pointerDown(100, 100);
  v.rt.pointerUp(100, 100);
  v.rt.pointerDown(100, 100);
  v.rt.pointerUp(300, 300);  // released elsewhere: the stage hears it, no click
  EXPECT_EQ(v.heard, (std::vector<std::string>{"stage:release", "panel.button:click", "stage:release"}));

  // The pressed instance is removed and a new one stands in its place: no click.
  v.heard.clear();
  v.rt.pointerDown(100, 100);
  auto panel = v.root->clip("panel");
  auto old = panel->childNamed("button");
  panel->removeChild(old.get());
  auto stand = v.rt.instantiate("square");
  stand->name = "button";
  stand->x = stand->y = 50;
  panel->addChild(stand);
  v.listen("panel.button", Ev::Click, "click");
  v.rt.pointerUp(100, 100);
  EXPECT_EQ(v.heard, (std::vector<std::string>{"stage:release"}));
}

TEST(Pointer, RollOutToNodesLeftThenRollOverToNodesEnteredThenThePress) {
  View v;
  v.at("cover").visible = false;
  auto other = v.rt.instantiate("square");
  other->name = "other";
  other->x = 200;
  other->y = 50;
  v.root->clip("panel")->addChild(other);
  for (const char* n : {"panel", "panel.button", "panel.other"}) {
    v.listen(n, Ev::RollOver, "over");
    v.listen(n, Ev::RollOut, "out");
  }
  v.listen("panel.other", Ev::Press, "press");

  v.rt.pointerMove(100, 100);
  EXPECT_EQ(v.heard, (std::vector<std::string>{"panel:over", "panel.button:over"}));
  v.heard.clear();
  // From one child of the panel to another: the panel hears neither.
  v.rt.pointerDown(250, 100);
  EXPECT_EQ(v.heard, (std::vector<std::string>{"panel.button:out", "panel.other:over", "panel.other:press"}));
  v.heard.clear();
  v.rt.pointerMove(390, 390);
  EXPECT_EQ(v.heard, (std::vector<std::string>{"panel.other:out", "panel:out"}));
}

// The chain is worked out once: a roll-over handler that takes the node away does not change
// where the press goes, and the node stays valid while the press is delivered.
TEST(Pointer, APressKeepsItsPathWhenARollOverHandlerRemovesTheTarget) {
  View v;
  v.at("cover").visible = false;
  auto panel = v.root->clip("panel");
  panel->childNamed("button")->on(Ev::RollOver, [&](Event& e) { panel->removeChild(e.currentTarget); });
  v.listen("panel.button", Ev::Press, "press");
  v.listen("panel", Ev::Press, "press");
  v.rt.pointerDown(100, 100);
  EXPECT_EQ(v.heard, (std::vector<std::string>{"panel.button:press", "panel:press"}));
  EXPECT_FALSE(panel->childNamed("button"));
}

}  // namespace
}  // namespace tr::test
