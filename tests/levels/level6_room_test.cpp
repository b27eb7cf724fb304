// Level 6's room on the second generation of the room framework: the start, the views and their
// links, the counter item, selection and the item panels, the use rules and the drops.
#include "tests/levels/level6_game.h"

namespace {

using level6test::Level6Game;

// A press on a node of that name, as its handler would see it, for names no view shows.
void pressNamed(Level6Game& g, const std::string& name, void (generation2::Level::*handler)(tr::Event&)) {
  // The node belongs to no view, so the handler has little more than its name to go by. It lives
  // only until this function returns, which is long enough because the handler is called directly
  // below.
  auto node = std::make_shared<tr::Node>();
  node->name = name;
  tr::Event e;
  e.type = tr::Ev::Press;
  e.target = e.currentTarget = node.get();
  (g.room().*handler)(e);
}

TEST(Level6Start, RunsOnTheTurnOfTheRoomEntryAndHidesTheAnimationCoverOnlyTheFirstTime) {
  Level6Game g;
  EXPECT_TRUE(g.level().gamestart);
  EXPECT_FALSE(g.shown("stop_mc"));
  g.take(1);
  g.go("zoom5");
  g.openPanel(1);
  // Shown by hand, so that a second start hiding it again would fail the last check.
  g.level().node("stop_mc")->visible = true;
  EXPECT_TRUE(g.covered());
  g.go("bg1");
  // A wait of nothing is enough: the start queued by the entry to bg1 runs here and lifts the
  // cover that the open panel had put up.
  g.wait(0);
  EXPECT_FALSE(g.covered());
  EXPECT_EQ(g.get("ophide.visible"), "false");
  EXPECT_TRUE(g.shown("stop_mc"));  // later starts leave it
}

TEST(Level6Start, TheLevelIsBuiltTenMillisecondsAfterItsTileAndStartsAtOnce) {
  testsupport::PlayedGame g;
  g.wait(4500);
  g.pressTile(6);
  // At 9 ms the background clip is not yet a level and the cast gives null. One millisecond more
  // makes 10, and the level is there with its start already run.
  g.wait(9);
  EXPECT_EQ(dynamic_cast<generation2::Level*>(g.shell().bgClip.get()), nullptr);
  g.wait(1);
  auto* level = dynamic_cast<generation2::Level*>(g.shell().bgClip.get());
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->gamestart);
  EXPECT_EQ(g.get("ophide.visible"), "false");
}

struct BackCase {
  const char* from;
  const char* back;
};

// One game runs through the whole table, so a case starts from the view the case before went back
// to. Most close-ups return to bg1, but those reached through zoom7, zoom10 or zoom18 return
// there.
TEST(Level6Views, EachCloseUpLeadsBackToWhereItIsEntered) {
  const BackCase cases[] = {{"zoom2", "bg1"},   {"zoom4", "bg1"},   {"zoom5", "bg1"},   {"zoom6", "bg1"},
                            {"zoom7", "bg1"},   {"zoom8", "zoom7"}, {"zoom9", "bg1"},   {"zoom10", "bg1"},
                            {"zoom11", "zoom10"}, {"zoom12", "zoom7"}, {"zoom14", "bg1"}, {"zoom15", "bg1"},
                            {"zoom16", "zoom7"}, {"zoom17", "bg1"},  {"zoom18", "bg1"},  {"zoom19", "zoom18"}};
  Level6Game g;
  for (const auto& c : cases) {
    g.go(c.from);
    g.back();
    EXPECT_EQ(g.level().currentLabel(), c.back) << c.from;
  }
}

TEST(Level6Views, TheRoomsHitAreasLeadToTheirViews) {
  // Hit area n leads to entry n - 1. Areas 1 and 2 share zoom2, so from there on the numbers do
  // not follow the views: hit3 leads to zoom14 and hit9 to zoom10.
  const char* views[] = {"zoom2", "zoom2", "zoom14", "zoom4", "zoom5", "zoom6",
                         "zoom7", "zoom9", "zoom10", "zoom15", "zoom17", "zoom18"};
  Level6Game g;
  for (int n = 1; n <= 12; ++n) {
    g.go("bg1");
    g.press("hit" + std::to_string(n));
    EXPECT_EQ(g.level().currentLabel(), views[n - 1]) << "hit" << n;
  }
}

// A link inside a view. hiddenOnce names the flag that, when set, keeps the link hidden at the
// next entry of the view.
struct LinkCase {
  const char* view;
  const char* link;
  const char* target;
  const char* hiddenOnce;
};

TEST(Level6Views, ViewLinksAreClicksAndGoForGoodOnceWhatLiesBehindIsSolved) {
  const LinkCase cases[] = {{"zoom7", "zss1", "zoom8", "open5"},
                            {"zoom7", "zss2", "zoom12", "open6"},
                            {"zoom7", "zss3", "zoom16", "open4"},
                            {"zoom10", "zss1", "zoom11", "open3"},
                            {"zoom18", "zss1", "zoom19", "use6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link + std::string(" of ") + c.view);
    // A fresh game for each case, so a flag set for one link cannot hide another.
    Level6Game g;
    g.go(c.view);
    // The finger goes down on the link but is lifted at 5 5, away from it, so no click is made and
    // the view must stay.
    g.run(std::string("down bgClip.") + c.link);  // a press alone leads nowhere
    g.run(std::string("move 5 5"));
    g.run(std::string("up 5 5"));
    EXPECT_EQ(g.level().currentLabel(), c.view);
    g.click(c.link);
    EXPECT_EQ(g.level().currentLabel(), c.target);
    g.flag(c.hiddenOnce) = true;
    // The view is entered again after the flag is set, since the link is checked as the entry
    // leaves it.
    g.go(c.view);
    EXPECT_FALSE(g.shown(c.link));
  }
}

TEST(Level6Views, TheExitViewKeepsThePlayerOnceTheLastKeyIsUsed) {
  Level6Game g;
  g.flag("use6") = true;
  g.go("zoom18");
  EXPECT_FALSE(g.shown("zss1"));
  EXPECT_FALSE(g.shown("back_btn"));
}

// cl1 is also the gate of the lock box in item 6's panel, so a visit to this view is what lets
// that lock open.
TEST(Level6Views, TheClueViewIsSeenForGoodOnEntry) {
  Level6Game g;
  g.go("zoom17");
  g.back();
  EXPECT_TRUE(g.flag("cl1"));
}

TEST(Level6Counter, TheFirstPiecePlacesItem14AndTheTextCountsThePieces) {
  Level6Game g;
  g.take(9);  // another item first: item 14 takes the next slot
  g.go("zoom5");
  // Any piece may come first. Pressing 16 before 14 shows that item 14 in the bar stands for the
  // whole set and is not tied to thing14.
  g.press("thing16");
  EXPECT_TRUE(g.flag("g16"));
  EXPECT_EQ(g.bar().slot(2).objectId, 14);
  EXPECT_EQ(g.text("storagedevice.stobj14.txt1"), "1");
  g.press("thing14");
  EXPECT_EQ(g.text("storagedevice.stobj14.txt1"), "2");
  EXPECT_EQ(g.bar().slot(3).free, 0);  // one slot however many pieces
  EXPECT_EQ(g.level().count("gcout"), 2);
  g.back();
  EXPECT_FALSE(g.shown("thing16"));  // the room's copy
  EXPECT_TRUE(g.shown("thing15"));
}

// The two views share these pieces. Piece 27 is taken in zoom2 and must be gone from zoom14, piece
// 28 the other way round, and each counts once, so gcout ends at 2.
TEST(Level6Counter, TheLastTwoBookcasePiecesLieOnTheShelfToo) {
  Level6Game g;
  g.go("zoom2");
  g.press("thing27");
  g.go("zoom14");
  EXPECT_FALSE(g.shown("thing27"));
  g.press("thing28");
  g.go("zoom2");
  EXPECT_FALSE(g.shown("thing28"));
  EXPECT_EQ(g.level().count("gcout"), 2);
}

// All fifteen pieces taken by their presses.
void takeAllPieces(Level6Game& g) {
  // Pieces 14 to 18 are five, 19 and 20 two, 21 to 28 eight: fifteen in all. The second number is
  // the hit area that leads to the view.
  g.takeAll("zoom5", 5, 14, 18);
  g.takeAll("zoom4", 4, 19, 20);
  g.takeAll("zoom2", 1, 21, 28);
}

TEST(Level6Counter, PiecesArePlacedOnlyOnceAllAreTakenAndEachNeedsItsItemAgain) {
  Level6Game g;
  g.takeAll("zoom5", 5, 14, 18);
  g.go("zoom8");
  // Only five of the fifteen pieces are held, so the use places nothing and kj9 stays at 0.
  g.use(14, "place1.hitstobj1");
  EXPECT_EQ(g.level().count("kj9"), 0);
  EXPECT_EQ(g.room().selected, nullptr);  // only the selection cleared
  g.go("bg1");
  g.takeAll("zoom4", 4, 19, 20);
  g.takeAll("zoom2", 1, 21, 28);
  g.go("zoom8");
  // With all fifteen held, one use places one piece: the text goes from 15 to 14, s1 turns opaque
  // and s2 stays faint.
  g.use(14, "place1.hitstobj1");
  EXPECT_EQ(g.text("storagedevice.stobj14.txt1"), "14");
  EXPECT_EQ(g.level().node("place1.s1")->alpha(), 1);
  EXPECT_LT(g.level().node("place1.s2")->alpha(), 1);
  g.press("place1.hitstobj1");  // not selected again: nothing
  EXPECT_EQ(g.level().count("kj9"), 1);
  // Thirteen more uses make fourteen placed and leave 15 - 14 = 1, so the item must still be in
  // the bar.
  for (int k = 2; k <= 14; ++k) g.use(14, "place1.hitstobj1");
  EXPECT_EQ(g.text("storagedevice.stobj14.txt1"), "1");
  EXPECT_TRUE(g.shown("storagedevice.stobj14"));
  // The fifteenth use does more than place a piece: it sets use1, takes item 14 out of its slot
  // and moves place1 to frame 2.
  g.use(14, "place1.hitstobj1");
  EXPECT_EQ(g.text("storagedevice.stobj14.txt1"), "0");
  EXPECT_FALSE(g.shown("storagedevice.stobj14"));
  EXPECT_TRUE(g.flag("use1"));
  EXPECT_EQ(g.bar().slot(1).free, 0);
  EXPECT_EQ(g.frame("place1"), 2);
}

TEST(Level6Counter, ThePlacedPiecesShowInTheFrameAndInTheWallsCopy) {
  Level6Game g;
  takeAllPieces(g);
  g.go("zoom8");
  for (int k = 1; k <= 7; ++k) g.use(14, "place1.hitstobj1");
  // Leaving zoom8 and coming back makes the view show its pieces from the stored count, not from
  // what the presses left on the screen.
  g.go("zoom7");
  g.go("zoom8");
  for (const std::string holder : {"place1", "wall.cu1.puz"}) {
    if (holder != "place1") g.go("zoom7");
    // The comparison works both ways: s1 to s7 must be fully opaque and s8 to s15 must not be.
    for (int k = 1; k <= 15; ++k)
      EXPECT_EQ(g.level().node(holder + ".s" + std::to_string(k))->alpha() == 1, k <= 7) << holder << " s" << k;
  }
}

TEST(Level6Selection, TheSelectedItemPressedAgainKeepsBothHighlights) {
  Level6Game g;
  g.take(9);
  g.take(8);
  // Item 8 was taken second and so sits in slot 2. The second press is no toggle: both the item
  // and its slot stay lit until another item is selected.
  g.press("storagedevice.stobj8");
  g.press("storagedevice.stobj8");
  EXPECT_TRUE(g.bar().itemClip(8)->glow().has_value());
  EXPECT_TRUE(g.bar().slotClip(2)->glow().has_value());
  g.press("storagedevice.stobj9");
  EXPECT_FALSE(g.bar().itemClip(8)->glow().has_value());
  EXPECT_FALSE(g.bar().slotClip(2)->glow().has_value());
  EXPECT_TRUE(g.bar().slotClip(1)->glow().has_value());
}

TEST(Level6Selection, AnItemWithAPanelPressedWhileAnotherIsOpenIsOnlySelected) {
  Level6Game g;
  g.take(2);
  g.take(3);
  g.openPanel(2);
  EXPECT_TRUE(g.bar().slotClip(1)->glow().has_value());  // the open panel's slot stays lit
  g.press("storagedevice.stobj3");
  EXPECT_EQ(g.room().selected.get(), g.bar().itemClip(3).get());
  EXPECT_FALSE(g.shown("panel3"));
  // The close clears the selection even though it was made on item 3, not on the panel's own item,
  // and puts out the open panel's slot too.
  g.closePanel(2);
  EXPECT_EQ(g.room().selected, nullptr);
  for (int i = 1; i <= 30; ++i) EXPECT_FALSE(g.bar().slotClip(i)->glow().has_value()) << i;
  EXPECT_TRUE(g.shown("storagedevice.stobj2"));
  EXPECT_FALSE(g.room().panelvar1);
}

// An item with a panel. giveUpThing brings the panel's content to the state in which its thing can
// be pressed; it is a plain function pointer, so the lambdas given for it can capture nothing.
struct PanelCase {
  int item;
  void (*giveUpThing)(Level6Game&);  // null: the panel has no thing
  int thing;
};

// GoogleTest finds this overload by the argument's type and prints the case by it in its messages.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << "item" << c.item; }

class Level6Panel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(Level6Panel, GivesItsItemBackUntilItsThingIsTakenAndThenDropsItOnce) {
  const PanelCase& c = GetParam();
  Level6Game g;
  // The tested item goes between 9 and 8, in slot 2, so that its leaving has a later item to move
  // down.
  g.take(9);
  g.take(c.item);
  g.take(8);
  g.openPanel(c.item);
  // The panel's x tells its state: 490 while open, -1037 once closed. The item is out of the bar
  // only while the panel is open.
  EXPECT_EQ(g.level().node("panel" + std::to_string(c.item))->x, 490);
  EXPECT_FALSE(g.shown("storagedevice.stobj" + std::to_string(c.item)));
  g.closePanel(c.item);
  EXPECT_EQ(g.level().node("panel" + std::to_string(c.item))->x, -1037);
  EXPECT_TRUE(g.shown("storagedevice.stobj" + std::to_string(c.item)));
  // Items without a thing to give are never used up, so giving the item back is all there is to
  // check.
  if (!c.giveUpThing) return;
  g.openPanel(c.item);
  c.giveUpThing(g);
  g.press("panel" + std::to_string(c.item) + ".objj.thing" + std::to_string(c.thing));
  g.closePanel(c.item);
  EXPECT_FALSE(g.shown("storagedevice.stobj" + std::to_string(c.item)));
  EXPECT_FALSE(g.bar().holdsItsSlot(c.item));
  EXPECT_EQ(g.bar().slot(2).objectId, 8);  // the later items move down
  EXPECT_EQ(g.bar().slot(3).objectId, c.thing);
  g.press("storagedevice.stobj9");  // closes again change nothing
  EXPECT_EQ(g.bar().slot(1).objectId, 9);
}

void tapContent(int item, Level6Game& g) { g.click("panel" + std::to_string(item) + ".objj.zs1"); }

// Items 4, 6 and 7 have their content set straight to the frame that offers the thing, which
// spares solving the board, the lock or the jar here. Item 5 needs only a tap.
INSTANTIATE_TEST_SUITE_P(
    Level6, Level6Panel,
    ::testing::Values(PanelCase{1, nullptr, 0}, PanelCase{2, nullptr, 0}, PanelCase{3, nullptr, 0},
                      PanelCase{4, [](Level6Game& g) { g.level().clip("panel4.objj")->gotoAndStop(2); }, 5},
                      PanelCase{5, [](Level6Game& g) { tapContent(5, g); }, 11},
                      PanelCase{6, [](Level6Game& g) { g.level().clip("panel6.objj")->gotoAndStop(2); }, 7},
                      PanelCase{7, [](Level6Game& g) { g.level().clip("panel7.objj")->gotoAndStop(20); }, 13}),
    [](const auto& info) { return "Item" + std::to_string(info.param.item); });

TEST(Level6Panels, AnExaminedItemShowsItInTheBarAndTheContentKeepsItsFrame) {
  Level6Game g;
  g.take(3);
  g.openPanel(3);
  tapContent(3, g);
  EXPECT_EQ(g.frame("storagedevice.stobj3.obj3"), 2);
  g.closePanel(3);
  g.openPanel(3);
  EXPECT_EQ(g.frame("panel3.objj"), 2);
}

// A board's step removes its clue item while that item's own panel is open: the close leaves
// it out of the bar instead of showing it over a slot it no longer holds.
TEST(Level6Panels, AnItemRemovedWhileItsPanelIsOpenStaysOutAtTheClose) {
  Level6Game g;
  g.take(2);
  g.take(9);
  g.level().clip("storagedevice.stobj2.obj2")->gotoAndStop(2);
  // Set before zoom12 is entered, so that place3 comes up with its button board as it does after
  // the gear is used.
  g.flag("use3") = true;
  g.go("zoom12");
  // Tile i is set to frame i, the solved order. The first exchange below swaps tiles 1 and 2, and
  // the second puts them back, which solves the board.
  for (int i = 1; i <= 16; ++i) g.level().clip("place3.apsol6.s" + std::to_string(i))->gotoAndStop(i);
  for (int k = 0; k < 2; ++k) {
    g.press("place3.apsol6.s1");
    g.press("place3.apsol6.bt1");
  }
  g.press("storagedevice.stobj2");  // its panel opens during the board's 500 ms
  // The board's step removes item 2 while its panel is open, and item 9 moves from slot 2 to slot
  // 1.
  g.wait(500);
  EXPECT_TRUE(g.flag("fr9"));
  EXPECT_EQ(g.bar().slot(1).objectId, 9);
  g.closePanel(2);
  EXPECT_FALSE(g.shown("storagedevice.stobj2"));
  EXPECT_TRUE(g.shown("storagedevice.stobj9"));
  // The clip itself must stand over slot 1, not only the bar's record name it.
  EXPECT_EQ(g.bar().itemClip(9)->x, g.bar().slotClip(1)->x);
}

// One use rule: the item, the spot it is used on, the flag it sets, and the frame its prop shows
// right after the use.
struct RuleCase {
  const char* name;
  int item;
  std::string view;
  std::string spot;
  std::string flag;
  std::string prop;
  int frame;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class Level6Rule : public ::testing::TestWithParam<RuleCase> {};

// Each use takes its item, moves its place on, and its hot spot leaves with frame 1, so no spot
// takes an item twice.
TEST_P(Level6Rule, TakesItsItemOnceAndItsSpotLeaves) {
  const RuleCase& c = GetParam();
  Level6Game g;
  g.take(c.item);
  // A second item keeps the bar from emptying. The bulb is item 9 itself, so its case takes item 8
  // instead.
  g.take(9 == c.item ? 8 : 9);
  // The jar's spot lies in item 7's panel, not in a view, so the panel is opened first and stays
  // open while the view changes.
  if (c.spot.rfind("panel7", 0) == 0) g.take(7), g.openPanel(7);
  g.go(c.view);
  g.use(c.item, c.spot);
  EXPECT_TRUE(g.flag(c.flag));
  EXPECT_FALSE(g.shown("storagedevice.stobj" + std::to_string(c.item)));
  EXPECT_FALSE(g.bar().holdsItsSlot(c.item));
  // Read before any frame is played, so props that go on moving are still at 2. The shelf, for
  // one, plays 53 frames more and rests at 55.
  EXPECT_EQ(g.frame(c.prop), c.frame);
  EXPECT_EQ(g.refused("press bgClip." + c.spot).empty(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Level6, Level6Rule,
    ::testing::Values(RuleCase{"BulbInTheLamp", 9, "zoom9", "place2.hitstobj2", "use2", "place2", 2},
                      RuleCase{"GearInTheBox", 8, "zoom12", "place3.hitstobj3", "use3", "place3", 2},
                      RuleCase{"OilOnTheShelf", 11, "zoom14", "place4.hitstobj4", "use4", "place4", 2},
                      RuleCase{"CrankInTheCrate", 10, "zoom15", "place5.hitstobj5", "use5", "place5", 2},
                      RuleCase{"KeyInTheDoor", 13, "zoom19", "place6.hitstobj6", "use6", "place6", 2},
                      RuleCase{"OpenerOnTheJarInAnyView", 12, "zoom5", "panel7.hitstobj7", "use7", "panel7.objj", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level6Rules, AViewBoundRuleDoesNothingInAnotherViewButClearsTheSelection) {
  Level6Game g;
  g.take(9);
  g.go("zoom7");
  g.press("storagedevice.stobj9");
  // zoom7 shows no such spot, so the handler is called directly. The same call made later in zoom9
  // takes the item, which leaves the view as the only difference.
  pressNamed(g, "hitstobj2", &generation2::Level::hitobject);
  EXPECT_FALSE(g.flag("use2"));
  EXPECT_EQ(g.room().selected, nullptr);
  EXPECT_TRUE(g.bar().holdsItsSlot(9));
  g.go("zoom9");
  // Selected anew, because the failed use cleared the selection.
  g.press("storagedevice.stobj9");
  pressNamed(g, "hitstobj2", &generation2::Level::hitobject);
  EXPECT_TRUE(g.flag("use2"));
}

TEST(Level6Rules, AWrongItemOnlyClearsTheSelection) {
  Level6Game g;
  g.take(8);
  g.go("zoom9");
  g.use(8, "place2.hitstobj2");
  EXPECT_FALSE(g.flag("use2"));
  EXPECT_EQ(g.room().selected, nullptr);
  EXPECT_FALSE(g.bar().itemClip(8)->glow().has_value());
  EXPECT_TRUE(g.bar().holdsItsSlot(8));
}

TEST(Level6Drops, EachPuzzleDropActsOnceOnItsItem) {
  Level6Game g;
  g.take(1);
  g.take(2);
  g.take(3);
  // The argument is the number of the drop, not of the item: drop 2 removes item 1 and sets fr8,
  // so item 2 moves to slot 1.
  g.room().freefun(2);
  EXPECT_TRUE(g.flag("fr8"));
  EXPECT_EQ(g.bar().slot(1).objectId, 2);
  // The repeat of drop 2 must not take whatever now stands in slot 1. Drop 1 then removes item 3,
  // which leaves item 2 alone.
  g.room().freefun(2);
  g.room().freefun(1);
  EXPECT_EQ(g.bar().slot(1).objectId, 2);
  EXPECT_EQ(g.bar().slot(2).free, 0);
  EXPECT_FALSE(g.bar().holdsItsSlot(3));
}

TEST(Level6Faults, NumbersOutOfRangeChangeNothing) {
  Level6Game g;
  g.take(9);
  pressNamed(g, "hit13", &generation2::Level::hitfun);  // past the end of bg1array
  // A name with no digits gives no usable number and must lead nowhere, like one that is too
  // large.
  pressNamed(g, "hit", &generation2::Level::hitfun);
  EXPECT_EQ(g.level().currentLabel(), "bg1");
  g.room().freefun(9);  // no such drop
  pressNamed(g, "thing", &generation2::Level::addstoragefunction);
  pressNamed(g, "thing40", &generation2::Level::addstoragefunction);
  EXPECT_EQ(g.bar().slot(1).objectId, 9);
  EXPECT_EQ(g.bar().slot(2).free, 0);
  // An item never placed names slot 0: selecting it lights no slot.
  pressNamed(g, "stobj8", &generation2::Level::selectfun);
  for (int i = 1; i <= 30; ++i) EXPECT_FALSE(g.bar().slotClip(i)->glow().has_value()) << i;
  // A spot without a number matches no rule, yet the press still ends with nothing selected.
  pressNamed(g, "hitstobj", &generation2::Level::hitobject);
  EXPECT_EQ(g.room().selected, nullptr);
}

TEST(Level6Faults, AScoreForNoTimeIsNought) {
  Level6Game g;
  g.take(13);
  g.go("zoom18");
  g.click("zss1");
  g.use(13, "place6.hitstobj6");
  g.run("frames 32");
  EXPECT_EQ(g.frame("door"), 5);
  // The clock is stopped before its count is set to 0, so that it cannot count on during the 400
  // ms before the score is made.
  g.shell().stopLevelClock(6);
  g.shell().timeCount[6] = 0;
  g.wait(400);
  EXPECT_EQ(g.shell().gameScore[6], 0);
  // The level still moves on to the result page, as it does after a normal finish.
  g.wait(1000);
  EXPECT_EQ(g.get("root.label"), "escapepage");
}

TEST(Level6Paging, TheBarStaysOnItsFirstPageWithThreeItems) {
  Level6Game g;
  for (int n : {12, 2, 8}) g.take(n);
  EXPECT_TRUE(g.shown("nhit"));
  // nhit is shown even with a single page in use, so the half alpha of next_inv is checked as
  // well.
  EXPECT_EQ(g.level().node("next_inv")->alpha(), 0.5);
}

}  // namespace
