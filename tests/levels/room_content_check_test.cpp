// A level's tables checked against its scene when the game loads: each kind of fault in a table
// is found and named by its level, row and path, on a small room of two views.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "levels/generation1/TableCheck.h"
#include "levels/room/ContentCheck.h"
#include "levels/room/Registration.h"
#include "runtime/Clip.h"
#include "tests/support/CheckedRoom.h"

namespace {

// The faultless starting point. Each case of RoomContentFault takes a fresh copy and spoils it,
// reaching into the rows by index, such as views[1].links[0], so dropping or reordering a row here
// can break a case or make it test something else.
generation1::RoomTables goodTables() {
  generation1::RoomTables t;
  t.level = 9;
  t.items = 2;
  t.bg1array = {"", "zoom1"};
  t.views = {
      {.label = "bg1", .syncs = {{"drawer", 2, {"open1"}}}},
      {.label = "zoom1",
       .things = {1},
       .hotspots = {"locker.lock1.hitstobj5"},
       .syncs = {{"locker", 2, {"use5"}}},
       .links = {{"link", "bg1", "open1"}}},
  };
  // Faults name this row by its panel number, not its index, so the first row reports as
  // panels[1]. The number also forms the paths looked up: panel 2 would need both panel2 and
  // panel2.close2 in the scene.
  t.panels = {{1, 2, "open1"}};
  t.useRules = {{{1}, 5, {"use5"}, "locker.lock1", 2}};
  t.freefuns = {{1, "open1", "fr1", 2}};
  // A family declares its numbered flags up to the count: {"open", 2} covers open1 and open2,
  // which is why a case can use open3 as an undeclared flag.
  t.flags = {{"open", 2}, {"use", 5}, {"fr", 1}, {"th", 2}};
  return t;
}

// The scene is parsed anew on each call, so no case sees another's state. The faults come back as
// strings of their own, which outlive the library and the view over it.
std::vector<std::string> faultsOf(const generation1::RoomTables& t) {
  tr::SymbolLibrary library;
  library.loadText(fixture::kCheckedRoomScene, "checked-room.json");
  return generation1::checkTables(t, room::SceneView(library, *library.find("room")));
}

using fixture::joined;

TEST(RoomContentCheck, TablesThatMatchTheirSceneHaveNoFault) { EXPECT_EQ(joined(faultsOf(goodTables())), ""); }

struct BrokenTable {
  const char* name;
  std::function<void(generation1::RoomTables&)> breakIt;
  const char* fault;  // the one message expected
};

// gtest finds this overload through the argument's namespace and prints the case's name instead of
// the struct's raw bytes.
void PrintTo(const BrokenTable& c, std::ostream* os) { *os << c.name; }

class RoomContentFault : public testing::TestWithParam<BrokenTable> {};

TEST_P(RoomContentFault, IsNamedByItsRowAndPath) {
  auto t = goodTables();
  GetParam().breakIt(t);
  // The whole output is compared, so a further fault raised by the same change fails the case too.
  // The newline closes the last message; a case that expects two, such as PanelMissing, carries
  // the inner newline in its own text.
  EXPECT_EQ(joined(faultsOf(t)), std::string(GetParam().fault) + "\n");
}

using T = generation1::RoomTables;
// The lambda at the end makes each case's name part of its test's name, so the names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoomContentFault,
    testing::Values(BrokenTable{"HitAreaToAMissingLabel", [](T& t) { t.bg1array[1] = "zoom9"; },
                                "bg1array[1]: the level has no view labelled \"zoom9\""},
                    BrokenTable{"ViewOfAMissingLabel", [](T& t) { t.views[1].label = "zoom2"; },
                                "views[zoom2]: the level has no view labelled \"zoom2\""},
                    BrokenTable{"SyncOfAPropNotInThatView", [](T& t) { t.views[0].syncs[0].prop = "locker"; },
                                "views[bg1]: 'locker' is not placed on frame 1 (\"bg1\")"},
                    BrokenTable{"HotSpotMisspelt", [](T& t) { t.views[1].hotspots[0] = "locker.lock1.hitstobj6"; },
                                "views[zoom1]: 'locker.lock1.hitstobj6' is not placed on frame 2 (\"zoom1\")"},
                    BrokenTable{"ThingOfAnotherView", [](T& t) { t.views[0].things = {1}; },
                                "views[bg1]: 'thing1' is not placed on frame 1 (\"bg1\")"},
                    BrokenTable{"LinkToAMissingLabel", [](T& t) { t.views[1].links[0].view = "zoom7"; },
                                "views[zoom1]: the level has no view labelled \"zoom7\""},
                    BrokenTable{"SyncOnAnUndeclaredFlag", [](T& t) { t.views[0].syncs[0].when = {"open3"}; },
                                "views[bg1]: the flag 'open3' is not declared"},
                    BrokenTable{"PanelGateUndeclared", [](T& t) { t.panels[0].gate = "opne1"; },
                                "panels[1]: the flag 'opne1' is not declared"},
                    BrokenTable{"PanelMissing", [](T& t) { t.panels[0].panel = 2; },
                                "panels[2]: 'panel2' is not placed on any frame\n"
                                "panels[2]: 'panel2.close2' is not placed on any frame"},
                    BrokenTable{"UseRulePropMissing", [](T& t) { t.useRules[0].prop = "locker.lock2"; },
                                "useRules[0] (hot spot 5): 'locker.lock2' is not placed on any frame"},
                    BrokenTable{"DropOfAnItemTheLevelLacks", [](T& t) { t.freefuns[0].item = 3; },
                                "freefuns[1]: item 3 is not one of the level's items"},
                    BrokenTable{"MoreItemsThanTheBarHolds", [](T& t) { t.items = 3; },
                                "items: 'storagedevice.stobj3' is not placed on frame 1 (\"bg1\")"}),
    [](const testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.name); });

TEST(RoomContentCheck, ClassesTheSceneNamesMustBeRegistered) {
  tr::SymbolLibrary library;
  library.loadText(fixture::kCheckedRoomScene, "checked-room.json");
  tr::ClassRegistry registry;
  EXPECT_EQ(joined(room::checkClasses(library, registry)),
            "checked-room.json: symbol 'room' names the class 'checkedRoom', which the game does not have\n");
  // The factory returns null and the check still passes: what counts is that the name is
  // registered, not what the factory makes.
  registry.add("checkedRoom", [](const tr::Symbol*) { return std::shared_ptr<tr::Clip>(); });
  EXPECT_EQ(joined(room::checkClasses(library, registry)), "");
}

TEST(RoomContentCheck, AClassNameRegisteredTwiceIsAFaultAndTheFirstStays) {
  tr::ClassRegistry registry;
  std::vector<std::string> faults;
  // Tells which factory ran: 1 at the end means that the second registration was turned away and
  // didn't replace the first.
  int made = 0;
  room::registerClassIn(registry, faults, "curve", [&made](const tr::Symbol*) {
    made = 1;
    return std::shared_ptr<tr::Clip>();
  });
  room::registerClassIn(registry, faults, "curve", [&made](const tr::Symbol*) {
    made = 2;
    return std::shared_ptr<tr::Clip>();
  });
  (*registry.find("curve"))(nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(joined(faults), "the class name 'curve' is registered twice\n");
}

TEST(RoomContentCheck, TheShippedLevelsMatchTheirScenes) {
  // The game's own content: every registered level, its classes, no name registered twice.
  tr::SymbolLibrary library;
  // Scenes are found by file name, .json files starting with "level", so a new level's scene is
  // picked up without a change here.
  for (const auto& e : std::filesystem::directory_iterator(std::string(TR_TESTS_DIR) + "/../assets/scenes"))
    if (e.path().filename().string().starts_with("level") && e.path().extension() == ".json")
      library.loadFile(e.path().string());
  std::vector<std::string> faults = room::checkLevels(library);
  EXPECT_EQ(joined(faults), "");
}

}  // namespace
