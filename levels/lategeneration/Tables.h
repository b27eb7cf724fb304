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
  std::string guard{};          // the once guard of the drop; empty: aN
  // Where the item's icon shows this frame at the close, it goes to frame 1 and back, so the
  // frame's script hides again what was taken meanwhile (0: never).
  int iconRefresh = 0;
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

// A check of the level `delayMs` after a use: once every flag of `all` is set (and the count
// `count` is `countIs`, where one is named), item `removes` leaves the bar, the level goes to
// `view`, the children of `sends` go to their frames (where `sendsWhereShown`, only those the view
// shown then holds). A check that decides at the use tests there and then, asks for the
// interstitial at once when it passes, and acts `delayMs` later whatever happens meanwhile (at
// once for 0).
struct Check {
  int delayMs = 0;
  FlagNames all{};
  int removes = 0;
  std::string view{};
  std::vector<Send> sends{};
  std::string count{};
  int countIs = 0;
  bool decidesAtUse = false;
  bool sendsWhereShown = false;
  bool interAdFun = false;
};

// A piece placed on a cell: the cell `cell` (a path) shows the item's face, the item's number less
// `offset`, and the level's count `record` keeps that frame.
struct Face {
  std::string cell{};
  std::string record{};
  int offset = 0;
};

// Use rule: one of `items` selected and hot spot `hotspot` pressed, where the rule names a view
// only while the level shows it, and only while its `unless` flag is not set. Its flag is set,
// the children of `sends` go to their frames, a placed piece shows its face, the hot spot is
// hidden (unless it stays), the item is spent, the count `counts` rises by one, the interstitial
// is asked for, and the check runs.
struct UseRule {
  std::vector<int> items{};
  int hotspot = 0;
  FlagNames flags{};
  std::vector<Send> sends{};
  bool hotspotStays = false;
  Spend spend = Spend::Remove;
  bool interAdFun = false;
  std::optional<Check> check{};
  std::string view{};
  std::string unless{};
  // A reusable item: removed only once every one of these flags is set, else left in the bar.
  FlagNames removesOnceAll{};
  std::optional<Face> face{};
  std::string counts{};
};

// A count of the level and the value it starts from.
struct Count {
  std::string name{};
  int initial = 0;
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
  // The cover that props show while they animate.
  std::string animationCover = kAnimationCover;
  // Whether an item's icon state is the frame of its child objN rather than of the item itself.
  bool iconOnChild = false;
  // Every panel's close button and content by one name; empty: closeN and objN of panel N.
  std::string panelClose{};
  std::string panelContent{};
  std::vector<View> views{};
  std::vector<Panel> panels{};
  std::vector<UseRule> useRules{};
  std::vector<FreeFun> freefuns{};
  std::vector<FlagFamily> flags{};
  std::vector<Count> counts{};
};

}  // namespace lategeneration
