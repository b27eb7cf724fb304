#pragma once
// What makes a level of the first generation: its numbers and tables. The framework's routines
// are the same for every level; a level is one RoomTables.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/framework/Progress.h"
#include "runtime/Node.h"

namespace framework {

class Level;

using FlagNames = std::vector<std::string>;

// View sync: `prop` (a path in the view shown) goes to `frame` once every flag of `when` is set;
// a consuming entry clears those flags first, so it acts on one entry only.
struct Sync {
  std::string prop{};
  int frame = 1;
  FlagNames when{};
  bool consumes = false;
};

// A view link of a close-up view: its press sends the level to `view`. It is armed on the
// entries made while `when` is set (on every entry when empty).
struct ViewLink {
  std::string child{};
  std::string view{};
  std::string when{};
};

// A piece of counter item `counter` (1: taken by addfun1, 2: addfun2) lying in the view.
struct CounterPiece {
  std::string path{};
  int counter = 1;
};

// A child of the view (a path) hidden on the entries made once the flag is set.
struct Hide {
  std::string path{};
  std::string when{};
};

// One view of the room: what its entry script wires and syncs.
struct View {
  std::string label{};
  std::vector<int> things{};            // thingN of the view, taking item N when pressed
  std::vector<std::string> hotspots{};  // paths of the hot spots it arms ("locker.lock1.hitstobj5")
  std::vector<int> hideTaken{};         // thingN hidden once thN is set
  std::vector<Sync> syncs{};            // in order: the last true entry for a prop decides
  std::vector<ViewLink> links{};        // armed on entry
  std::function<void(Level&)> ownSteps{};
  std::string back = "bg1";  // pushed on the back stack by a close-up view
  std::vector<CounterPiece> pieces{};
  std::vector<Hide> hides{};  // after the syncs
};

// A socket set's completion test: once every flag is set, the prop opens and an interstitial
// is asked for. Made at once, or in a one-shot delay of its own for each use.
struct Completion {
  FlagNames all{};
  std::string prop{};
  int frame = 2;
  int delayMs = 0;
  // The test acts only where the view shown then holds the prop: elsewhere it does nothing, not
  // even the advert, and the view sync opens the prop on a later entry.
  bool onlyWhereShown = false;
};

// A reusable item counted by its uses: each use may hide it (the prop gives it back), and the
// use that brings `count` to `uses` takes it out of the bar.
struct Reuse {
  std::string count{};
  int uses = 0;
  bool hides = false;
};

// Use rule: one of `items` selected and hot spot `hotspot` pressed. The item is removed, then
// the flags are set, the prop goes to its frame, the completion test runs, the advert is asked.
struct UseRule {
  std::vector<int> items{};
  int hotspot = 0;
  FlagNames flags{};
  std::string prop{};
  int frame = 0;
  std::optional<Completion> completion{};
  bool interAdFun = false;
  // A reusable item: it stays in the bar until every one of these flags is set.
  FlagNames removeOnceAll{};
  std::optional<Reuse> reuse{};
  // A counter item's piece spent (the counter's number, 1 for the first): the rule holds only once
  // that counter is complete, and the item leaves the bar with its last piece.
  int spends = 0;
};

// Item panel K of item N: an optional gate flag set on opening, and an optional drop rule:
// once `drop` is set, the close removes the item, once (`dropGuard`).
struct Panel {
  int panel = 0;
  int item = 0;
  std::string gate{};
  std::string drop{};
  std::string dropGuard{};
  std::function<void(Level&)> closed{};  // the level's own step at the end of the close
};

// Where an item panel slides, and in how long (the runtime's one easing).
struct PanelMotion {
  tr::Point in{};
  int inMs = 0;
  tr::Point out{};
  int outMs = 0;
};

// freefunN: once `flag` is set, drops `item` (guarded by `guard`). Called by puzzles.
struct FreeFun {
  int n = 0;
  std::string flag{};
  std::string guard{};
  int item = 0;
};

// addstorage places nothing for `item` while count `count` is above `above` (counter items).
struct CounterException {
  int item = 0;
  std::string count{};
  int above = 1;
};

// A counter item: `size` like pieces collected into item `item`, whose text field shows the
// count, then placed one per use on hot spot `hotspot` once all are taken. Piece K is the child
// named `piecePrefix` + K, with the piece flag `pieceFlag` + K. The first piece puts the item in
// the bar; each use moves `target` one frame on, and the last use removes the item. addstorage
// places nothing for the item while the count is above 1. A counter without a piece prefix is
// counted by its props (addfun1() with no piece), and one without a hot spot is spent by use rules.
struct Counter {
  int item = 0;
  std::string text{};      // the text field inside the item clip
  std::string count{};     // the count field
  std::string complete{};  // set when the count reaches the size
  int size = 0;
  std::string piecePrefix{};
  std::string pieceFlag{};
  int hotspot = 0;
  std::string target{};   // a path in the view shown
  std::string useFlag{};  // set by every use, where the counter has one
  std::string hideAtLast{};  // a path in the view shown, hidden by the last use
};

// Which slots the page arrows move: slots 1 to `nextLast` on a next move, `prevFirst` down on a
// previous one.
struct PageBounds {
  int nextLast = 0;
  int prevFirst = 0;
};

struct RoomTables {
  int level = 0;                        // the shell's clock tIdN and score scoreFuncN
  int items = 0;                        // stobj1 .. stobjN
  std::vector<std::string> bg1array{};  // hit area N leads to bg1array[N]; index 0 holds ""
  std::vector<View> views{};            // the room view "bg1" and the close-up views with content
  PageBounds paging{};
  std::optional<CounterException> counterException{};
  std::vector<Counter> counters{};  // taken by addfun1, addfun2, ...
  std::vector<Panel> panels{};
  PanelMotion panelMotion{};
  std::vector<UseRule> useRules{};
  std::vector<FreeFun> freefuns{};
  std::vector<FlagFamily> flags{};
  std::vector<std::string> counts{};
  std::function<void(Level&)> afterTaking{};  // the level's own step at the end of a pick-up
};

}  // namespace framework
