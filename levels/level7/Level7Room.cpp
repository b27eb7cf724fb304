// Level 7's room: its numbers, views, links, panels, use rules and drops, on the second
// generation of the room framework.
#include "levels/generation2/Level.h"

namespace level7 {

namespace {

using generation2::Spend;
using generation2::UseRule;
using room::operator+;

// Items 5 to 8 fit any socket of the box (hot spots 5 to 8); the fourth filled opens it at once.
std::vector<UseRule> sockets() {
  std::vector<UseRule> rules;
  const room::Completion allFilled{.all = {"use5", "use6", "use7", "use8"}, .prop = "box", .frame = 2};
  for (int spot = 5; spot <= 8; ++spot)
    for (int item = 5; item <= 8; ++item)
      rules.push_back({.item = item,
                       .hotspot = spot,
                       .view = "zoom17",
                       .flags = {"use" + std::to_string(spot)},
                       .hide = {"box.hitstobj" + std::to_string(spot)},
                       .prop = "box.s" + std::to_string(spot - 4),
                       .frame = 2,
                       .completion = allFilled});
  return rules;
}

generation2::RoomTables tables() {
  generation2::RoomTables t;
  t.level = 7;
  t.items = 10;
  t.bg1array = {"",       "zoom2",  "zoom4",  "zoom6",  "zoom7",  "zoom9",  "zoom10",
                "zoom11", "zoom12", "zoom14", "zoom16", "zoom17", "zoom19", "zoom20"};
  t.views = {
      {.label = "bg1", .things = {3}},  // the room's copy of thing 3, hidden once taken
      {.label = "zoom4", .things = {3}},
      {.label = "zoom7", .sets = {"cl1"}},
      {.label = "zoom8", .back = "zoom6"},
      // zsssfunkk2: the link to the board, gone once the board is solved
      {.label = "zoom11", .links = {{"zss1", "zoom15", "open2"}}},
      {.label = "zoom15", .back = "zoom11"},
      {.label = "zoom16", .sets = {"cl2"}},
      {.label = "zoom18", .back = "zoom17"},
  };
  // Neither panel drops its item: they only show it examined.
  t.panels = {{1}, {2}};
  // item, hot spot, view, flags, hidden, the prop and its frame (played from it where marked).
  t.useRules =
      std::vector<UseRule>{
          {3, 1, "zoom6", {"use1"}, {}, "place1", 2},
          // item 9 serves three times: twice hidden in the slot it keeps, then on its frame 2
          {9, 2, "zoom9", {"use2"}, {}, "place2", 2, true, Spend::Hide},
          {9, 3, "zoom9", {"use3"}, {}, "place2", 102, true, Spend::Hide},
          {9, 4, "zoom10", {"use4"}, {}, "place4", 3, true, Spend::Remove, generation2::iconOn(9, 2)},
      } +
      sockets() +
      std::vector<UseRule>{
          {10, 9, "zoom19", {"use9"}, {"back_btn"}, "place9", 2, true},
          {4, 10, "zoom2", {"use10"}, {"place10.hitstobj10"}, "place10.cu", 2, true},
      };
  t.freefuns = {{1, "fr1", 2}, {2, "fr2", 1}};
  t.ownIcons = {9};  // the oil can shows its own state; the photo and the letter show it in obj1, obj2
  t.flags = {{"th", 10}, {"use", 10}, {"open", 11}, {"cl", 2}, {"fr", 2}};
  return t;
}

const generation2::LevelRegistration registration("level7", tables());

}  // namespace

}  // namespace level7
