// Level 11: the room of the bird, the socket box and the long exit chain, on the late generation.
// Its tables: views, item panels, use rules and the drops of items 5, 13 and 17.
#include "levels/lategeneration/Level.h"
#include "levels/lategeneration/Rows.h"
#include "levels/room/Names.h"

namespace {

using room::numbered;

using lategeneration::Check;
using lategeneration::hide;
using lategeneration::Panel;
using lategeneration::RoomTables;
using lategeneration::Send;
using lategeneration::Sync;
using lategeneration::to;
using lategeneration::UseRule;
using lategeneration::View;
using room::operator+;

// The four socket uses of `black`, filled by items 6 to 9 in any order.
const room::FlagNames kSockets{"use3", "use4", "use5", "use6"};

// The socket box `cup2`: its sockets follow the uses of `black`; open once `puv2` is solved.
std::vector<Sync> socketBox() {
  std::vector<Sync> rows;
  for (int k = 1; k <= 4; ++k) rows.push_back(to(numbered("cup2.s", k), 2, {numbered("use", k + 2)}));
  return rows + std::vector<Sync>{to("cup2", 2, {"open2"}), to("cup2", 3, {"th10"})};
}

// The bird prop `cup1`: fed, tapped three times, emptied.
std::vector<Sync> bird() { return {to("cup1", 2, {"use2"}), to("cup1", 3, {"gap"}), to("cup1", 4, {"th4"})}; }

std::vector<Sync> roomView() {
  std::vector<Sync> rows{hide("thing1", {"th1"})};
  for (int k = 6; k <= 9; ++k) rows.push_back(hide(numbered("thing", k), {numbered("th", k)}));
  rows.push_back(to("cup", 4, {"use1"}));
  rows = rows + bird();
  rows = rows + std::vector<Sync>{to("draw1", 2, {"open1"}), to("draw1", 3, {"th5"})};
  rows = rows + socketBox();
  return rows + std::vector<Sync>{
                    to("draw2", 5, {"use7"}),      to("draw2", 6, {"th12"}),  to("box", 5, {"use9"}),
                    hide("thing15", {"th15"}),     to("dram", 8, {"use8"}),   to("bero", 2, {"open3"}),
                    hide("hitstobj13", {"use13"}), to("hep", 175, {"use13"}), to("hep", 175, {"gap20"}),
                };
}

// "zoom14": each filled socket shown, and `black` open once all four are.
std::vector<Sync> sockets() {
  std::vector<Sync> rows;
  for (int k = 1; k <= 4; ++k) {
    rows.push_back(hide(numbered("hitstobj", k + 2), {numbered("use", k + 2)}));
    rows.push_back(to(numbered("black.s", k), 2, {numbered("use", k + 2)}));
  }
  rows.push_back(to("black", 2, kSockets));
  return rows;
}

std::vector<View> views() {
  return {
      {.label = "bg1", .hotspots = {"hitstobj13"}, .syncs = roomView()},
      {.label = "zoom1", .things = {1}},
      {.label = "zoom2", .hotspots = {"hitstobj1"}, .syncs = {hide("hitstobj1", {"use1"}), to("cup", 4, {"use1"})}},
      {.label = "zoom4",
       .links = {{"ccc", "zoom14"}, {"ccp", "zoom28"}},
       .syncs = socketBox() + std::vector<Sync>{hide("ccc", {"open2"}), hide("ccp", {"gap"})} + bird()},
      {.label = "zoom7",
       .hotspots = {"hitstobj7"},
       .links = {{"ccc1", "zoom8"}},
       .syncs = {hide("ccc1", {"open1"}), to("draw1", 2, {"open1"}), to("draw1", 3, {"th5"}),
                 hide("hitstobj7", {"use7"}), to("draw2", 5, {"use7"}), to("draw2", 6, {"th12"})}},
      {.label = "zoom8", .back = "zoom7"},
      {.label = "zoom10", .things = {6}},
      {.label = "zoom11", .things = {7}},
      {.label = "zoom12", .things = {8}},
      {.label = "zoom13", .things = {9}},
      {.label = "zoom14",
       .back = "zoom4",
       .hotspots = {"hitstobj3", "hitstobj4", "hitstobj5", "hitstobj6"},
       .syncs = sockets()},
      {.label = "zoom16", .hotspots = {"hitstobj8"}, .syncs = {hide("hitstobj8", {"use8"}), to("drum", 8, {"use8"})}},
      {.label = "zoom17", .things = {15}},
      {.label = "zoom19", .hotspots = {"hitstobj9"}, .syncs = {hide("hitstobj9", {"use9"}), to("box", 5, {"use9"})}},
      {.label = "zoom23", .links = {{"ccc2", "zoom24"}}, .syncs = {hide("ccc2", {"open3"}), to("bero", 2, {"open3"})}},
      {.label = "zoom24", .back = "zoom23"},
      {.label = "zoom26", .syncs = {to("pep", 3, {"use13"})}},
      {.label = "zoom27", .hotspots = {"hitstobj12"}, .syncs = {hide("hitstobj12", {"use12"})}},
      {.label = "zoom28",
       .back = "zoom4",
       .hotspots = {"hitstobj2"},
       .syncs = {hide("hitstobj2", {"use2"}), to("agbird", 2, {"use2"})}},
      // Reached after item 20's use, its entry starts the end sequence.
      {.label = "zoom30",
       .links = {{"dd", "zoom27"}},
       .syncs = std::vector<Sync>{to("cup", 4, {"use1"})} + socketBox() + bird() +
                std::vector<Sync>{hide("dd", {"use12"}), to("door", 5, {"use12"})}},
  };
}

// The panels slide out to where they rest between openings, left of the stage.
constexpr tr::Point kOut{-1789.4, 353.7};

std::vector<Panel> panels() {
  return {
      {.item = 2, .out = kOut, .dropWhen = {"th3"}},
      // Item 4's front face again after a look at `car` or `mty`, unless the sequence is solved.
      {.item = 4,
       .out = kOut,
       .stages = {{"gap22", 1, 1}, {"gap77", 1, 1}, {"gap17", 3, 3}, {"gap18", 4, 4}},
       .dropWhen = {"th18"}},
      {.item = 5, .out = kOut},
      {.item = 10, .out = kOut, .stages = {{"gap14", 2, 2}}, .dropWhen = {"th11"}},
      {.item = 13, .out = kOut, .stages = {{"gap13", 2, 2}}},
      {.item = 16, .out = kOut, .stages = {{"gap15", 6, 6}}, .dropWhen = {"th17"}},
      {.item = 17, .out = kOut},
      {.item = 19, .out = kOut, .stages = {{"gap16", 2, 2}}, .dropWhen = {"th21"}},
  };
}

std::vector<UseRule> useRules() {
  // 100 ms after each socket use: `black` opens where it is shown, with an interstitial.
  const Check socketCheck{.delayMs = 100,
                          .all = kSockets,
                          .sends = {{.path = "black", .frame = 2}},
                          .sendsWhereShown = true,
                          .interAdFun = true};
  std::vector<UseRule> rules{
      {.items = {1}, .hotspot = 1, .flags = {"use1"}, .sends = {{"cup", 2}}},
      {.items = {3}, .hotspot = 2, .flags = {"use2"}, .sends = {{"agbird", 2}}},
  };
  for (int k = 3; k <= 6; ++k)
    rules.push_back({.items = {6, 7, 8, 9},
                     .hotspot = k,
                     .flags = {numbered("use", k)},
                     .sends = {{numbered("black.s", k - 2), 2}},
                     .check = socketCheck});
  return rules +
         std::vector<UseRule>{
             {.items = {11}, .hotspot = 7, .flags = {"use7"}, .sends = {{"draw2", 2}}},
             {.items = {12}, .hotspot = 8, .flags = {"use8"}, .sends = {{"drum", 2}}},
             {.items = {14}, .hotspot = 9, .flags = {"use9"}, .sends = {{"box", 2}}},
             {.items = {15}, .hotspot = 10, .flags = {"use10"}, .sends = {{"panel13.obj13", 2}}},
             {.items = {18}, .hotspot = 11, .flags = {"use11"}, .sends = {{"panel19.obj19", 2}}},
             {.items = {20}, .hotspot = 12, .flags = {"use12"}, .sends = {{"drr", 2}}, .interAdFun = true},
             {.items = {21}, .hotspot = 13, .flags = {"use13"}, .sends = {{.path = "hep", .frame = 2, .plays = true}}},
         };
}

RoomTables tables11() {
  return {
      .level = 11,
      .items = 21,
      .bg1array = {" ", "zoom1", "zoom2", "zoom4", "zoom23", "zoom7", "zoom17", "zoom16", "zoom19", "zoom17", "zoom30",
                   "zoom10", "zoom11", "zoom12", "zoom13"},
      .panelIn = {640, 290},
      .views = views(),
      .panels = panels(),
      .useRules = useRules(),
      .freefuns = {{.n = 2, .flag = "open2", .guard = "fr2", .item = 5},
                   {.n = 3, .flag = "open3", .guard = "fr3", .item = 13},
                   {.n = 4, .flag = "open4", .guard = "fr4", .item = 17}},
      .flags = {{"th", 21}, {"use", 13}, {"open", 4}, {"gap", 0}, {"gap", 77}, {"a", 19}, {"fr", 4}},
      .counts = {{.name = "cnt1"}},
  };
}

const lategeneration::LevelRegistration registration("level11", tables11());

}  // namespace
