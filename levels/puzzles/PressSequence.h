#pragma once
// Press sequence: buttons to be pressed in one fixed order. A right press turns its button on
// and counts; any other press turns every button off and starts again; the last right press sets
// the room's complete flag. After every press, while it is complete, an interstitial is asked
// for and the delayed step is scheduled. In the other form a progress clip shows the right presses
// and the press that reaches a set number completes it. In the held form the counter stays at the
// end of the order until the gate lets it complete. Listeners are removed only where the rows say.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"
#include "levels/room/Registration.h"

namespace puzzles {

struct PressSequenceRows {
  std::string buttons = "g";  // g1, g2, ...
  int count = 0;
  std::vector<int> order{};   // the buttons in the order to press them
  Gate firstGate{};           // asked for the first press of the order only
  PuzzleStep markComplete{};  // the write of the last right press
  Gate complete{};            // asked after every press
  int armDelayMs = 0;
  int stepDelayMs = 0;
  int onFrame = 2, offFrame = 1;  // 0: the buttons' frames never change
  PuzzleStep step{};
  // A progress clip: one frame on per right press, back to frame 1 on a wrong one.
  std::string progress{};
  // The form without a complete flag: the press that makes this many right presses completes the
  // sequence (interstitial, step); the buttons after it in the order count on without a success.
  int successAt = 0;
  StepReach reach = StepReach::EvenWhenLeft;
  // The held form: the last right press keeps the counter at the end of the order, so the next
  // press starts again; after every press, with the counter there and `complete` holding (none:
  // always), the sequence is complete.
  bool holdAtEnd = false;
  // Complete, the buttons lose their hand cursor and listeners.
  bool disarmOnSuccess = false;
  // A lit button's glow, taken off again by every reset.
  std::optional<tr::Glow> litGlow{};
};

class PressSequence : public tr::Clip {
 public:
  PressSequence(const tr::Symbol* symbol, std::shared_ptr<const PressSequenceRows> rows);

  int count = 0;  // right presses so far (k, the button expected next, is one more)
  int st = 0;     // the button just pressed

  void startfun();
  void click_fun(tr::Event& e);

 private:
  void allOff();
  void complete();  // the success step scheduled, an interstitial asked for
  std::shared_ptr<const PressSequenceRows> rows_;
};

using PressSequenceRegistration = room::Registration<PressSequence, PressSequenceRows>;

}  // namespace puzzles
