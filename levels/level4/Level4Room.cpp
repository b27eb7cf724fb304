// Level 4's room: its numbers, views and hub, hit areas, use rules, item panels and the drawer
// lock's drop, on the first generation of the room framework.
#include "levels/generation1/Level.h"

namespace level4 {

namespace {

using generation1::Sync;
using generation1::View;

const std::vector<Sync> kMixerRuns = {{"mixi", 2, {"open2"}}, {"mixi", 3, {"use1"}}, {"mixi", 15, {"use2"}}};
const std::vector<Sync> kFridge = {{"fridge", 2, {"open1"}}};
const std::vector<Sync> kCupboard = {{"cupboard", 2, {"open7"}}};
const std::vector<Sync> kDrawer = {{"draw1", 2, {"open9"}}};

// Taking item 2 empties the fridge of the view it was taken in, once.
void fridgeHook(generation1::Level& l) {
  if (l.flag("th2") && !l.flag("onevar3")) {
    l.flag("onevar3") = true;
    l.clip("fridge")->gotoAndStop(4);
  }
}

// Item 2's picture in the bar shows thing 3 inside it until thing 3 is taken.
void hideThing3OfItem2(generation1::Level& l) {
  if (l.flag("th3")) l.bar().itemClip(2)->node("thing3")->visible = false;
}

generation1::RoomTables tables() {
  generation1::RoomTables t;
  t.level = 4;
  t.items = 10;
  t.bg1array = {"", "zoom1", "zoom2", "zoom25", "zoom14", "zoom15", "zoom19", "zoom20", "zoom21", "zoom29"};
  t.views = {
      {.label = "bg1",
       .hideTaken = {1},
       .syncs = {{"curtains", 2, {"open18"}},
                 {"windoor", 2, {"open19"}},
                 {"locker", 8, {"use5"}},
                 {"ac", 3, {"open22"}},
                 {"box", 2, {"open23"}},
                 {"door", 3, {"open16"}},
                 {"tv", 2, {"use7"}},
                 {"tv", 3, {"open26"}},
                 {"cupboard", 2, {"open7"}},
                 {"draw1", 2, {"open9"}},
                 {"mixi", 2, {"open2"}},
                 {"mixi", 3, {"use2"}},
                 {"mixi", 4, {"open6"}}}},
      {.label = "zoom1", .things = {1}, .hideTaken = {1}},
      // The hub: five links to the views of its furniture, which lead back here.
      {.label = "zoom2",
       .syncs = kFridge + kCupboard + kDrawer + kMixerRuns + std::vector<Sync>{{"mixi", 24, {"open6"}}},
       .links = {{"zs", "zoom11"}, {"zs1", "zoom5"}, {"zs2", "zoom3"}, {"zs3", "zoom8"}, {"zs4", "zoom6"}}},
      {.label = "zoom3", .syncs = kFridge, .back = "zoom2"},
      // The run switch's flag starts the mixer's second run here, once.
      {.label = "zoom5",
       .syncs = kMixerRuns + std::vector<Sync>{{"mixi", 16, {"open5"}, true}, {"mixi", 24, {"open6"}}} + kFridge,
       .back = "zoom2"},
      {.label = "zoom6",
       .syncs =
           std::vector<Sync>{
               {"switchboard", 2, {"open3"}}, {"switchboard", 3, {"open4"}}, {"switchboard", 4, {"open6"}}} +
           kCupboard,
       .back = "zoom2"},
      {.label = "zoom8", .syncs = kFridge + kCupboard, .back = "zoom2"},
      {.label = "zoom11", .syncs = kDrawer, .back = "zoom2"},
      {.label = "zoom14", .syncs = {{"door", 2, {"open15"}}, {"door", 3, {"open16"}}}},
      {.label = "zoom15", .syncs = {{"curtains", 2, {"open18"}}, {"windoor", 2, {"open19"}}, {"box", 2, {"open23"}}}},
      {.label = "zoom17", .syncs = {{"windoor", 2, {"open19"}}}},
      {.label = "zoom19", .hotspots = {"locker.hitstobj5"}, .syncs = {{"locker", 8, {"use5"}}}},
      {.label = "zoom20", .syncs = {{"ac", 2, {"open21"}}, {"ac", 3, {"open22"}}}},
      {.label = "zoom21", .syncs = {{"box", 2, {"open23"}}}},
      {.label = "zoom25",
       .hotspots = {"tv.hitstobj7"},
       .syncs = {{"tv", 2, {"use7"}}, {"tv", 3, {"open26"}}, {"btn", 2, {"open30"}}}},
      {.label = "zoom29",
       .syncs = std::vector<Sync>{{"escapedoor", 2, {"open31"}}, {"door", 3, {"open16"}}} + kCupboard},
  };
  t.paging = {.nextLast = 15, .prevFirst = 21};
  // Item 5's panel never drops it: the drawer lock does (freefun1).
  t.panels = {{.panel = 1, .item = 2, .drop = "th3", .dropGuard = "fr1", .closed = hideThing3OfItem2},
              {.panel = 2, .item = 5, .gate = "open8"},
              {.panel = 3, .item = 9, .gate = "open8", .drop = "th10", .dropGuard = "fr3"}};
  // item, hot spot, use flag, the prop that answers and its frame.
  t.useRules = {
      {{3}, 1, {"use1"}, "mixi", 3},          {{1}, 2, {"use2"}, "mixi", 4},
      {{4}, 3, {"use3"}, "panel2.bottle", 2}, {{6}, 4, {"use4"}, "door1.lock1", 2, std::nullopt, true},
      {{7}, 5, {"use5"}, "locker", 2},        {{8}, 6, {"use6"}, "box.key", 2},
      {{10}, 7, {"use7"}, "tv", 2},
  };
  t.freefuns = {{1, "open9", "fr13", 5}};
  t.flags = {{"open", 31}, {"use", 7}, {"th", 10}, {"tk", 3}, {"fr", 13}, {"onevar", 3}};
  t.afterTaking = fridgeHook;
  return t;
}

const generation1::LevelRegistration registration("level4", tables());

}  // namespace

}  // namespace level4
