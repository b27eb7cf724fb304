// Level 2's room: its numbers, views, hit areas, use rules, item panels and puzzle drops, on the
// first generation of the room framework.
#include "levels/generation1/Level.h"

namespace level2 {

namespace {

using generation1::Completion;
using generation1::Sync;
using generation1::View;

// Rows follow the order of play, and the "open15" row has to stay below the one for "open14": the
// fourth face sets "open15" and sends the clock back to frame 2, while the flags of the earlier
// faces stay set. The first row repeats what item 7's use rule does, for later entries.
const std::vector<Sync> kClock = {{"clock", 2, {"use1"}},          {"clock", 3, {"open11"}}, {"clock", 4, {"open12"}},
                                  {"clock", 5, {"open13"}},        {"clock", 6, {"open14"}}, {"clock", 2, {"open15"}},
                                  {"clock.read.g1", 2, {"open15"}}};  // the hands read, in words
// Each petal shows once its flag is set; the flower opens on its lock with all five, and stands
// open once the lock is solved.
const std::vector<Sync> kFlower = {
    {"flower.a4", 2, {"br1"}}, {"flower.a1", 2, {"br2"}}, {"flower.a5", 2, {"br3"}},
    {"flower.a2", 2, {"br4"}}, {"flower.a3", 2, {"br5"}}, {"flower", 2, {"br1", "br2", "br3", "br4", "br5"}},
    {"flower", 3, {"open26"}},
};
// The use rules send a lock to frame 2, from where its animation runs to 4. On entry a used lock
// goes straight to 4, so the key isn't seen turning again.
const std::vector<Sync> kLocks = {
    {"locker.lock1", 4, {"use5"}}, {"locker.lock2", 4, {"use6"}}, {"locker.lock3", 4, {"use7"}}};
// Needs all three flags, the same set as the locker's completion in tables(). Keep the two in
// step.
const std::vector<Sync> kLocker = {{"locker", 2, {"dr1", "dr2", "dr3"}}};
// Each flag moves the prop one stage on. With "open2" and "open5" set but not "open6" it rests at
// frame 4, where button "kl" waits; pressing it gives frame 5, which sets "open6".
const std::vector<Sync> kSystem1 = {{"system1", 3, {"open2"}}, {"system1", 4, {"open5"}}, {"system1", 5, {"open6"}}};
// For views that show the button from afar. "zoom7" has its own rows, where "open2" alone already
// gives frame 4.
const std::vector<Sync> kButtonCopy = {{"button", 3, {"open2"}}, {"button", 4, {"open5"}}};

// The box at "zoom36" plays its animation into "zoom37", which keeps the player there until
// thing 19 is taken.
void zoom37Steps(generation1::Level& l) {
  // "bg1" and "zoom36" read this flag to show the box at frame 7, its opened state.
  l.flag("pan1") = true;
  // The box's animation showed the cover and jumps here without hiding it.
  l.node("stop_mc")->visible = false;
  // Shown again by afterTaking once thing 19 is taken.
  l.node("back_btn")->visible = false;
}

// Undoes the hidden back button of zoom37Steps. Taking another thing leaves "th19" unset and
// changes nothing; "onevar1" lets the body run once.
void afterTaking(generation1::Level& l) {
  if (l.flag("th19") && !l.flag("onevar1")) {
    l.flag("onevar1") = true;
    l.node("back_btn")->visible = true;
  }
}

generation1::RoomTables tables() {
  generation1::RoomTables t;
  t.level = 2;
  t.items = 19;
  t.bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom7",  "zoom10",
                "zoom11", "zoom13", "zoom14", "zoom16", "zoom17", "zoom20", "zoom21", "zoom22",
                "zoom23", "zoom26", "zoom27", "zoom35", "zoom36", "zoom39"};
  // The same name can mean different props: in "bg1" the compartment door is "door2" and "door"
  // follows "pan2", but in "zoom27" the compartment door is "door". The first list of a sum spells
  // out its type because a bare braced list can't be an operand of +.
  t.views = {
      {.label = "bg1",
       .hideTaken = {1, 2, 3, 4, 13},
       .syncs = std::vector<Sync>{{"pillow", 2, {"open1"}}} + kButtonCopy + kSystem1 +
                std::vector<Sync>{{"yellowlamp", 3, {"open9"}}, {"draw1", 2, {"open10"}}} + kClock +
                std::vector<Sync>{{"draw2", 2, {"open16"}}, {"draw3", 2, {"open18"}}} + kFlower +
                std::vector<Sync>{{"draw4", 2, {"open21"}},
                                  {"draw5", 2, {"open25"}},
                                  {"box", 6, {"use4"}},
                                  {"boxkey", 7, {"pan1"}},
                                  {"door", 2, {"pan2"}}} +
                kLocks + kLocker + std::vector<Sync>{{"door2", 2, {"open23"}}}},
      {.label = "zoom1", .things = {1}, .hideTaken = {1}},
      {.label = "zoom2",
       .things = {2},
       .hideTaken = {2},
       .syncs = {{"draw3", 2, {"open18"}}, {"draw4", 2, {"open21"}}, {"draw5", 2, {"open25"}}}},
      {.label = "zoom3", .things = {3}, .hideTaken = {3}},
      {.label = "zoom4", .things = {4}, .hideTaken = {4}, .syncs = kLocker},
      {.label = "zoom5", .hideTaken = {3}, .syncs = {{"pillow", 2, {"open1"}}}},
      {.label = "zoom7", .syncs = std::vector<Sync>{{"button", 4, {"open2"}}, {"button", 4, {"open5"}}} + kSystem1},
      {.label = "zoom10", .syncs = {{"btn", 2, {"open8"}}}},
      {.label = "zoom11", .syncs = {{"yellowlamp", 2, {"open8"}}, {"yellowlamp", 3, {"open9"}}}},
      {.label = "zoom13", .syncs = {{"draw1", 2, {"open10"}}}},
      {.label = "zoom14", .hotspots = {"clock.hitstobj1"}, .syncs = kClock},
      {.label = "zoom16", .syncs = {{"draw2", 2, {"open16"}}}},
      {.label = "zoom20", .hideTaken = {2}, .syncs = {{"draw3", 2, {"open18"}}}},
      {.label = "zoom21", .things = {13}, .hideTaken = {13}},
      {.label = "zoom22", .hotspots = {"flower.hitstobj3"}, .syncs = kFlower},
      {.label = "zoom23", .hotspots = {"box.hitstobj4"}, .syncs = {{"box", 6, {"use4"}}}},
      {.label = "zoom26", .syncs = {{"draw4", 2, {"open21"}}}},
      {.label = "zoom27",
       .hotspots = {"locker.lock1.hitstobj5", "locker.lock2.hitstobj6", "locker.lock3.hitstobj7"},
       .syncs = kLocks + kLocker + std::vector<Sync>{{"door", 2, {"open23"}}}},
      {.label = "zoom35", .syncs = {{"draw5", 2, {"open25"}}, {"draw3", 2, {"open18"}}, {"draw4", 2, {"open21"}}}},
      {.label = "zoom36", .hotspots = {"box.hitstobj8"}, .syncs = {{"box", 7, {"pan1"}}}},
      {.label = "zoom37", .things = {19}, .hideTaken = {19}, .ownSteps = zoom37Steps},
      {.label = "zoom38", .hotspots = {"door.key.hitstobj9"}},
      {.label = "zoom39",
       .syncs = kClock +
                std::vector<Sync>{{"yellowlamp", 2, {"open8"}},
                                  {"yellowlamp", 3, {"open9"}},
                                  {"draw2", 2, {"open16"}},
                                  {"door", 2, {"pan2"}}} +
                kLocks + kLocker + std::vector<Sync>{{"door2", 2, {"open23"}}} + kButtonCopy},
  };
  // Counted from the empty entry 0 of bg1array, 19 is "zoom35" and 21 is "zoom39", the last.
  t.paging = {.nextLast = 19, .prevFirst = 21};
  t.counterException = generation1::CounterException{.item = 14, .count = "gcout", .above = 1};
  // panelK, its item, the gate flag set on opening, the drop on close (flag, once guard).
  t.panels = {
      {1, 5, "", "th6", "fr1"}, {2, 6, "open4"}, {3, 10, "open17"}, {4, 13, ""}, {5, 15, "open20"}, {6, 17, "open24"},
  };

  // The flower opens at once with its fifth petal; the locker 1200 ms after each key.
  const Completion flower{{"br1", "br2", "br3", "br4", "br5"}, "flower", 2, 0};
  // A lock needs two 400 ms steps from frame 2 to 4 and then hides the cover, at 800 ms. The
  // locker's frame 2 shows the cover again for its own 500 ms, so it must come after that; a
  // shorter delay could let the lock lift the locker's cover.
  const Completion locker{{"dr1", "dr2", "dr3"}, "locker", 2, 1200};
  // Any of these keys fits any lock. The "dr" flags belong to the locks, not to the keys, so the
  // order of use doesn't matter.
  const std::vector<int> keys = {8, 12, 16};
  // Five items share hot spot 3, so "use3" can't tell the petals apart and the "br" flags do. Item
  // 2, for example, sets "br2" and shows "flower.a1"; these pairs must match kFlower, or a petal
  // would differ on the next entry. In the last rule std::nullopt only holds the completion's
  // place.
  t.useRules = {
      {{7}, 1, {"use1"}, "clock", 2},
      {{9}, 2, {"use2"}, "panel3.paper", 2},
      {{1}, 3, {"use3", "br1"}, "flower.a4", 2, flower},
      {{2}, 3, {"use3", "br2"}, "flower.a1", 2, flower},
      {{3}, 3, {"use3", "br3"}, "flower.a5", 2, flower},
      {{4}, 3, {"use3", "br4"}, "flower.a2", 2, flower},
      {{11}, 3, {"use3", "br5"}, "flower.a3", 2, flower},
      {{14}, 4, {"use4"}, "box", 2},
      {keys, 5, {"use5", "dr1"}, "locker.lock1", 2, locker},
      {keys, 6, {"use6", "dr2"}, "locker.lock2", 2, locker},
      {keys, 7, {"use7", "dr3"}, "locker.lock3", 2, locker},
      {{18}, 8, {"use8"}, "box", 2},
      {{19}, 9, {"use9"}, "door.key", 2, std::nullopt, true},
  };
  // freefunN: the puzzle's solved flag, the once guard, the clue item dropped.
  t.freefuns = {{1, "open5", "fr13", 6},
                {10, "open18", "fr15", 10},
                {2, "open21", "fr14", 15},
                {4, "open25", "fr16", 17},
                {5, "open26", "fr17", 13}};
  // The flag families the generation declares (onevar also stands alone).
  t.flags = {{"th", 41},    {"use", 40},   {"open", 45}, {"fr", 17}, {"pan", 14},
             {"onevar", 0}, {"onevar", 3}, {"br", 6},    {"dr", 6}};
  t.counts = {"gcout"};
  t.afterTaking = afterTaking;
  return t;
}

// Must stay below the Sync lists: objects at namespace scope in one file are initialised in order
// of definition, and tables() copies those lists while this one is built.
const generation1::LevelRegistration registration("level2", tables());

}  // namespace

}  // namespace level2
