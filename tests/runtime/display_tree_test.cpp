// The display tree: finding children by name and path, empty handles, geometry, glow.
#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace tr::test {
namespace {

// storagedevice holds two slots named pos1 (the first found) and stobj5 in its own slot.
class Tree : public ::testing::Test {
 protected:
  // Gives the positions the tests count on: the bar at (100, 600), its slots at x 0 and 50, and a
  // 20 by 20 item at (10, 10) in each slot. Both slots share the name pos1 so that lookup has a
  // duplicate to resolve.
  Tree() {
    w.book.add("item", 2, 20, 20);
    Symbol& slot = w.book.add("slot", 1, 40, 40);
    place(slot, "stobj5", "item", 1, 1, 10, 10);
    Symbol& bar = w.book.add("bar");
    place(bar, "pos1", "slot", 1, 1, 0, 0);
    place(bar, "pos1", "slot", 1, 1, 50, 0);
    place(w.book.add("room"), "storagedevice", "bar", 1, 1, 100, 600);
    root = w.showRoot("room");
  }
  World w;
  std::shared_ptr<Clip> root;
};

TEST_F(Tree, PathsFindTheFirstChildOfThatNameInDepthOrder) {
  auto bar = root->childNamed("storagedevice");
  ASSERT_TRUE(bar);
  Ref<Clip> item = root->clip("storagedevice.pos1.stobj5");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->parent(), bar->children()[0].get());
  // Raising the first slot puts the other one, at x 50, first in depth order, so the same path now
  // finds that one.
  bar->raiseToTop(bar->children()[0].get());
  EXPECT_EQ(root->clip("storagedevice.pos1")->x, 50);
  // A path fails as a whole if one step is missing, and a trailing dot counts as a step with an
  // empty name.
  for (const char* missing : {"storagedevice.pos2", "storagedevice.pos1.stobj5.x", "nothing", "storagedevice."})
    EXPECT_FALSE(root->findPath(missing)) << missing;
  EXPECT_FALSE(root->textField("storagedevice")) << "a clip is no text field";
}

// A step that addresses a child the shown view does not hold skips that action and goes on.
TEST_F(Tree, EveryActionOnAnEmptyHandleIsANoOp) {
  Ref<Clip> none = root->clip("storagedevice.pos9");
  Ref<Clip> other = root->clip("nowhere");
  none->gotoAndStop(2);
  none->play();
  none->visible = false;
  none->addChild(w.rt.instantiate("item"));
  none->on(Ev::Press, [](Event&) { FAIL(); });
  // A callback kept by mistake would fail the test once the clock advances below, even with a
  // delay of 0.
  none->after(0, [] { FAIL(); });
  none->clip("deeper")->clip("still")->setGlow({});
  none->setGlow(other->glow().value_or(Glow{}));  // two empty handles in one expression
  EXPECT_FALSE(none->overlaps(*other));
  none->raiseToTop(other.get());
  none->tween({{TweenProp::X, 5}}, 100, [] { FAIL(); });
  root->textField("label")->text = "lost";
  w.rt.advance(200);
  // Hiding the empty handle must not have reached the real clip, and no timer may be left from
  // after or tween.
  EXPECT_TRUE(root->clip("storagedevice")->visible);
  EXPECT_EQ(w.rt.pendingTimers(), 0u);
}

TEST_F(Tree, BoundsAndOverlapsAreInStageCoordinates) {
  auto bar = root->clip("storagedevice");
  bar->scaleX = 2;
  Ref<Clip> item = root->clip("storagedevice.pos1.stobj5");
  // The bar's scale doubles offsets and widths across only: x is 100 + 2 * 10 = 120 and the width
  // 2 * 20 = 40, while y stays 600 + 10 = 610.
  Rect r = item->boundsInStage();
  EXPECT_EQ(r.x, 120);
  EXPECT_EQ(r.y, 610);
  EXPECT_EQ(r.w, 40);
  EXPECT_EQ(r.h, 20);
  // The inverse takes off the origin and then the scale: (130 - 120) / 2 = 5 across and 615 - 610
  // = 5 down.
  Point local = item->stageToLocal({130, 615});
  EXPECT_EQ(local.x, 5);
  EXPECT_EQ(local.y, 5);
  Rect all = bar->boundsInStage();
  EXPECT_EQ(all.w, 180);  // two slots, the second at 50 * 2
  auto second = bar->children()[1];
  EXPECT_FALSE(item->overlaps(*second));
  // The item spans 120 to 160 on the stage. The second slot started at 200; at x 15 it starts at
  // 100 + 2 * 15 = 130 and overlaps.
  second->x = 15;
  EXPECT_TRUE(item->overlaps(*second));
  second->visible = false;
  // Hidden children do not count towards the bounds, which leaves the first slot's 40 * 2.
  EXPECT_EQ(bar->boundsInStage().w, 80);
}

TEST_F(Tree, GlowAlphaIsClampedAndTheHighlightClears) {
  auto bar = root->clip("storagedevice");
  Glow g;
  g.alpha = 1.8;
  bar->setGlow(g);
  EXPECT_EQ(bar->glow()->alpha, 1);
  g.alpha = -0.5;
  bar->setGlow(g);
  // An alpha of 0 still leaves a glow set; clearGlow is what empties it.
  EXPECT_EQ(bar->glow()->alpha, 0);
  bar->clearGlow();
  EXPECT_FALSE(bar->glow());
}

TEST(NumberAfterPrefix, ReadsOnlyDigitsAfterThePrefix) {
  struct Case {
    const char* name;
    std::size_t prefix;
    std::optional<int> number;
  };
  // The prefix is given as a length. Leading zeros are accepted, so "07" reads 7, while a name
  // with no digits left, a stray character or a number too large for int gives no value.
  const Case cases[] = {
      {"stobj12", 5, 12},           {"hitstobj5", 8, 5},          {"levl07", 4, 7},
      {"stobj", 5, std::nullopt},   {"st", 5, std::nullopt},      {"stobj1a", 5, std::nullopt},
      {"stobj-1", 5, std::nullopt}, {"stobj 1", 5, std::nullopt}, {"stobj99999999999", 5, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(numberAfterPrefix(c.name, c.prefix), c.number) << c.name;
}

}  // namespace
}  // namespace tr::test
