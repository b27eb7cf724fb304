// Level 10: the room of the suitcase, the locker, the tables and the ball maze, on the late
// generation. Its tables: views, item panels, use rules and the drop of item 3.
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
using lategeneration::Spend;
using lategeneration::Stage;
using lategeneration::Sync;
using lategeneration::to;
using lategeneration::UseRule;
using lategeneration::View;
using lategeneration::ViewLink;
using room::operator+;

// The four socket uses of `black`, one for each hot spot from 5 to 8. The socket scripts in the
// puzzles test the same four names before they turn `black` into the maze, so both lists must name
// the same flags.
const room::FlagNames kSockets{"use5", "use6", "use7", "use8"};
// Four uses on the h clips and a fifth in item 9's panel. `itemTenBack` tests the same five flags
// to decide whether item 10 shows again after a play.
const room::FlagNames kItemTenUses{"use9", "use10", "use11", "use12", "use13"};

// The suitcase, in the room view and its close-up: the highest stage reached.
std::vector<Sync> suitcase() {
  std::vector<Sync> rows{to("suitcase", 1, {"gap"})};
  // Stage k rests on frame k + 2, as in the prop's own script: "gap1" gives frame 3 and "gap6"
  // frame 8. The rows rise with the stages because the earlier flags stay set.
  for (int k = 1; k <= 6; ++k) rows.push_back(to("suitcase", k + 2, {numbered("gap", k)}));
  return rows;
}

// The four h clips inside `holder` ("" for the view itself), each at rest once used.
std::vector<Sync> hClips(const std::string& holder) {
  std::vector<Sync> rows;
  // The first clip goes with "use9", so k = 1 and the holder "lock1." give "lock1.h1" at frame 14.
  // That frame ends each clip's play, even for the clip that passes through 15 to 17 first.
  for (int k = 1; k <= 4; ++k) rows.push_back(to(holder + numbered("h", k), 14, {numbered("use", k + 8)}));
  return rows;
}

// The socket box's displays, and the box open once the maze is solved.
std::vector<Sync> socketBox() {
  std::vector<Sync> rows;
  // Socket 1 follows "use5" and socket 4 "use8". Only the sockets are set here: "zoom6" and
  // "zoom17" add the row for `table2` itself.
  for (int k = 1; k <= 4; ++k) rows.push_back(to(numbered("table2.s", k), 2, {numbered("use", k + 4)}));
  return rows;
}

// The tables of "zoom6" and "zoom17".
std::vector<Sync> tables() {
  // For `table3` and `table4` the row of the taken thing comes after the row of the opened table,
  // since both flags are set by then.
  return {to("table1", 2, {"open1"}), to("table3", 2, {"open4"}), to("table3", 3, {"th9"}), to("table4", 2, {"gap16"}),
          to("table4", 3, {"th8"})};
}

std::vector<View> views() {
  // Filled sockets alone don't open the box: "open3", which the maze writes when solved, is needed
  // too.
  const room::FlagNames boxOpen = kSockets + room::FlagNames{"open3"};
  std::vector<Sync> maze;
  for (int k = 1; k <= 4; ++k) {
    // Until "gap35" is set, each socket is restored on its own: "use5" hides `hitstobj5` and puts
    // `black.s1` on frame 2. Afterwards `black` shows the maze, and these rows no longer apply.
    Sync spot = hide(numbered("hitstobj", k + 4), {numbered("use", k + 4)});
    spot.unless = "gap35";
    Sync socket = to(numbered("black.s", k), 2, {numbered("use", k + 4)});
    socket.unless = "gap35";
    maze.push_back(spot);
    maze.push_back(socket);
  }
  // Either condition is enough to show the maze, the four uses or "gap35", so the same rows are
  // added once for each.
  for (const auto& when : {kSockets, room::FlagNames{"gap35"}}) {
    for (int k = 5; k <= 8; ++k) maze.push_back(hide(numbered("hitstobj", k), when));
    maze.push_back(to("black", 2, when));
  }
  std::vector<Sync> zoom13 = hClips("");
  for (int k = 9; k <= 12; ++k) zoom13.push_back(hide(numbered("hitstobj", k), {numbered("use", k)}));
  zoom13.push_back(hide("thing4", {"th4"}));

  // In "zoom6" the links to the puzzles hide on flags that the puzzles write before they go back
  // there, so a solved one isn't entered again.
  return {
      {.label = "bg1",
       .syncs = suitcase() +
                std::vector<Sync>{to("sofa1", 2, {"use1"}), to("sofa1", 3, {"gap7"}), to("lock1", 6, {"use2"}),
                                  to("table1", 2, {"open1"}), hide("thing6", {"th6"}), to("table4", 2, {"gap16"}),
                                  to("table3", 2, {"open4"}), to("table3", 3, {"th9"})} +
                hClips("lock1.") +
                std::vector<Sync>{to("chair", 14, {"use15"}), to("table4", 3, {"th8"}), to("table2", 2, boxOpen)}},
      {.label = "zoom1", .syncs = suitcase()},
      {.label = "zoom2",
       .hotspots = {"hitstobj1"},
       .syncs = {hide("hitstobj1", {"use1"}), to("sofa", 2, {"use1"}), to("sofa", 3, {"gap7"})}},
      {.label = "zoom3",
       .links = {{"ccc", "zoom4"}},
       .syncs = std::vector<Sync>{hide("ccc", {"use2"}), to("lock1", 6, {"use2"})} + hClips("lock1.")},
      {.label = "zoom4", .hotspots = {"hitstobj2"}, .syncs = {hide("hitstobj2", {"use2"})}},
      {.label = "zoom6",
       .links = {{"ccc1", "zoom7"}, {"ccc2", "zoom12"}, {"ccc3", "zoom14"}},
       .syncs = std::vector<Sync>{hide("ccc1", {"open1"}), hide("ccc3", {"open4"})} + tables() + socketBox() +
                std::vector<Sync>{hide("ccc2", boxOpen), to("table2", 2, boxOpen)}},
      {.label = "zoom7", .back = "zoom6"},
      {.label = "zoom8", .things = {6}},
      {.label = "zoom12",
       .back = "zoom6",
       .hotspots = {"hitstobj5", "hitstobj6", "hitstobj7", "hitstobj8"},
       .syncs = maze},
      {.label = "zoom13",
       .things = {4},
       .hotspots = {"hitstobj9", "hitstobj10", "hitstobj11", "hitstobj12"},
       .syncs = zoom13},
      {.label = "zoom14", .back = "zoom6"},
      {.label = "zoom17",
       .things = {6},
       .hotspots = {"hitstobj15"},
       .syncs = std::vector<Sync>{hide("hitstobj15", {"use15"}), to("chair", 14, {"use15"})} + socketBox() +
                std::vector<Sync>{to("table2", 2, boxOpen)} + tables()},
      {.label = "zoom18", .things = {17}},
      {.label = "zoom19", .links = {{"ccc4", "zoom20"}}, .syncs = {hide("ccc4", {"use16"}), to("ddr", 5, {"use16"})}},
      {.label = "zoom20", .hotspots = {"hitstobj16"}, .syncs = {hide("hitstobj16", {"use16"})}},
  };
}

std::vector<Panel> panels() {
  // A stage pairs a flag with the content's frame and then the icon's. For item 4, "gap17" gives
  // content frame 3, where the solved button lock sends it, and icon frame 4. Item 3 has no
  // `dropWhen` because its drop hangs on "open2" in the `freefuns` row.
  return {
      // Item 3's close-up: shown again first; its stages follow the four steps of its content.
      {.item = 3,
       .out = {-1789.4, 353.7},
       .stages = {{"gap9", 2, 2}, {"gap10", 3, 3}, {"gap11", 4, 4}, {"gap12", 5, 5}},
       .showsItemFirst = true},
      {.item = 5, .out = {-1589.4, 353.5}, .stages = {{"gap15", 8, 8}}, .dropWhen = {"th7"}},
      // Item 4's icon shows the open close-up from its frame 4 on.
      {.item = 4, .out = {-1789.4, 353.7}, .stages = {{"gap17", 3, 4}}, .dropWhen = {"th11", "th12", "th13", "th14"}},
      {.item = 8, .out = {-1789.8, 353.7}, .stages = {{"gap19", 3, 3}}, .dropWhen = {"th16"}},
      {.item = 9, .out = {-1989.4, 393.9}, .stages = {{"gap18", 22, 22}}, .dropWhen = {"th15"}},
  };
}

std::vector<UseRule> useRules() {
  // Item 10 is used five times; 300 ms after each use the level removes it once all five are done.
  const Check itemTenCheck{.delayMs = 300, .all = kItemTenUses, .removes = 10};
  // Hot spot n sets "use" n throughout, and the views rely on that to hide spent spots. For the
  // sofa and the locker, frame 2 is where the prop's own script takes over.
  std::vector<UseRule> rules{
      {.items = {1}, .hotspot = 1, .flags = {"use1"}, .sends = {{"sofa", 2}}},
      {.items = {2}, .hotspot = 2, .flags = {"use2"}, .sends = {{"locker", 2}}},
      {.items = {6}, .hotspot = 3, .flags = {"use3"}, .sends = {{"panel5.obj5", 2}}},
      // Hot spot 4 stands on the content's frame 2, which the rule leaves.
      {.items = {7}, .hotspot = 4, .flags = {"use4"}, .sends = {{"panel3.obj3", 3}}, .hotspotStays = true},
  };
  // Items 11 to 14 fit any of the four sockets: hot spot 6 sets "use6" and fills `black.s2`. No
  // check is needed, as the socket's own frame 2 tests whether all four are filled.
  for (int k = 5; k <= 8; ++k)
    rules.push_back({.items = {11, 12, 13, 14},
                     .hotspot = k,
                     .flags = {numbered("use", k)},
                     .sends = {{numbered("black.s", k - 4), 2}}});
  // Hot spot 9 starts `h1` and hot spot 12 `h4`. The item is hidden, not spent, so that the end of
  // the clip's play can show it again for the next use.
  for (int k = 9; k <= 12; ++k)
    rules.push_back({.items = {10},
                     .hotspot = k,
                     .flags = {numbered("use", k)},
                     .sends = {{numbered("h", k - 8), 2}},
                     .spend = Spend::Hide,
                     .check = itemTenCheck});
  // The fifth use carries the same check as the clips, so item 10 goes whichever use comes last.
  rules.push_back({.items = {10},
                   .hotspot = 13,
                   .flags = {"use13"},
                   .sends = {{"panel9.obj9", 2}},
                   .spend = Spend::Hide,
                   .check = itemTenCheck});
  rules.push_back({.items = {15}, .hotspot = 14, .flags = {"use14"}, .sends = {{"panel8.obj8", 2}}});
  rules.push_back({.items = {16}, .hotspot = 15, .flags = {"use15"}, .sends = {{"chair", 2}}});
  // The door plays its frames 2 to 4 and jumps to "zoom19", where "use16" now hides the link and
  // puts `ddr` on frame 5.
  rules.push_back({.items = {17}, .hotspot = 16, .flags = {"use16"}, .sends = {{"door", 2}}, .interAdFun = true});
  return rules;
}

// Views absent from `bg1array` are reached another way: "zoom4", "zoom7", "zoom12", "zoom14" and
// "zoom20" by links, "zoom13" and "zoom18" by buttons on the lock box and the chair. The numbers
// in `flags` must keep up with the highest flag in use, such as "use16" or "gap35".
RoomTables tables10() {
  return {
      .level = 10,
      .items = 17,
      .bg1array = {" ", "zoom1", "zoom3", "zoom2", "zoom17", "zoom6", "zoom8", "zoom19"},
      .panelIn = {559.05, 345.15},
      .views = views(),
      .panels = panels(),
      .useRules = useRules(),
      .freefuns = {{.n = 2, .flag = "open2", .guard = "fr2", .item = 3}},
      .flags = {{"th", 17}, {"use", 16}, {"open", 4}, {"gap", 0}, {"gap", 35}, {"a", 9}, {"fr", 2}},
  };
}

// The tables are built during static initialisation, in order of definition within the file, so
// `kSockets` and `kItemTenUses` must stay above this line or they would be read before they exist.
const lategeneration::LevelRegistration registration("level10", tables10());

}  // namespace
