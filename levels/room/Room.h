#pragma once
// What every room offers its props and puzzles, whatever framework it is built on: its flags
// and counts by name, going to a view, its covers, offering a thing, arming a hot spot, an
// item's clip in the bar, the drops that solved puzzles call and the end of the level. Props and
// puzzles speak only to this; each framework's level class answers it.
#include <string>
#include <string_view>

#include "runtime/Clip.h"

namespace room {

class Room {
 public:
  virtual ~Room() = default;

  // The level clip: its children are found by path in the view shown.
  virtual tr::Clip& levelClip() = 0;
  // The level's number, which names its clock and score in the shell.
  virtual int levelNumber() const = 0;

  // Progress by name ("open21", "th13", "gcout"); a name the room never declared throws.
  virtual bool& flag(std::string_view name) = 0;
  virtual int& count(std::string_view name) = 0;

  // The level to a view, by its frame label.
  virtual void goView(const std::string& label) = 0;
  // The input cover that props show while they animate.
  virtual void showCover(bool shown) = 0;
  // The back button of the close-up views.
  virtual void showBack(bool shown) = 0;

  // A thing of a prop or a view: pressed, it takes its item; hidden once taken.
  virtual void offer(tr::Node& thing) = 0;
  // The thing's item has been taken already.
  virtual bool taken(std::string_view thing) = 0;
  // A hot spot, armed with the room's use rules.
  virtual void armHotspot(tr::Node& spot) = 0;
  // A piece of counter item `counter` (1, 2, ...): pressed, it is counted; hidden once taken.
  virtual void armCounterPiece(tr::Node& piece, int counter) = 0;
  // One piece counted into counter item `counter` by a prop, with no piece pressed; a room whose
  // counters take only pressed pieces has none (a fault of the content).
  virtual void countPiece(int counter);

  // Item N's clip in the inventory bar (its icon state is its frame).
  virtual tr::Ref<tr::Clip> itemClip(int item) = 0;
  // Item N leaves the bar: hidden, its slot freed while it still holds it, the bar compacted.
  virtual void removeItem(int item) = 0;
  // freefunN: once its puzzle's flag is set, drops the clue item, once.
  virtual void freefun(int n) = 0;
  // The level's end routine: its clock stops and the result page follows.
  virtual void endLevel() = 0;
  // An interstitial advert, as a solved puzzle asks for one: the shell's.
  virtual void askInterstitial();
};

// The room a prop or puzzle belongs to, also once its view was left. Outside any room it is a
// fault of the content: `what` says what wanted the room; the answer is null, after a trace in
// the game or an exception where rooms are strict (the tests).
Room* roomOf(const tr::Node& node, std::string_view what);

// Strict rooms throw instead of tracing when a node stands in no room.
void setStrictRooms(bool strict);
// A fault of the content met while playing (a name the room does not know): traced in the game,
// thrown where rooms are strict.
void contentFault(const std::string& message);

}  // namespace room
