// Level 6's room: its numbers, views, links, counter, panels, use rules and drops, on the second
// generation of the room framework.
#include "levels/generation2/Level.h"

namespace level6 {

namespace {

using generation2::ViewLink;

std::vector<std::string> things(int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back("thing" + std::to_string(n));
  return names;
}

generation2::RoomTables tables() {
  generation2::RoomTables t;
  t.level = 6;
  t.items = 14;
  t.bg1array = {"",      "zoom2", "zoom2",  "zoom14", "zoom4",  "zoom5", "zoom6",
                "zoom7", "zoom9", "zoom10", "zoom15", "zoom17", "zoom18"};
  t.views = {
      // The room shows copies of the pieces; those taken are hidden on each entry.
      {.label = "bg1", .pieces = things(14, 28)},
      {.label = "zoom2", .pieces = things(21, 28)},
      {.label = "zoom4", .pieces = things(19, 20)},
      {.label = "zoom5", .pieces = things(14, 18)},
      {.label = "zoom7",
       .links = {{"zss1", "zoom8", "open5"}, {"zss2", "zoom12", "open6"}, {"zss3", "zoom16", "open4"}}},
      {.label = "zoom8", .back = "zoom7"},
      {.label = "zoom10", .links = {{"zss1", "zoom11", "open3"}}},
      {.label = "zoom11", .back = "zoom10"},
      {.label = "zoom12", .back = "zoom7"},
      // The shelf shows the bookcase's last two pieces as well.
      {.label = "zoom14", .pieces = things(27, 28)},
      {.label = "zoom16", .back = "zoom7"},
      {.label = "zoom17", .sets = {"cl1"}},
      // Once the last key is used the player waits here for the end.
      {.label = "zoom18", .links = {{.child = "zss1", .view = "zoom19", .hiddenOnce = "use6", .withBack = true}}},
      {.label = "zoom19", .back = "zoom18"},
  };
  // Item 14 gathers the fifteen picture pieces; they are placed in the frame of "zoom8".
  t.counters = {{.item = 14,
                 .text = "txt1",
                 .count = "gcout",
                 .complete = "gvarr",
                 .size = 15,
                 .piecePrefix = "thing",
                 .pieceFlag = "g"}};
  t.placements = {
      {.counter = 1, .hotspot = 1, .view = "zoom8", .placed = "kj9", .target = "place1", .useFlag = "use1"}};
  // Panels 4 to 7 give up a thing and then keep their item at the close.
  t.panels = {{1}, {2}, {3}, {4, "th5", "fr1"}, {5, "th11", "fr2"}, {6, "th7", "fr3"}, {7, "th13", "fr4"}};
  // item, hot spot, view, flags, hidden, the prop and its frame (played from it where marked).
  t.useRules = {
      {9, 2, "zoom9", {"use2"}, {}, "place2", 2},
      {8, 3, "zoom12", {"use3"}, {}, "place3", 2},
      {11, 4, "zoom14", {"use4"}, {}, "place4", 2, true},
      {10, 5, "zoom15", {"use5"}, {}, "place5", 2, true},
      {13, 6, "zoom19", {"use6"}, {}, "place6", 2, true},
      // In item 7's panel, whatever the view.
      {12, 7, "", {"use7"}, {"panel7.hitstobj7"}, "panel7.objj", 2, true},
  };
  t.freefuns = {{1, "fr7", 3}, {2, "fr8", 1}, {3, "fr9", 2}};
  t.flags = {{"th", 14}, {"g", 28}, {"use", 7}, {"open", 6}, {"fr", 9}, {"pan2"}, {"cl1"}, {"gvarr"}};
  t.counts = {"gcout", "kj9"};
  return t;
}

const generation2::LevelRegistration registration("level6", tables());

}  // namespace

}  // namespace level6
