// Level 8's items: the selection flags each sets and clears, the six item panels, and what
// taking each item does besides putting it in the bar.
#include "levels/level8/Level8Tables.h"

namespace level8 {

using namespace level8framework;

std::vector<Selection> selections() {
  // item, sets, clears (item 1 sets h14 only once the net holds item 13)
  return {
      {1, {"h14"}, {"h2", "h3", "h4", "h5", "h6", "h7", "h15"}, "h10"},
      {2, {"h3"}, {"h2", "h4"}},
      {3, {"tw1"}, {"h2", "h3", "h4"}},
      {4, {"tw2"}, {"h2", "h3", "h4"}},
      {5, {"h2"}, {"h3", "h4"}},
      {6, {"tw4"}, {"h2", "h3", "h4", "h5", "h6", "h7"}},
      {7, {"h4"}, {"h2", "h3", "h5", "h6"}},
      {8, {"h5"}, {"h3", "h6"}},
      {9, {"tw3"}, {"h2", "h3", "h4"}},
      {10, {"h7"}, {}},
      {11, {"h6"}, {"h4", "h5"}},
      {12, {}, {}},
      {13, {"h15"}, {}},
      {14, {"h11"}, {}},
      {15, {"h13"}, {}},
      {16, {}, {}},
  };
}

std::vector<Panel> panels() {
  return {
      // the chewing gum: taking item 2 from it keeps item 3 out; examined, it shows frame 2
      {.item = 3,
       .panel = "pchew_mc",
       .close = 6,
       .flag = "tw1",
       .keptOut = "d8",
       .examined = "i5",
       .examinedFrame = 2},
      // the remote's back: item 10 taken from it keeps item 4 out
      {.item = 4, .panel = "premote_mc", .close = 2, .flag = "tw2", .keptOut = "d12"},
      // the toy car: item 11 taken from it keeps item 9 out
      {.item = 9, .panel = "car_mc", .close = 4, .flag = "tw3", .keptOut = "d11"},
      {.item = 6, .panel = "map_mc", .close = 3, .flag = "tw4"},
      {.item = 16, .panel = "card_mc", .close = 1},
      // the net: the views stay live behind it
      {.item = 12, .panel = "pnet_mc", .close = 5, .cover = false, .keptOut = "d16"},
  };
}

std::vector<Taking> takings() {
  return {
      {1, {raise("d2")}},
      {2, {removeItem(3), raise("d8")}},
      {3, {raise("d3"), sendTo("draw_mc", 3)}},
      {4, {raise("d5")}},
      {5, {raise("d6")}},
      {6, {sendTo("premote_mc.backremote", 19)}},
      {7, {raise("d7")}},
      {8, {raise("d9")}},
      {9, {raise("d4")}},
      {10, {removeItem(4), raise("d12")}},
      {11, {raise("d11"), removeItem(9)}},
      {12, {raise("d14")}},
      {13, {raise("d15")}},
      {14, {raise("d16"), removeItem(12)}},
      {15, {raise("d17"), sendTo("tank_mc", 23)}},
      // the car after its third move (d4 and d13 set as it is taken)
      {16, {removeItem(6), raise("d12")}},
  };
}

}  // namespace level8
