#pragma once
// What makes a level of the late generation: its numbers and tables. The routines are the same
// for every level of the generation (Level.h); a level is one RoomTables, built of the rows every
// room shares (room/Tables.h) and the generation's own below.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/lategeneration/Generation.h"
#include "levels/room/Progress.h"
#include "levels/room/Tables.h"
#include "runtime/Node.h"

namespace lategeneration {

using room::FlagFamily;
using room::FlagNames;
using room::FreeFun;
using room::operator+;

class Level;

// View sync, in order: once every flag of `when` is set and `unless` is not, `path` (in the view
// shown) goes to `frame`, or is hidden, or takes `alpha`. Going to a frame runs its script again.
struct Sync {
  std::string path{};
  int frame = 0;
  FlagNames when{};
  std::string unless{};
  bool hides = false;
  std::optional<double> alpha{};
};

// A view link of a close-up view: a click sends the level to `view`. The view's sync hides it.
struct ViewLink {
  std::string child{};
  std::string view{};
};

// One view: what its entry script wires and re-applies.
struct View {
  std::string label{};
  std::string back = "bg1";             // pushed on the back stack by a close-up view
  FlagNames sets{};                     // flags that entering the view sets (a gate reached)
  std::vector<int> things{};            // the level's own thingN in the view, hidden once taken
  std::vector<std::string> hotspots{};  // the level's own hot spots in the view
  std::vector<ViewLink> links{};
  std::vector<Sync> syncs{};
  // The room view's own entry steps, where a level has them (level 9's room of two halves).
  std::function<void(Level&)> ownEntry{};
};

// A stage of an item panel: once `flag` is set, the content goes to `content`, the item's icon to
// `icon`; the last flag set in the panel's order decides.
struct Stage {
  std::string flag{};
  int content = 0;
  int icon = 0;
};

// Item panel N of item N, with its close button `closeN` and content `objN`. Its close re-applies
// the stages, then shows the item again, or drops it once every flag of `dropWhen` is set (guard
// `aN`, once in the level).
struct Panel {
  int item = 0;
  tr::Point out{};  // where the close slides it
  std::vector<Stage> stages{};
  FlagNames dropWhen{};         // empty: the panel gives its item back at every close
  bool showsItemFirst = false;  // the item shown again before the stages, not after them
};

// What a use rule does with its item.
enum class Spend {
  Remove,  // freeobject: hidden, slot freed, bar compacted
  Hide,    // hidden in the slot it keeps (a reusable item)
};

// A child of the view shown (a path) to a frame, or to an alpha; played on from the frame where
// it `plays` (a played animation started by a use).
struct Send {
  std::string path{};
  int frame = 0;
  std::optional<double> alpha{};
  bool plays = false;
};

// A check of the level `delayMs` after a use: once every flag of `all` is set, item `removes`
// leaves the bar, the level goes to `view`, the children of `sends` go to their frames (where
// `sendsWhereShown`, only those the view shown then holds) and the interstitial is asked for.
struct Check {
  int delayMs = 0;
  FlagNames all{};
  int removes = 0;
  std::string view{};
  std::vector<Send> sends{};
  bool sendsWhereShown = false;
  bool interAdFun = false;
};

// Use rule: one of `items` selected and hot spot `hotspot` pressed. Its flag is set, the
// children of `sends` go to their frames, the hot spot is hidden (unless it stays), the item is
// spent, the interstitial asked for, and the check scheduled.
struct UseRule {
  std::vector<int> items{};
  int hotspot = 0;
  FlagNames flags{};
  std::vector<Send> sends{};
  bool hotspotStays = false;
  Spend spend = Spend::Remove;
  bool interAdFun = false;
  std::optional<Check> check{};
};

struct RoomTables {
  int level = 0;
  int items = 0;
  std::vector<std::string> bg1array{};
  // Whether the level hides and shows back_btn by the view's label itself.
  bool currentbg = true;
  tr::Point panelIn{};
  // The page the end routine leads to: the result page, or the totals page after the last level.
  room::shellcontract::EndPage endPage = kEndPage;
  std::vector<View> views{};
  std::vector<Panel> panels{};
  std::vector<UseRule> useRules{};
  std::vector<FreeFun> freefuns{};
  std::vector<FlagFamily> flags{};
  // The level's counts ("cnt1"), 0 at start.
  std::vector<std::string> counts{};
};

}  // namespace lategeneration
