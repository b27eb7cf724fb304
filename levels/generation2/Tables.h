#pragma once
// What makes a level of the second generation: its numbers and tables. The routines are the same
// for every level of the generation (Level.h); a level is one RoomTables.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/generation1/Tables.h"
#include "levels/room/Tables.h"

namespace generation2 {

class Level;

// A condition on the level, read when a rule is tried.
using Condition = std::function<bool(Level&)>;
// Item N's icon state shows the frame (its child objN, or the item itself where it has none).
Condition iconOn(int item, int frame);

// A view link of a close-up view: a click sends the level to `view`; it is hidden on the entries
// made once `hiddenOnce` is set, and the back button with it where `withBack`.
struct ViewLink {
  std::string child{};
  std::string view{};
  std::string hiddenOnce{};
  bool withBack = false;
};

// One view: what its entry script wires. Props wire their own hot spots and show their own state.
struct View {
  std::string label{};
  std::vector<int> things{};          // thingN lying in the view itself
  std::vector<std::string> pieces{};  // counter pieces lying in the view (the room view only hides them)
  std::vector<ViewLink> links{};
  room::FlagNames sets{};    // flags that entering the view sets (a clue seen)
  std::string back = "bg1";  // pushed on the back stack by a close-up view
};

// What a use rule does with its item.
enum class Spend {
  Remove,  // freeobject: hidden, slot freed, bar compacted
  Hide,    // hidden in a slot it keeps (a reusable item)
  Keep,
};

// Use rule: item `item` selected and hot spot `hotspot` pressed, in `view` ("" any) while `when`
// holds. Its flags are set, the paths of `hide` hidden, `prop` sent to `frame` (played from it
// where `plays`), then the item spent and the completion tested.
struct UseRule {
  int item = 0;
  int hotspot = 0;
  std::string view{};
  room::FlagNames flags{};
  std::vector<std::string> hide{};
  std::string prop{};
  int frame = 0;
  bool plays = false;
  Spend spend = Spend::Remove;
  Condition when{};
  std::optional<room::Completion> completion{};
};

// A counter item placed piece by piece: once its counter is complete, each use on `hotspot` in
// `view` takes one piece from the count, raises `placed` and shows piece `piecePrefix` + `placed`
// of `target` (alpha 1); the last piece sets `useFlag`, removes the item and sends `target` to
// `doneFrame`.
struct CounterPlacement {
  int counter = 1;  // the level's counter (1: the pieces of addfun1)
  int hotspot = 0;
  std::string view{};
  std::string placed{};
  std::string target{};
  std::string piecePrefix = "s";
  std::string useFlag{};
  int doneFrame = 2;
};

// freefunN: drops `item` once (guard `guard`); called by puzzles' success steps.
struct FreeFun {
  int n = 0;
  std::string guard{};
  int item = 0;
};

// Item panel N of item N. A panel whose content offers a thing drops its item at the first close
// after that thing is taken (`drop` = its thN, guard `dropGuard`); the others always give it back.
struct Panel {
  int item = 0;
  std::string drop{};
  std::string dropGuard{};
};

struct RoomTables {
  int level = 0;
  int items = 0;
  std::vector<std::string> bg1array{};
  std::vector<View> views{};
  std::vector<generation1::Counter> counters{};
  std::vector<CounterPlacement> placements{};
  std::vector<Panel> panels{};
  std::vector<UseRule> useRules{};
  std::vector<FreeFun> freefuns{};
  std::vector<room::FlagFamily> flags{};
  std::vector<std::string> counts{};
  // Items whose icon state is the frame of the item clip itself, not of its child objN.
  std::vector<int> ownIcons{};
};

}  // namespace generation2
