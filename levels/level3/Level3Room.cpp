// Level 3's room: its numbers, views, hit areas, use rules, counter items, item
// panels and puzzle drops, on the first generation of the room framework.
#include "levels/generation1/Level.h"

namespace level3 {

namespace {

using generation1::Sync;
using generation1::View;

// A counter target shows one placed piece more for each placed flag, in order.
std::vector<Sync> placed(const std::string& target, const std::string& flag, int pieces) {
  std::vector<Sync> syncs;
  for (int k = 1; k <= pieces; ++k) syncs.push_back({target, k + 1, {flag + std::to_string(k)}});
  return syncs;
}

const std::vector<Sync> kCoinSlot = placed("coinbox.coin", "dr", 16);
const std::vector<Sync> kPinkBowl = placed("pink.orangepuz", "ph", 4);

// The three boxes behind the cupboard door, as the views around it show them.
const std::vector<Sync> kBoxes = {{"brownbox", 4, {"open10"}}, {"greenbox", 8, {"use9"}}};

// The view links of "zoom16" answer only on entries made once the cupboard is
// unlocked.
const std::vector<generation1::ViewLink> kCupboardLinks = {
    {"cb", "zoom17", "open8"}, {"cb1", "zoom18", "open8"}, {"cb2", "zoom22", "open8"}};

void zoom8Steps(generation1::Level& l) { l.flag("open3") = true; }
// The handle's jump lands here with the cover still shown.
void zoom25Steps(generation1::Level& l) { l.node("stop_mc")->visible = false; }

generation1::RoomTables tables() {
  generation1::RoomTables t;
  t.level = 3;
  t.items = 18;
  t.bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",  "zoom7",  "zoom10", "zoom12",
                "zoom14", "zoom16", "zoom19", "zoom20", "zoom23", "zoom25", "zoom26", "zoom29", "zoom27"};
  t.views = {
      {.label = "bg1",
       .things = {1},
       .hideTaken = {1, 3, 13, 14, 17},
       .syncs =
           std::vector<Sync>{
               {"pillow1", 4, {"use1"}}, {"pillow2", 4, {"use2"}}, {"pillow3", 4, {"use3"}}, {"pillow4", 4, {"use4"}}} +
           kCoinSlot +
           std::vector<Sync>{{"coinbox", 2, {"open2"}},
                             {"redbox", 2, {"open4"}},
                             {"candle", 13, {"use6"}},
                             {"box", 3, {"open6"}},
                             {"door", 5, {"open8"}}} +
           kBoxes + kPinkBowl +
           std::vector<Sync>{{"pink", 2, {"open11"}},
                             {"redboxx", 6, {"use11"}},
                             {"handle", 3, {"open13"}},
                             {"place1", 2, {"open13"}},
                             {"place1", 7, {"use13"}},
                             {"colorpuz", 2, {"ts1"}}}},
      {.label = "zoom1", .syncs = {{"pillow1", 4, {"use1"}}}},
      {.label = "zoom2", .hotspots = {"pillow2.hitstobj2"}, .syncs = {{"pillow2", 4, {"use2"}}}},
      {.label = "zoom3", .hotspots = {"pillow3.hitstobj3"}, .syncs = {{"pillow3", 4, {"use3"}}}},
      {.label = "zoom4", .hotspots = {"pillow4.hitstobj4"}, .syncs = {{"pillow4", 4, {"use4"}}}},
      {.label = "zoom5", .things = {3}, .hideTaken = {3}},
      {.label = "zoom6",
       .hotspots = {"coinbox.coin.hitstobj5"},
       .syncs = kCoinSlot + std::vector<Sync>{{"coinbox", 2, {"open2"}}}},
      {.label = "zoom7", .hotspots = {"candle.hitstobj6"}, .syncs = {{"candle", 13, {"use6"}}}},
      {.label = "zoom8", .ownSteps = zoom8Steps},
      {.label = "zoom10", .syncs = {{"redbox", 2, {"open4"}}}},
      {.label = "zoom12", .syncs = {{"box", 2, {"open5"}}, {"box", 3, {"open6"}}}},
      {.label = "zoom14", .syncs = {{"colorpuz", 2, {"ts1"}}}},
      {.label = "zoom15", .hotspots = {"door1.hitstobj8"}},
      {.label = "zoom16",
       .hideTaken = {14},
       .syncs = std::vector<Sync>{{"door", 5, {"open8"}}, {"candle", 13, {"use6"}}, {"box", 3, {"open6"}}} + kBoxes +
                kPinkBowl + std::vector<Sync>{{"pink", 2, {"open11"}}},
       .links = kCupboardLinks},
      {.label = "zoom17", .syncs = kBoxes},
      {.label = "zoom18", .hotspots = {"greenbox.hitstobj9"}, .syncs = kBoxes},
      {.label = "zoom19", .hideTaken = {13}, .pieces = {{"thing13", 2}}},
      {.label = "zoom20", .hideTaken = {14}, .pieces = {{"thing14", 2}}},
      {.label = "zoom21", .hotspots = {"orangepuz.hitstobj10"}, .syncs = placed("orangepuz", "ph", 4)},
      {.label = "zoom22", .syncs = placed("orange.orangepuz", "ph", 4) + std::vector<Sync>{{"orange", 2, {"open11"}}}},
      {.label = "zoom23", .hotspots = {"redboxx.hitstobj11"}, .syncs = {{"redboxx", 6, {"use11"}}}},
      {.label = "zoom24", .hotspots = {"handle.hitstobj12"}},
      {.label = "zoom25",
       .syncs =
           {{"handle", 3, {"open13"}}, {"place1", 2, {"open13"}}, {"place1", 7, {"use13"}}, {"redboxx", 6, {"use11"}}},
       .links = {{"hg1", "zoom27"}},
       .ownSteps = zoom25Steps},
      {.label = "zoom26", .things = {17}, .hideTaken = {17}},
      {.label = "zoom27",
       .hotspots = {"place1.hitstobj13"},
       .syncs = {{"place1", 2, {"open13"}}, {"place1", 7, {"use13"}}}},
      {.label = "zoom28", .hotspots = {"escapedoor.hitstobj14"}},
      {.label = "zoom29", .syncs = {{"escapedoor", 4, {"open15"}}}},
  };
  t.paging = {.nextLast = 15, .prevFirst = 21};
  // Sixteen coins make item 2, placed in the coin slot; four oranges make item
  // 9, for the bowl.
  t.counters = {
      {.item = 2,
       .text = "txt1",
       .count = "gcout",
       .complete = "gvarr",
       .size = 16,
       .piecePrefix = "coins",
       .pieceFlag = "k",
       .hotspot = 5,
       .target = "coinbox.coin",
       .useFlag = "use5"},
      {.item = 9,
       .text = "txt2",
       .count = "gcount",
       .complete = "gvarr1",
       .size = 4,
       .piecePrefix = "thing",
       .pieceFlag = "th",
       .hotspot = 10,
       .target = "orangepuz"},
  };
  // panelK, its item, the gate flag set on opening, the drop on close (flag,
  // once guard).
  t.panels = {{1, 3}, {2, 4, "", "th5", "fr2"}, {3, 7}, {4, 12}};

  // Item 1 opens the four pillows and stays in the bar until the last of them.
  const generation1::FlagNames allPillows = {"br1", "br2", "br3", "br4"};
  for (int n = 1; n <= 4; ++n) {
    std::string k = std::to_string(n);
    t.useRules.push_back({.items = {1},
                          .hotspot = n,
                          .flags = {"br" + k, "use" + k},
                          .prop = "pillow" + k,
                          .frame = 2,
                          .removeOnceAll = allPillows});
  }
  const std::vector<generation1::UseRule> rules = {
      {{5}, 6, {"use6"}, "candle", 2},
      {{6}, 7, {"use7"}, "wirebox.wire", 2},
      {{8}, 8, {"use8"}, "door1", 2, std::nullopt, true},
      {{10}, 9, {"use9"}, "greenbox", 2},
      {{15}, 11, {"use11"}, "redboxx", 2},
      {{16}, 12, {"use12"}, "handle", 2},
      {{17}, 13, {"use13"}, "place1", 3},
      {{18}, 14, {"use14"}, "escapedoor", 2, std::nullopt, true},
  };
  t.useRules.insert(t.useRules.end(), rules.begin(), rules.end());
  // freefunN: the puzzle's solved flag, the once guard, the clue item dropped.
  t.freefuns = {{1, "open2", "fr13", 3}, {3, "open11", "fr15", 12}, {4, "ts1", "fr14", 7}};
  t.flags = {{"th", 18},   {"k", 16}, {"dr", 16}, {"ph", 4},    {"br", 4},   {"use", 14},
             {"open", 15}, {"ts", 1}, {"fr", 15}, {"gvarr", 0}, {"gvarr", 1}};
  t.counts = {"gcout", "gcount"};
  return t;
}

const generation1::LevelRegistration registration("level3", tables());

}  // namespace

}  // namespace level3
