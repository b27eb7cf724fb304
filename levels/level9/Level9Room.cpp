// Level 9: a room of two halves on the late generation. Its tables: views, the room halves,
// item panels, use rules with the socket and pair checks, and the drops of items 1 and 7.
#include "levels/lategeneration/Generation.h"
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

// A sync row that makes a child opaque instead of sending it to a frame, for pieces that lie in
// place unseen until their flag is set.
Sync shows(std::string path, room::FlagNames when) {
  return {.path = std::move(path), .when = std::move(when), .alpha = 1.0};
}

// The flags of the five sockets. Flag use4 goes with piece s1 and use8 with s5, so the loops below
// shift by 3; a change to this list has to be matched in their ranges.
const room::FlagNames kSockets{"use4", "use5", "use6", "use7", "use8"};

// The room halves: bgg at one of two heights, each half with its seven hit areas.
constexpr double kHalfX = 562.05;
// Indexed by the flag myvar: false gives the height that shows room1's half, true the one that
// shows room2's.
constexpr double kHalfY[2] = {-15.05, 640.95};
constexpr int kHalfMs = 1000;
// Hit areas 1 to 7 belong to the first half and 8 to 14 to the second, matching the 14 views that
// follow the blank first entry of bg1array.
constexpr int kHitsAHalf = 7;

// Makes the children agree with myvar, so a caller has to write the flag first. It can be run
// again at any time, since it sets both halves and not just the one coming in.
void placeHalf(lategeneration::Level& l) {
  bool second = l.flag("myvar");
  l.node("room1")->visible = !second;
  l.node("room2")->visible = second;
  for (int k = 1; k <= 2 * kHitsAHalf; ++k) {
    auto hit = l.node(numbered("hit", k));
    // With the second half chosen, hit 9 gives true == true and is armed, while hit 3 gives false
    // == true and is not.
    bool armed = (k > kHitsAHalf) == second;
    hit->visible = armed;
    hit->buttonMode = armed;
    // The view is not entered again when the halves change, so the half going out has to lose its
    // handlers here.
    if (armed)
      hit->on(tr::Ev::Press, &l, &lategeneration::Level::hitfun);
    else
      hit->off(tr::Ev::Press, &l, &lategeneration::Level::hitfun);
  }
}

// drums and drums2: the other half slides in behind the cover; its hit areas work at once.
void slideTo(lategeneration::Level& l, bool second) {
  // Written before placeHalf, which reads it to choose the half. The flag also outlasts the view,
  // so a later entry of bg1 opens on the same half.
  l.flag("myvar") = second;
  l.showCover(true);
  auto bgg = l.node("bgg");
  // The bool picks the target height, and the cover stays up until the tween's end callback takes
  // it away after 1000 ms.
  bgg->tween({{tr::TweenProp::X, kHalfX}, {tr::TweenProp::Y, kHalfY[second]}}, kHalfMs, [&l] { l.showCover(false); });
  placeHalf(l);
}

// The room view's own entry step. It puts bgg at its height directly, with no tween, so coming
// back from a close-up shows the half that was left.
void roomHalves(lategeneration::Level& l) {
  auto bgg = l.node("bgg");
  bgg->x = kHalfX;
  bgg->y = kHalfY[l.flag("myvar")];
  placeHalf(l);
  for (int half = 0; half < 2; ++half) {
    // A lambda has no member function to identify it, so the key is built by hand from the level
    // and a serial that differs between the two buttons.
    tr::HandlerKey key;
    key.object = &l;
    key.serial = 0x9a11u + static_cast<std::uint64_t>(half);  // one handler each, however often armed
    auto button = l.node(numbered("room", half + 1));
    button->buttonMode = true;
    // Each button leads to the other half: room1 (half 0) captures second = true, room2 captures
    // false.
    button->on(tr::Ev::Click, key, [&l, second = half == 0](tr::Event&) { slideTo(l, second); });
  }
}

// Rows run from the earliest stage to the latest because earlier flags stay set: once open4 is
// written use2 still holds, so the row for frame 3 has to follow the one for frame 2. The last
// stage needs both things taken.
std::vector<Sync> sww(const std::string& path) {
  return {to(path, 2, {"use2"}), to(path, 3, {"open4"}), to(path, 4, {"th9", "th10"})};
}
// The prefix `at` lets the same rows serve the room, where the desks lie inside bgg, and the
// close-ups, where it is empty.
std::vector<Sync> desks(const std::string& at) {
  return {to(at + "des1", 2, {"open2"}), to(at + "des1", 3, {"th2", "th3"}), to(at + "des2", 2, {"open5"}),
          to(at + "des2", 3, {"th16"})};
}
// Pressing the button sets gap6 at once, before the clip has played. A view entered again after
// leaving midway therefore goes to the rest frame 55 and does not replay from frame 2.
std::vector<Sync> tv(const std::string& path) { return {to(path, 2, {"use11"}), to(path, 55, {"gap6"})}; }

std::vector<View> views() {
  std::vector<Sync> room{to("bgg.table1.tab1", 2, {"open1"}), to("bgg.table1.tab2", 5, {"use3"}),
                         to("bgg.table1.tab3", 2, {"open3"})};
  room = room + desks("bgg.") + std::vector<Sync>{to("bgg.lock1", 5, {"use1"}), to("bgg.lock2", 5, {"use10"})} +
         sww("bgg.sww");
  // Piece s1 follows use4 and so on up to s5 with use8, so a half-filled cabinet shows just the
  // pieces already placed.
  for (int k = 1; k <= 5; ++k) room.push_back(shows(numbered("bgg.cab1.s", k), {numbered("use", k + 3)}));
  room = room +
         std::vector<Sync>{to("bgg.cab1", 2, kSockets), to("bgg.cab2", 2, {"use12"}), to("bgg.cab2", 26, {"gap5"}),
                           to("bgg.mirror1", 6, {"use9"})} +
         tv("bgg.tv") +
         std::vector<Sync>{hide("bgg.thing5", {"th5"}), hide("bgg.thing6", {"th6"}), hide("bgg.thing7", {"th7"})};

  // The close-up repeats the cabinet's pieces under man1. Link ccc10 to the socket view goes once
  // all five are in.
  std::vector<Sync> man;
  for (int k = 1; k <= 5; ++k) man.push_back(shows(numbered("man1.s", k), {numbered("use", k + 3)}));
  man = man + std::vector<Sync>{hide("ccc10", kSockets), to("man1", 2, kSockets)};
  std::vector<Sync> sockets;
  // Each socket swaps its hot spot for its piece: with use4 set, hitstobj4 is hidden and s1 shown.
  for (int k = 4; k <= 8; ++k) {
    sockets.push_back(hide(numbered("hitstobj", k), {numbered("use", k)}));
    sockets.push_back(shows(numbered("s", k - 3), {numbered("use", k)}));
  }
  std::vector<Sync> exit = desks("") + std::vector<Sync>{to("dr", 5, {"use13"})} + tv("tv") + sww("sww");

  // Where a link leads to a lock or hot spot, its view hides it once that flag is set; in zoom19,
  // ccc7 goes with open2, so the solved lock is not entered again. Paths are relative to the view,
  // so one prop may be bgg.lock1 here and lock1 there.
  return {
      {.label = "bg1", .syncs = room, .ownEntry = roomHalves},
      {.label = "zoom1", .sets = {"gap"}},
      {.label = "zoom3", .back = "zoom24"},
      {.label = "zoom5", .back = "zoom19"},
      {.label = "zoom6", .hotspots = {"hitstobj1"}, .syncs = {hide("hitstobj1", {"use1"}), to("lock1", 5, {"use1"})}},
      {.label = "zoom7", .things = {5}},
      {.label = "zoom8", .things = {6}},
      {.label = "zoom9", .things = {7}},
      {.label = "zoom11", .back = "zoom24"},
      {.label = "zoom12",
       .links = {{"ccc6", "zoom13"}},
       .syncs = std::vector<Sync>{to("sww", 2, {"use2"}), hide("ccc6", {"open4"})} + sww("sww")},
      {.label = "zoom13",
       .back = "zoom12",
       .hotspots = {"hitstobj2"},
       .syncs = {hide("hitstobj2", {"use2"}), to("sww", 2, {"use2"})}},
      {.label = "zoom14", .back = "zoom24", .hotspots = {"hitstobj3"}, .syncs = {hide("hitstobj3", {"use3"})}},
      {.label = "zoom15", .links = {{"ccc10", "zoom25"}}, .syncs = man},
      {.label = "zoom16", .hotspots = {"hitstobj9"}, .syncs = {hide("hitstobj9", {"use9"}), to("mirror", 6, {"use9"})}},
      {.label = "zoom17",
       .hotspots = {"hitstobj10"},
       .syncs = {hide("hitstobj10", {"use10"}), to("lock2k", 5, {"use10"})}},
      {.label = "zoom18",
       .hotspots = {"hitstobj11"},
       .syncs = std::vector<Sync>{hide("hitstobj11", {"use11"})} + tv("tv")},
      {.label = "zoom19",
       .links = {{"ccc7", "zoom5"}, {"ccc8", "zoom20"}},
       .syncs = std::vector<Sync>{hide("ccc7", {"open2"}), hide("ccc8", {"open5"})} + desks("")},
      {.label = "zoom20", .back = "zoom19"},
      {.label = "zoom21",
       .hotspots = {"hitstobj12"},
       .syncs = {hide("hitstobj12", {"use12"}), to("dep", 2, {"use12"}), to("dep", 26, {"gap5"})}},
      {.label = "zoom22", .hotspots = {"hitstobj13"}, .syncs = {hide("hitstobj13", {"use13"})}},
      {.label = "zoom23", .links = {{"ccc9", "zoom22"}}, .syncs = exit},
      {.label = "zoom24",
       .links = {{"ccc", "zoom3"}, {"ccc1", "zoom14"}, {"ccc2", "zoom11"}},
       .syncs = {hide("ccc", {"open1"}), to("table.tab1", 2, {"open1"}), hide("ccc1", {"use3"}),
                 to("table.tab2", 5, {"use3"}), hide("ccc2", {"open3"}), to("table.tab3", 2, {"open3"})}},
      {.label = "zoom25",
       .back = "zoom15",
       .hotspots = {"hitstobj4", "hitstobj5", "hitstobj6", "hitstobj7", "hitstobj8"},
       .syncs = sockets},
  };
}

std::vector<UseRule> useRules() {
  // 300 ms after each socket is filled the level checks the five; it goes to the cabinet once all are in.
  const Check socketCheck{.delayMs = 300, .all = kSockets, .view = "zoom15"};
  // Items 14 and 15 may come in either order: the first leaves the check unmet, the second sends
  // obj11 to frame 4. Their flags and displays follow the item, not the hot spot, so item 14 sets
  // use14 and shows s1 on either one.
  const Check pairCheck{.delayMs = 300, .all = {"use14", "use15"}, .sends = {{"panel11.obj11", 4}}};
  // One row for each of hot spots 4 to 8: the item it takes and an alternative, with 0 for none.
  // Items 6 and 10 are interchangeable, so both fit hot spots 5 and 7.
  const int socketItems[5][2] = {{3, 0}, {6, 10}, {5, 0}, {6, 10}, {4, 0}};
  std::vector<UseRule> rules{
      {.items = {2}, .hotspot = 1, .flags = {"use1"}, .sends = {{"lock1", 2}}},
      {.items = {8}, .hotspot = 2, .flags = {"use2"}, .sends = {{"sww", 2}}},
      {.items = {9}, .hotspot = 3, .flags = {"use3"}, .sends = {{"tat.tab2", 2}}},
  };
  // For k = 5 this gives items 6 and 10, hot spot 5, flag use5 and piece s2, with the check that
  // follows each socket.
  for (int k = 4; k <= 8; ++k) {
    std::vector<int> items{socketItems[k - 4][0]};
    if (socketItems[k - 4][1]) items.push_back(socketItems[k - 4][1]);
    rules.push_back({.items = items,
                     .hotspot = k,
                     .flags = {numbered("use", k)},
                     .sends = {{.path = numbered("s", k - 3), .alpha = 1.0}},
                     .check = socketCheck});
  }
  // Frame 2 is where these props take over: mirror and lock2k start opening there, while tv and
  // dep wait for their button.
  rules = rules + std::vector<UseRule>{
                      {.items = {12}, .hotspot = 9, .flags = {"use9"}, .sends = {{"mirror", 2}}},
                      {.items = {13}, .hotspot = 10, .flags = {"use10"}, .sends = {{"lock2k", 2}}},
                      {.items = {18}, .hotspot = 11, .flags = {"use11"}, .sends = {{"tv", 2}}},
                      {.items = {16}, .hotspot = 12, .flags = {"use12"}, .sends = {{"dep", 2}}},
                      {.items = {17}, .hotspot = 13, .flags = {"use13"}, .sends = {{"door", 2}}, .interAdFun = true},
                  };
  // Items 14 and 15 fit either hot spot of item 11's panel; each shows its own display there.
  for (int spot : {14, 15})
    for (int item : {14, 15})
      rules.push_back({.items = {item},
                       .hotspot = spot,
                       .flags = {numbered("use", item)},
                       .sends = {{.path = numbered("panel11.obj11.s", item - 13), .alpha = 1.0}},
                       .hotspotStays = true,
                       .check = pairCheck});
  return rules;
}

// Puts the tables together. The flag families have to cover the names used above: th has one flag
// for each of the 18 items, and the bare gap has its own row with count 0, apart from gap1 to
// gap15.
RoomTables tables9() {
  const tr::Point out{-1789.4, 353.7};
  return {
      .level = 9,
      .items = 18,
      .bg1array = {" ", "zoom1", "zoom12", "zoom19", "zoom9", "zoom18", "zoom24", "zoom23", "zoom8", "zoom7", "zoom16",
                   "zoom17", "zoom21", "zoom6", "zoom15"},
      .currentbg = false,
      .panelIn = {497.1, 349.2},
      .views = views(),
      .panels = {{.item = 1, .out = out},
                 {.item = 7, .out = out},
                 {.item = 11,
                  .out = out,
                  .stages = {{"gap7", 2, 2}, {"gap8", 3, 3}, {"gap9", 4, 4}, {"gap10", 5, 5}, {"gap11", 6, 6}},
                  .dropWhen = {"th18"}}},
      .useRules = useRules(),
      .freefuns = {{.n = 2, .flag = "open2", .guard = "fr2", .item = 1},
                   {.n = 3, .flag = "open3", .guard = "fr3", .item = 7}},
      .flags = {{"th", 18}, {"use", 15}, {"open", 5}, {"gap", 0}, {"gap", 15}, {"fr", 3}, {"a", 11}, {"myvar", 0}},
  };
}

// Built during static initialisation, in order of definition within the file. It has to stay below
// kSockets, which views() and useRules() read while the tables are made.
const lategeneration::LevelRegistration registration("level9", tables9());

}  // namespace
