// The later rooms' tables (the second generation, the late generation, level 8's framework)
// checked against their scene when the game loads:
// each kind of fault a table can hold is named by its row and path, on a small room of two views.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/generation2/TableCheck.h"
#include "levels/lategeneration/TableCheck.h"
#include "levels/level8framework/TableCheck.h"
#include "levels/room/ContentCheck.h"
#include "tests/support/CheckedRoom.h"

namespace {

// Shared by the three baselines below. Each count is the highest number declared, so use5 and fr1
// exist while use6, use9, fr2 and open3 don't, and the cases rely on that.
const std::vector<room::FlagFamily> kFlags = {{"open", 2}, {"use", 5}, {"fr", 1}, {"th", 2}};

// The checker comes in as a plain function pointer, so one body serves the late and the second
// generation, whose tables differ in type but are checked against the same fixture scene. Tables
// has to agree between both arguments. The faults return as one string, empty when there are none.
template <class Tables>
std::string faultsOf(const Tables& t, std::vector<std::string> (*check)(const Tables&, const room::SceneView&)) {
  tr::SymbolLibrary library;
  library.loadText(fixture::kCheckedRoomScene, "checked-room.json");
  // The result of find is dereferenced at once, so the scene must hold a symbol called room.
  return fixture::joined(check(t, room::SceneView(library, *library.find("room"))));
}

// The late generation.

lategeneration::RoomTables lateTables() {
  // The cases of LateTablesFault change this baseline by index, so views[1] has to keep its hot
  // spot, link and sync, and panels[0] its stage.
  lategeneration::RoomTables t;
  t.level = 9;
  t.items = 2;
  t.bg1array = {"", "zoom1"};
  // The order of the scene's labels gives the frames: bg1 is frame 1 and zoom1 is frame 2. A child
  // named in a view's row has to be placed on that view's frame. So drawer suits bg1, while link,
  // which zoom1 uses, is a fault when a sync of bg1 names it.
  t.views = {
      {.label = "bg1", .syncs = {{.path = "drawer", .frame = 2, .when = {"open1"}}}},
      {.label = "zoom1",
       .things = {1},
       .hotspots = {"locker.lock1.hitstobj5"},
       .links = {{"link", "bg1"}},
       .syncs = {{.path = "link", .when = {"open1"}, .unless = "use5", .hides = true}}},
  };
  // The item number forms the paths to look up, panel1.close1 and panel1.obj1 here. Changing it to
  // 2 therefore gives two faults, one for each path.
  t.panels = {{.item = 1, .stages = {{"use5", 2, 2}}, .dropWhen = {"open1"}}};
  // The children this rule sends are looked for on any frame, not on one view's. Faults carry both
  // the row's index and its hot spot, as in "useRules[0] (hot spot 5)". The nested check must stay
  // set, because a case writes through check->view to give it a missing label.
  t.useRules = {{.items = {1},
                 .hotspot = 5,
                 .flags = {"use5"},
                 .sends = {{"locker", 2}},
                 .check = lategeneration::Check{.all = {"use5"}, .view = "bg1", .sends = {{"drawer", 2}}}}};
  // Faults name this row by its first field, so it reports as freefuns[1] although its index is 0.
  // The last field is the item dropped.
  t.freefuns = {{1, "open1", "fr1", 2}};
  t.flags = kFlags;
  return t;
}

std::string lateFaults(const lategeneration::RoomTables& t) { return faultsOf(t, &lategeneration::checkTables); }

struct BrokenLate {
  const char* name;
  std::function<void(lategeneration::RoomTables&)> breakIt;
  const char* fault;
};

// Lets gtest print the case's name when it fails instead of the struct's bytes.
void PrintTo(const BrokenLate& c, std::ostream* os) { *os << c.name; }

class LateTablesFault : public testing::TestWithParam<BrokenLate> {};

TEST(LateTablesCheck, TablesThatMatchTheirSceneHaveNoFault) { EXPECT_EQ(lateFaults(lateTables()), ""); }

TEST_P(LateTablesFault, IsNamedByItsRowAndPath) {
  auto t = lateTables();
  GetParam().breakIt(t);
  // Compared as one text, so the number of faults and their order both matter: PanelMissing
  // expects close2 before obj2.
  EXPECT_EQ(lateFaults(t), std::string(GetParam().fault) + "\n");
}

using L = lategeneration::RoomTables;
// Each case spoils one field and expects the faults that follow from it. Misspelt names such as
// sue5 and numbers just past a family's count, such as use6, are both reported as undeclared
// flags.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LateTablesFault,
    testing::Values(BrokenLate{"HitAreaToAMissingLabel", [](L& t) { t.bg1array[1] = "zoom9"; },
                               "bg1array[1]: the level has no view labelled \"zoom9\""},
                    BrokenLate{"ViewOfAMissingLabel", [](L& t) { t.views[1].label = "zoom2"; },
                               "views[zoom2]: the level has no view labelled \"zoom2\""},
                    BrokenLate{"SyncOfAChildNotInThatView", [](L& t) { t.views[0].syncs[0].path = "link"; },
                               "views[bg1]: 'link' is not placed on frame 1 (\"bg1\")"},
                    BrokenLate{"SyncUnlessAnUndeclaredFlag", [](L& t) { t.views[1].syncs[0].unless = "use6"; },
                               "views[zoom1]: the flag 'use6' is not declared"},
                    BrokenLate{"HotSpotMisspelt", [](L& t) { t.views[1].hotspots[0] = "locker.lock1.hitstobj6"; },
                               "views[zoom1]: 'locker.lock1.hitstobj6' is not placed on frame 2 (\"zoom1\")"},
                    BrokenLate{"ThingOfAnotherView", [](L& t) { t.views[0].things = {1}; },
                               "views[bg1]: 'thing1' is not placed on frame 1 (\"bg1\")"},
                    BrokenLate{"LinkToAMissingLabel", [](L& t) { t.views[1].links[0].view = "zoom7"; },
                               "views[zoom1]: the level has no view labelled \"zoom7\""},
                    BrokenLate{"BackToAMissingLabel", [](L& t) { t.views[1].back = "bg2"; },
                               "views[zoom1]: the level has no view labelled \"bg2\""},
                    BrokenLate{"PanelMissing", [](L& t) { t.panels[0].item = 2; },
                               "panels[2]: 'panel2.close2' is not placed on any frame\n"
                               "panels[2]: 'panel2.obj2' is not placed on any frame"},
                    BrokenLate{"PanelStageOnAnUndeclaredFlag", [](L& t) { t.panels[0].stages[0].flag = "sue5"; },
                               "panels[1]: the flag 'sue5' is not declared"},
                    BrokenLate{"UseRuleSendsAMissingChild", [](L& t) { t.useRules[0].sends[0].path = "locker.lock2"; },
                               "useRules[0] (hot spot 5): 'locker.lock2' is not placed on any frame"},
                    BrokenLate{"UseRuleCheckToAMissingLabel", [](L& t) { t.useRules[0].check->view = "zoom3"; },
                               "useRules[0] (hot spot 5): the level has no view labelled \"zoom3\""},
                    BrokenLate{"UseRuleOfAnItemTheLevelLacks", [](L& t) { t.useRules[0].items = {3}; },
                               "useRules[0] (hot spot 5): item 3 is not one of the level's items"},
                    BrokenLate{"DropOnAnUndeclaredFlag", [](L& t) { t.freefuns[0].guard = "fr2"; },
                               "freefuns[1]: the flag 'fr2' is not declared"},
                    BrokenLate{"MoreItemsThanTheBarHolds", [](L& t) { t.items = 3; },
                               "items: 'storagedevice.stobj3' is not placed on frame 1 (\"bg1\")"}),
    [](const testing::TestParamInfo<BrokenLate>& info) { return std::string(info.param.name); });

// The second generation: its own rows (links hidden once, clue flags, use rules in a view,
// pieces placed one by one, panels by item).

generation2::RoomTables secondTables() {
  // Baseline for the second generation. Its cases also reach in by index, so the first row of
  // placements, panels, useRules and freefuns has to stay, as does the link in views[1].
  generation2::RoomTables t;
  t.level = 9;
  t.items = 2;
  t.bg1array = {"", "zoom1"};
  // The third field of the link is its hiddenOnce flag. It has to be declared, and so do the flags
  // listed in sets: open2 is the last of its family, so open3 in the same place is a fault.
  t.views = {
      {.label = "bg1"},
      {.label = "zoom1", .things = {1}, .links = {{"link", "bg1", "open1"}}, .sets = {"open2"}},
  };
  // placed names a count, not a flag, so it is looked up in t.counts and the flag families don't
  // help it. Faults name the row by its target, as placements[locker].
  t.placements = {{.hotspot = 5, .view = "zoom1", .placed = "placed", .target = "locker", .useFlag = "use5"}};
  // The close button is close1 whatever the item, unlike the late generation, where it takes the
  // item's number. Item 3 is thus looked for at panel3.close1, and gives two faults: the level has
  // no such item, and the path isn't in the scene.
  t.panels = {{1, "th1", "fr1"}};
  // This rule is tied to a view, so its prop must be placed on that view's frame: locker.lock1
  // passes with zoom1 and is a fault once the view is changed to bg1.
  t.useRules = {{.item = 1, .hotspot = 5, .view = "zoom1", .flags = {"use5"}, .prop = "locker.lock1"}};
  t.freefuns = {{1, "fr1", 2}};
  t.flags = kFlags;
  // Declares the name that the placement row uses; without it the baseline itself would have a
  // fault.
  t.counts = {"placed"};
  return t;
}

std::string secondFaults(const generation2::RoomTables& t) { return faultsOf(t, &generation2::checkTables); }

struct BrokenSecond {
  const char* name;
  std::function<void(generation2::RoomTables&)> breakIt;
  const char* fault;
};

void PrintTo(const BrokenSecond& c, std::ostream* os) { *os << c.name; }

class SecondTablesFault : public testing::TestWithParam<BrokenSecond> {};

TEST(SecondTablesCheck, TablesThatMatchTheirSceneHaveNoFault) { EXPECT_EQ(secondFaults(secondTables()), ""); }

TEST_P(SecondTablesFault, IsNamedByItsRowAndPath) {
  auto t = secondTables();
  GetParam().breakIt(t);
  // An extra fault fails the case as surely as a missing one, so the cases also show that a single
  // change isn't reported twice.
  EXPECT_EQ(secondFaults(t), std::string(GetParam().fault) + "\n");
}

using S = generation2::RoomTables;
// Use rules are named here by item and hot spot, as in "useRules[item 1 on 5]", not by index as in
// the late generation. PanelOfAnItemTheLevelLacks is the one case with two messages.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SecondTablesFault,
    testing::Values(BrokenSecond{"ThingOfAnotherView", [](S& t) { t.views[0].things = {1}; },
                                 "views[bg1]: 'thing1' is not placed on frame 1 (\"bg1\")"},
                    BrokenSecond{"LinkHiddenByAnUndeclaredFlag", [](S& t) { t.views[1].links[0].hiddenOnce = "opne1"; },
                                 "views[zoom1]: the flag 'opne1' is not declared"},
                    BrokenSecond{"ClueViewSetsAnUndeclaredFlag", [](S& t) { t.views[1].sets = {"open3"}; },
                                 "views[zoom1]: the flag 'open3' is not declared"},
                    BrokenSecond{"UseRulePropNotInItsView", [](S& t) { t.useRules[0].view = "bg1"; },
                                 "useRules[item 1 on 5]: 'locker.lock1' is not placed on frame 1 (\"bg1\")"},
                    BrokenSecond{"PlacementOfAnUndeclaredCount", [](S& t) { t.placements[0].placed = "plcaed"; },
                                 "placements[locker]: the count 'plcaed' is not declared"},
                    BrokenSecond{"PanelOfAnItemTheLevelLacks", [](S& t) { t.panels[0].item = 3; },
                                 "panels[3]: item 3 is not one of the level's items\n"
                                 "panels[3]: 'panel3.close1' is not placed on any frame"},
                    BrokenSecond{"DropOfAnItemTheLevelLacks", [](S& t) { t.freefuns[0].item = 4; },
                                 "freefuns[1]: item 4 is not one of the level's items"}),
    [](const testing::TestParamInfo<BrokenSecond>& info) { return std::string(info.param.name); });

// Level 8's framework: its bar of objN with things takN, its panels by path with closeMcN; its
// syncs, operations and effects are steps that name what they touch.

constexpr const char* kLevel8Scene = R"({
  "symbols": {
    "room": {
      "class": "checkedRoom",
      "labels": ["bg1", "zoom1"],
      "children": [
        {"symbol": "bar", "name": "inventory", "frames": [1, 2]},
        {"symbol": "box", "name": "hit1", "frames": "bg1"},
        {"symbol": "box", "name": "tak1", "frames": "zoom1"},
        {"symbol": "panel", "name": "lensPanel", "frames": [1, 2]}
      ]
    },
    "bar": {"children": [{"symbol": "box", "name": "obj1"}, {"symbol": "box", "name": "obj2"}]},
    "panel": {"children": [{"symbol": "box", "name": "closeMc1"}]},
    "box": {}
  }
})";

// Baseline for level 8's framework, matched to kLevel8Scene and not to the shared fixture scene. A
// name changed in one has to be changed in the other.
level8framework::LevelTables level8Tables() {
  level8framework::LevelTables t;
  t.level = 8;
  // The bar holds obj1 and obj2, so 2 is the most that fits; with 3 the check looks for
  // inventory.obj3 and reports it.
  t.items = 2;
  t.hitAreas = {"", "zoom1"};
  t.endView = "zoom1";
  t.startedFlag = "fr1";
  using namespace level8framework;
  // A sync step pairs a condition, when, with an action, then. The first hides hit1 on open1; the
  // second has an empty condition. The children must stand on their view's frame: hit1 is on bg1
  // alone, so hiding it from zoom1 is a fault. addToInventory passes although operations lists
  // only lensFun, while an unlisted name such as lensFn is reported.
  t.views = {{.label = "bg1", .sync = {{set("open1"), hide("hit1")}}},
             {.label = "zoom1", .sync = {{{}, arm("tak1", "addToInventory")}}}};
  // Steps refer to an operation by this key, as call("lensFun") does below. The flag it raises is
  // checked under the operation's own name: raising use9 reports as operations[lensFun].
  t.operations = {{"lensFun", raise("use2")}};
  // Flags in clears must be declared just like those a table tests. The row is named by its item,
  // so this one reports as selections[1].
  t.selections = {{.item = 1, .sets = {"open1"}, .clears = {"open2"}}};
  // The panel is given by path and its close button by number, separately from the item: item 2
  // closes with lensPanel.closeMc1. A close of 2 would look for closeMc2, which the panel doesn't
  // have.
  t.panels = {{.item = 2, .panel = "lensPanel", .close = 1, .flag = "use1"}};
  // The hot spot's name marks the row in faults, as useRules[hitstobj5]. It isn't placed in
  // kLevel8Scene, and the baseline is still expected to have no fault. The needs and each effect's
  // target are checked: use6 or a goView to zoom3 would be reported.
  t.useRules = {{.hotspot = "hitstobj5", .needs = {"use5"}, .effects = {goView("zoom1"), call("lensFun")}}};
  // thing gives the child's number, so 1 means tak1, which the scene places on zoom1. With 2 the
  // check looks for tak2 and finds it on no frame.
  t.secondItem = {.thing = 1, .taken = "th1", .once = "use2", .item = 2, .alsoTaken = "th2"};
  t.flags = kFlags;
  return t;
}

// Does the work of faultsOf again because that one loads the shared scene, while this framework
// needs a room whose bar, things and panel carry its own names.
std::string level8Faults(const level8framework::LevelTables& t) {
  tr::SymbolLibrary library;
  library.loadText(kLevel8Scene, "checked-room.json");
  return fixture::joined(level8framework::checkTables(t, room::SceneView(library, *library.find("room"))));
}

struct BrokenLevel8 {
  const char* name;
  std::function<void(level8framework::LevelTables&)> breakIt;
  const char* fault;
};

// As for the other two case types, this keeps a failing case readable by its name.
void PrintTo(const BrokenLevel8& c, std::ostream* os) { *os << c.name; }

class Level8TablesFault : public testing::TestWithParam<BrokenLevel8> {};

TEST(Level8TablesCheck, TablesThatMatchTheirSceneHaveNoFault) { EXPECT_EQ(level8Faults(level8Tables()), ""); }

TEST_P(Level8TablesFault, IsNamedByItsRowAndPath) {
  auto t = level8Tables();
  GetParam().breakIt(t);
  // Every message starts with its row, so this match also proves that the fault is pinned to the
  // right place, down to the step, as in views[zoom1].sync[0].
  EXPECT_EQ(level8Faults(t), std::string(GetParam().fault) + "\n");
}

using E = level8framework::LevelTables;
// The sync cases replace only one half of a step, when or then, and leave the other valid, so the
// fault can come only from the half that was changed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Level8TablesFault,
    testing::Values(BrokenLevel8{"HitAreaToAMissingLabel", [](E& t) { t.hitAreas[1] = "zoom9"; },
                                 "hitAreas[1]: the level has no view labelled \"zoom9\""},
                    BrokenLevel8{"EndViewMissing", [](E& t) { t.endView = "end"; },
                                 "endView: the level has no view labelled \"end\""},
                    BrokenLevel8{"ViewOfAMissingLabel", [](E& t) { t.views[1].label = "zoom2"; },
                                 "views[zoom2]: the level has no view labelled \"zoom2\""},
                    BrokenLevel8{"SelectionClearsAnUndeclaredFlag", [](E& t) { t.selections[0].clears = {"opne2"}; },
                                 "selections[1]: the flag 'opne2' is not declared"},
                    BrokenLevel8{"PanelCloseMisnumbered", [](E& t) { t.panels[0].close = 2; },
                                 "panels[lensPanel]: 'lensPanel.closeMc2' is not placed on any frame"},
                    BrokenLevel8{"UseRuleNeedsAnUndeclaredFlag", [](E& t) { t.useRules[0].needs = {"use6"}; },
                                 "useRules[hitstobj5]: the flag 'use6' is not declared"},
                    BrokenLevel8{"SecondItemFromAMissingThing", [](E& t) { t.secondItem.thing = 2; },
                                 "secondItem: 'tak2' is not placed on any frame"},
                    BrokenLevel8{"SyncOnAChildOfAnotherView",
                                 [](E& t) { t.views[1].sync[0].then = level8framework::hide("hit1"); },
                                 "views[zoom1].sync[0]: 'hit1' is not placed on frame 2 (\"zoom1\")"},
                    BrokenLevel8{"SyncTestsAnUndeclaredFlag",
                                 [](E& t) { t.views[0].sync[0].when = level8framework::set("opne1"); },
                                 "views[bg1].sync[0]: the flag 'opne1' is not declared"},
                    BrokenLevel8{"SyncArmsAnOperationTheLevelLacks",
                                 [](E& t) { t.views[1].sync[0].then = level8framework::arm("tak1", "lensFn"); },
                                 "views[zoom1].sync[0]: names the operation 'lensFn', which the level does not have"},
                    BrokenLevel8{"OperationRaisesAnUndeclaredFlag",
                                 [](E& t) { t.operations["lensFun"] = level8framework::raise("use9"); },
                                 "operations[lensFun]: the flag 'use9' is not declared"},
                    BrokenLevel8{"UseRuleGoesToAMissingView",
                                 [](E& t) { t.useRules[0].effects[0] = level8framework::goView("zoom3"); },
                                 "useRules[hitstobj5]: the level has no view labelled \"zoom3\""},
                    BrokenLevel8{"MoreItemsThanTheBarHolds", [](E& t) { t.items = 3; },
                                 "items: 'inventory.obj3' is not placed on frame 1 (\"bg1\")"}),
    [](const testing::TestParamInfo<BrokenLevel8>& info) { return std::string(info.param.name); });

}  // namespace
