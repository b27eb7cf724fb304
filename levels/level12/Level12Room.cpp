// Level 12, the last room: the cabinet, the memory board, the placement grid and the door out, on
// the late generation. Its props set themselves up from the flags, so its views only wire their
// loose things and links. Its tables: views, item panels, use rules, the drop of item 4.
#include "levels/lategeneration/Level.h"
#include "levels/lategeneration/Rows.h"
#include "levels/room/Names.h"

namespace {

using room::numbered;

using lategeneration::Check;
using lategeneration::Count;
using lategeneration::Face;
using lategeneration::hide;
using lategeneration::Panel;
using lategeneration::RoomTables;
using lategeneration::Send;
using lategeneration::Sync;
using lategeneration::UseRule;
using lategeneration::View;
using room::operator+;

// Flags named prefix + from .. prefix + to.
room::FlagNames range(const char* prefix, int from, int to) {
  room::FlagNames names;
  for (int k = from; k <= to; ++k) names.push_back(numbered(prefix, k));
  return names;
}

const room::FlagNames kSockets = range("use", 23, 26);  // the four sockets of place23
const room::FlagNames kGrid = range("use", 2, 17);      // the sixteen cells of the grid

// The room view hides the copies of the loose things once taken and shows ct's state on `cup`.
std::vector<Sync> roomView() {
  std::vector<Sync> rows{hide("thing13", {"th13"})};
  for (int k = 22; k <= 37; ++k) rows.push_back(hide(numbered("thing", k), {numbered("th", k)}));
  rows.push_back(hide("cup.thing3", {"th3"}));
  rows.push_back(lategeneration::to("cup.cyy", 2, {"pan3"}));
  return rows;
}

// A sub-view's link zss1, hidden once the sub-view has closed for good.
View linked(std::string label, std::string to, room::FlagNames closedWhen) {
  return {
      .label = std::move(label), .links = {{"zss1", std::move(to)}}, .syncs = {hide("zss1", std::move(closedWhen))}};
}

std::vector<View> views() {
  return {
      {.label = "bg1", .syncs = roomView()},       {.label = "zoom2", .things = {13}},
      linked("zoom6", "zoom7", {"open1"}),  // zsssfun11
      {.label = "zoom7", .back = "zoom6"},         {.label = "zoom11", .things = {3}},
      linked("zoom12", "zoom14", {"open2"}),  // zsssfun1
      {.label = "zoom14", .back = "zoom12"},       {.label = "zoom15", .things = {26, 28, 29, 30}},
      {.label = "zoom17", .things = {22, 25, 32}}, {.label = "zoom18", .things = {31, 34, 36}},
      {.label = "zoom19", .things = {23, 24, 27}}, {.label = "zoom21", .things = {33, 35, 37}},
      linked("zoom22", "zoom23", kSockets),  // zsssfunk11
      {.label = "zoom23", .back = "zoom22"},
  };
}

// All five panels slide out to the same point off the stage.
constexpr tr::Point kPanelOut{-700, 284};

std::vector<Panel> panels() {
  return {
      {.item = 1, .out = kPanelOut, .dropWhen = {"th6"}, .guard = "fr1"},
      {.item = 2, .out = kPanelOut, .dropWhen = {"th7"}, .guard = "fr2"},
      {.item = 3, .out = kPanelOut, .dropWhen = {"th4"}, .guard = "fr3"},
      {.item = 4, .out = kPanelOut},  // item 4 leaves through freefun1 only
      // The box icon shown again on its frame 2, so the things taken meanwhile are hidden on it.
      {.item = 5, .out = kPanelOut, .dropWhen = range("th", 8, 11), .guard = "fr4", .iconRefresh = 2},
  };
}

// Cell C of the grid belongs to hot spot C + 1 and takes these items.
const std::vector<std::vector<int>> kGridItems{{22}, {31}, {33}, {37},     {24, 36}, {25}, {34}, {35},
                                               {23}, {27}, {32}, {24, 36}, {26},     {29}, {28}, {30}};

// success: the sixteenth piece asks for the advert at once; 300 ms later the grid opens.
const Check kSuccess{
    .delayMs = 300, .all = kGrid, .sends = {{"panel5.objj", 2}}, .decidesAtUse = true, .interAdFun = true};
// success1: the fourth socket asks for the advert; 300 ms later the level goes to "zoom22".
const Check kSuccess1{.delayMs = 300, .all = kSockets, .view = "zoom22", .decidesAtUse = true, .interAdFun = true};
// success2: the sixth piece on place28 shows the memory board at once.
const Check kSuccess2{
    .sends = {{"place28", 2}}, .count = "mcc", .countIs = 6, .decidesAtUse = true, .interAdFun = true};

// The grid's fills, each only while its cell is empty, mirrored on item 5's icon.
std::vector<UseRule> grid() {
  std::vector<UseRule> rules;
  for (int c = 1; c <= 16; ++c) {
    std::string use = numbered("use", c + 1);
    rules.push_back(
        {.items = kGridItems[static_cast<std::size_t>(c - 1)],
         .hotspot = c + 1,
         .flags = {use},
         .sends = {{numbered("panel5.objj.ss.s", c), 2}, {numbered("storagedevice.stobj5.obj5.ss.s", c), 2}},
         .hotspotStays = true,
         .check = kSuccess,
         .unless = use});
  }
  return rules;
}

// The ranged rule of place28: any of items 16 to 21 on any of its six hot spots shows its face.
std::vector<UseRule> faces() {
  std::vector<UseRule> rules;
  for (int spot = 28; spot <= 33; ++spot)
    rules.push_back(
        {.items = {16, 17, 18, 19, 20, 21},
         .hotspot = spot,
         .flags = {numbered("use", spot)},
         .check = kSuccess2,
         .view = "zoom7",
         .face =
             Face{.cell = numbered("place28.puz.s", spot - 27), .record = numbered("pyvar", spot - 27), .offset = 14},
         .counts = "mcc"});
  return rules;
}

// The four sockets of place23: items 10, 8, 9 and 11.
std::vector<UseRule> sockets() {
  std::vector<UseRule> rules;
  const int items[] = {10, 8, 9, 11};
  for (int k = 1; k <= 4; ++k)
    rules.push_back({.items = {items[k - 1]},
                     .hotspot = 22 + k,
                     .flags = {numbered("use", 22 + k)},
                     .sends = {{numbered("place23.s", k), 2}},
                     .hotspotStays = true,
                     .check = kSuccess1,
                     .view = "zoom23"});
  return rules;
}

Send plays(std::string path, int frame) { return {.path = std::move(path), .frame = frame, .plays = true}; }

std::vector<UseRule> useRules() {
  // Item 6 serves two hot spots and leaves the bar at the second of its uses.
  const room::FlagNames itemSixDone{"use1", "use27"};
  return std::vector<UseRule>{
             {.items = {6},
              .hotspot = 1,
              .flags = {"use1"},
              .sends = {plays("panel2.objj", 2)},
              .removesOnceAll = itemSixDone},
         } +
         grid() +
         std::vector<UseRule>{
             {.items = {13},
              .hotspot = 18,
              .flags = {"use18"},
              .sends = {{"place18", 2}},
              .hotspotStays = true,
              .view = "zoom3"},
             {.items = {12}, .hotspot = 19, .flags = {"use19"}, .sends = {plays("place19.cup1", 2)}, .view = "zoom5"},
             {.items = {14}, .hotspot = 20, .flags = {"use20"}, .sends = {plays("place20.cup2", 2)}, .view = "zoom8"},
             {.items = {7},
              .hotspot = 21,
              .flags = {"use21"},
              .sends = {plays("place21", 2)},
              .hotspotStays = true,
              .view = "zoom10"},
             // The door out: the end of the game follows from its play.
             {.items = {15},
              .hotspot = 22,
              .flags = {"use22"},
              .sends = {plays("place22", 2)},
              .hotspotStays = true,
              .view = "zoom24"},
         } +
         sockets() +
         std::vector<UseRule>{
             {.items = {6},
              .hotspot = 27,
              .flags = {"use27"},
              .sends = {plays("place27", 4)},
              .hotspotStays = true,
              .removesOnceAll = itemSixDone},
         } +
         faces();
}

std::vector<Count> counts() {
  std::vector<Count> rows{{"mcc", 0}};
  for (int k = 1; k <= 6; ++k) rows.push_back({numbered("pyvar", k), 1});
  for (int k = 1; k <= 12; ++k) rows.push_back({numbered("myvar", k), 1});
  return rows;
}

RoomTables tables12() {
  return {
      .level = 12,
      .items = 37,
      .bg1array = {"", "zoom2", "zoom3", "zoom5", "zoom6", "zoom8", "zoom9", "zoom10", "zoom11", "zoom12", "zoom15",
                   "zoom17", "zoom18", "zoom19", "zoom21", "zoom22", "zoom24"},
      .panelIn = {640, 284},
      .endPage = room::shellcontract::EndPage::Totals,
      .animationCover = lategeneration::kPanelCover,
      .iconOnChild = true,
      .panelClose = "close",
      .panelContent = "objj",
      .views = views(),
      .panels = panels(),
      .useRules = useRules(),
      // freefun1 drops item 4 once, whatever the flags.
      .freefuns = {{.n = 1, .guard = "fr6", .item = 4}},
      .flags = {{"th", 40}, {"use", 33}, {"open", 4}, {"pan", 4}, {"fr", 6}},
      .counts = counts(),
  };
}

const lategeneration::LevelRegistration registration("level12", tables12());

}  // namespace
