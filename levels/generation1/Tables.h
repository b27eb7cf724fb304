#pragma once
// What makes a level of the first generation: its numbers and tables. The generation's routines
// are the same for every level; a level is one RoomTables, built of the rows every room shares
// (room/Tables.h) and the generation's own below.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/room/EarlyPagedBar.h"
#include "levels/room/Progress.h"
#include "levels/room/Tables.h"
#include "runtime/Node.h"

namespace generation1 {

using room::Completion;
using room::FlagFamily;
using room::FlagNames;
using room::FreeFun;
using room::Sync;
using room::UseRule;
using room::ViewLink;
using room::operator+;
using room::PageBounds;
using room::Reuse;

class Level;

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
  std::string target{};      // a path in the view shown
  std::string useFlag{};     // set by every use, where the counter has one
  std::string hideAtLast{};  // a path in the view shown, hidden by the last use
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
  std::vector<UseRule> useRules{};
  std::vector<FreeFun> freefuns{};
  std::vector<FlagFamily> flags{};
  std::vector<std::string> counts{};
  std::function<void(Level&)> afterTaking{};  // the level's own step at the end of a pick-up
};

}  // namespace generation1
