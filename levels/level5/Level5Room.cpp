// Level 5's room: its numbers, views, hit areas, use rules, its two counter items (keys and
// coins) and item 8's panel, on the first generation of the room framework.
#include "levels/generation1/Level.h"

namespace level5 {

namespace {

using generation1::Sync;
using generation1::View;
using room::operator+;

constexpr int kKeys = 8;
constexpr int kKeyCounter = 1;       // the first counter: addfun1
constexpr int kLockerTestMs = 1600;  // from a lock's turn to its locker's test

// The four lockers: their first lock, how many locks, and the flag their drawer sets.
struct Locker {
  int firstLock;
  int locks;
  const char* drawerFlag;
};
constexpr Locker kLockers[] = {{1, 3, "open2"}, {4, 2, "open3"}, {6, 2, "open4"}, {8, 1, "open5"}};

generation1::FlagNames lockFlags(const Locker& l) {
  generation1::FlagNames flags;
  for (int k = l.firstLock; k < l.firstLock + l.locks; ++k) flags.push_back("dr" + std::to_string(k));
  return flags;
}

// A locker with all its locks turned shows open; once its drawer is out, the drawer open and the
// locker on its last look.
std::vector<Sync> lockersAndDrawers() {
  std::vector<Sync> syncs;
  for (int n = 1; n <= 4; ++n) {
    const Locker& l = kLockers[n - 1];
    std::string k = std::to_string(n);
    syncs.push_back({"locker" + k, 2, lockFlags(l)});
    syncs.push_back({"draw" + k, 2, {l.drawerFlag}});
    syncs.push_back({"locker" + k, 3, {l.drawerFlag}});
  }
  return syncs;
}

const std::vector<Sync> kGreenbox = {{"greenbox", 2, {"open11"}}};
const std::vector<Sync> kBox = {{"box", 2, {"use18"}}, {"box", 3, {"open10"}}};
const std::vector<Sync> kPaintClue = {{"paintclue", 7, {"open15"}}};
const std::vector<Sync> kBag = {{"bag", 2, {"open16"}}};

// The eight key views, "zoom3" to "zoom10": key N with its hot spot, empty once used.
std::vector<View> keyViews() {
  std::vector<View> views;
  for (int n = 1; n <= kKeys; ++n) {
    std::string k = std::to_string(n);
    View v{.label = "zoom" + std::to_string(n + 2),
           .hotspots = {"key" + k + ".hitstobj" + k},
           .syncs = {{"key" + k, 5, {"use" + k}}}};
    if (n == 5) v.hideTaken = {8};  // "zoom7" shows a copy of thing 8
    views.push_back(v);
  }
  return views;
}

// The room view hides the keys already taken out of the wall.
std::vector<generation1::Hide> usedKeys() {
  std::vector<generation1::Hide> hides;
  for (int n = 1; n <= kKeys; ++n) hides.push_back({"key" + std::to_string(n), "use" + std::to_string(n)});
  return hides;
}

// The colour clue's view arms the colour locker's dial lock.
void zoom27Steps(generation1::Level& l) { l.flag("open17") = true; }

std::vector<generation1::UseRule> useRules() {
  std::vector<generation1::UseRule> rules;
  // The tool frees each key; it is hidden meanwhile and leaves the bar with its eighth use.
  for (int n = 1; n <= kKeys; ++n)
    rules.push_back({.items = {1},
                     .hotspot = n,
                     .flags = {"use" + std::to_string(n)},
                     .prop = "key" + std::to_string(n),
                     .frame = 2,
                     .reuse = generation1::Reuse{.count = "gcount", .uses = kKeys, .hides = true}});
  // Each lock takes one key once all eight are held; its locker is tested 1600 ms later, in
  // whatever view is shown then.
  for (int n = 1; n <= 4; ++n) {
    const Locker& l = kLockers[n - 1];
    for (int lock = l.firstLock; lock < l.firstLock + l.locks; ++lock) {
      std::string k = std::to_string(lock);
      rules.push_back({.items = {2},
                       .hotspot = kKeys + lock,
                       .flags = {"use" + std::to_string(kKeys + lock), "dr" + k},
                       .prop = "locker" + std::to_string(n) + ".lock" + k,
                       .frame = 2,
                       .completion = generation1::Completion{.all = lockFlags(l),
                                                             .prop = "locker" + std::to_string(n),
                                                             .delayMs = kLockerTestMs,
                                                             .onlyWhereShown = true},
                       .spends = kKeyCounter});
    }
  }
  // item, hot spot, use flag, the prop that answers and its frame.
  const std::vector<generation1::UseRule> single = {
      {{4}, 18, {"use18"}, "box", 2},
      {{5}, 19, {"use19"}, "greenbox.handle", 2},
      {{6}, 20, {"use20"}, "draw5.lock9", 2},
      {{7}, 21, {"use21"}, "panel1.paint", 2},
      {{11}, 22, {"use22"}, "paintclue", 2},
      {{9}, 23, {"use23"}, "colorlocker.colorlockey", 2},
      {{10}, 24, {"use24"}, "door.doorkey", 2, std::nullopt, true},
  };
  rules.insert(rules.end(), single.begin(), single.end());
  return rules;
}

generation1::RoomTables tables() {
  generation1::RoomTables t;
  t.level = 5;
  t.items = 11;
  t.bg1array = {"",       "zoom1",  "zoom3",  "zoom4",  "zoom5",  "zoom6",  "zoom7",
                "zoom8",  "zoom9",  "zoom10", "zoom12", "zoom13", "zoom14", "zoom16",
                "zoom17", "zoom21", "zoom22", "zoom25", "zoom28", "zoom27", "zoom30"};
  t.views = {
      {.label = "bg1",
       .hideTaken = {1, 4, 8},
       .syncs = std::vector<Sync>{{"chair", 2, {"open1"}}} + lockersAndDrawers() + kBox + kGreenbox +
                std::vector<Sync>{{"draw5", 2, {"open13"}}} + kPaintClue + kBag +
                std::vector<Sync>{{"colorlocker", 2, {"open20"}}},
       .hides = usedKeys()},
      {.label = "zoom1", .syncs = {{"chair", 2, {"open1"}}}},
      {.label = "zoom2", .things = {1}, .hideTaken = {1}},
      {.label = "zoom12", .syncs = lockersAndDrawers() + std::vector<Sync>{{"draw5", 2, {"open13"}}}},
      {.label = "zoom13", .things = {4}, .hideTaken = {4}},
      // The coin slot's hot spot is gone once the sixteenth coin is in.
      {.label = "zoom16",
       .hotspots = {"box.boxx.hitstobj17"},
       .syncs = kBox,
       .hides = {{"box.boxx.hitstobj17", "ts16"}}},
      {.label = "zoom17", .syncs = kGreenbox},
      {.label = "zoom18", .syncs = {{"cot", 2, {"open12"}}}},
      {.label = "zoom21", .things = {8}, .hideTaken = {8}},
      {.label = "zoom22", .hideTaken = {8}, .syncs = kPaintClue + kBag, .links = {{"vd", "zoom25"}, {"ve", "zoom21"}}},
      {.label = "zoom23", .hotspots = {"paintclue.hitstobj22"}, .syncs = kPaintClue},
      {.label = "zoom25", .syncs = kBag},
      {.label = "zoom27", .ownSteps = zoom27Steps},
      {.label = "zoom28",
       .syncs = std::vector<Sync>{{"colorlocker", 2, {"open20"}}, {"colorlocker", 2, {"open18"}}} + kGreenbox},
      // The exit door opens last, once the door key has turned.
      {.label = "zoom30",
       .syncs =
           std::vector<Sync>{{"colorlocker", 2, {"use23"}}} + kGreenbox + std::vector<Sync>{{"door", 2, {"open26"}}}},
  };
  std::vector<View> keys = keyViews();
  t.views.insert(t.views.end(), keys.begin(), keys.end());
  t.paging = {.nextLast = 15, .prevFirst = 21};
  // Eight keys freed from the walls make item 2, spent on the lockers' locks; sixteen coins from
  // the drawers make item 3, put into the box's coin slot.
  t.counters = {
      {.item = 2, .text = "txt1", .count = "gcout", .complete = "gvarr", .size = kKeys},
      {.item = 3,
       .text = "txt2",
       .count = "gcout1",
       .complete = "gvarr1",
       .size = 16,
       .piecePrefix = "coins",
       .pieceFlag = "k",
       .hotspot = 17,
       .target = "box.boxx.box2",
       .hideAtLast = "box.boxx.hitstobj17"},
  };
  // Item 8's panel holds the paint; it drops item 8 at the first close after thing 11 is taken.
  t.panels = {{.panel = 1, .item = 8, .drop = "th11", .dropGuard = "fr11"}};
  t.useRules = useRules();
  t.flags = {{"open", 26}, {"use", 24}, {"th", 11},   {"dr", 8},    {"k", 16},
             {"ts", 16},   {"fr", 11},  {"gvarr", 0}, {"gvarr1", 0}};
  t.counts = {"gcout", "gcout1", "gcount"};
  return t;
}

const generation1::LevelRegistration registration("level5", tables());

}  // namespace

}  // namespace level5
