#pragma once
// Dial lock: each piece shows one of K states as its frame and moves one state on per press
// (from the last back to the first, unless the rows say otherwise); the lock opens when every
// piece shows its target while the gate holds. A lock keeps no state beyond its pieces' frames.
// Where the buttons are not the displays, a press on button k steps display k.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"
#include "levels/room/Registration.h"

namespace puzzles {

// The frame a piece goes to from `frame` on a press, with `states` states.
using NextFrame = std::function<int(int frame, int states)>;
// The last state wraps to the first.
int wrapToFirst(int frame, int states);
// The last state wraps to `frame`.
NextFrame wrapTo(int frame);

struct DialLockRows {
  std::string pieces = "g";  // the pieces' name prefix: g1, g2, ...
  int states = 0;
  std::vector<int> targets{};  // target frame of piece 1 .. n
  Gate gate{};                 // none: the targets alone
  int armDelayMs = 0;          // negative: armed in the constructor
  int successDelayMs = 0;
  tr::Ev input = tr::Ev::Press;
  PuzzleStep success{};
  StepReach reach = StepReach::EvenWhenLeft;
  NextFrame next = wrapToFirst;
  // Display of piece k (a child path); none: each piece shows its own state.
  std::vector<std::string> displays{};
  // A button that plays its own press animation from its frame 2 at every press.
  bool buttonsPlay = false;
  // Where the pieces are buttons: a press also sends the button to this frame, its pressed face
  // (the button's own frames bring it back); 0: the pressed piece changes only by its display.
  int pressedFrame = 0;
  // Scripts of the lock's own later frames (the open lock offering what it held).
  std::map<int, PuzzleStep> frames{};
};

class DialLock : public tr::Clip {
 public:
  DialLock(const tr::Symbol* symbol, std::shared_ptr<const DialLockRows> rows);

  void startfun();               // arms the pieces
  void click_fun(tr::Event& e);  // a press on a piece

 private:
  bool opens();
  int pieceCount() const { return static_cast<int>(rows_->targets.size()); }
  std::string display(int k) const;
  std::shared_ptr<const DialLockRows> rows_;
};

// Registers a dial lock class under its name, for the scene data.
using DialLockRegistration = room::Registration<DialLock, DialLockRows>;

}  // namespace puzzles
