#pragma once
// Dial lock: each piece shows one of K states as its frame and moves one state on per press
// (from the last back to the first); the lock opens when every piece shows its target while the
// level's gate flag is set. A lock keeps no state beyond its pieces' frames.
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"

namespace puzzles {

struct DialLockRows {
  std::string pieces = "g";  // the pieces' name prefix: g1, g2, ...
  // The button form: a press sends button i to `pressedFrame` (its own frames bring it back) and
  // steps display i (displays1, displays2, ...), which alone are tested. Empty: the pieces are
  // their own displays.
  std::string displays{};
  int pressedFrame = 2;
  // Once this flag is set when the lock is built, its displays show the targets.
  LevelFlag presetWhen{};
  int states = 0;
  std::vector<int> targets{};  // target frame of piece 1 .. n
  LevelFlag gate{};            // none: the targets alone
  int armDelayMs = 0;          // negative: armed in the constructor
  int successDelayMs = 0;
  tr::Ev input = tr::Ev::Press;
  PuzzleStep success{};
  StepReach reach = StepReach::EvenWhenLeft;
};

class DialLock : public tr::Clip {
 public:
  DialLock(const tr::Symbol* symbol, std::shared_ptr<const DialLockRows> rows);

  void startfun();               // arms the pieces
  void click_fun(tr::Event& e);  // a press on a piece

 private:
  bool opens();
  std::string display(int i) const;
  int pieceCount() const { return static_cast<int>(rows_->targets.size()); }
  std::shared_ptr<const DialLockRows> rows_;
};

// Registers a dial lock class under its name, for the scene data.
struct DialLockRegistration {
  DialLockRegistration(const std::string& name, DialLockRows rows);
};

}  // namespace puzzles
