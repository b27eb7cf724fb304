/*
 * Steps displays through their states and tests the whole lock after each step. The number in the
 * pressed piece's name picks the display, and the length of the target list sets how many pieces
 * are armed and compared.
 */
#include "levels/puzzles/DialLock.h"

#include "levels/room/Names.h"

namespace puzzles {

// With 5 states, 4 goes to 5 and 5 to 1.
int wrapToFirst(int frame, int states) { return frame >= states ? 1 : frame + 1; }

NextFrame wrapTo(int first) {
  // With `first` 2 and 5 states, 5 goes to 2, so presses never bring frame 1 back.
  return [first](int frame, int states) { return frame >= states ? first : frame + 1; };
}

DialLock::DialLock(const tr::Symbol* symbol, std::shared_ptr<const DialLockRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  // The script is reached through its row, not a structured binding, which not every compiler
  // lets a lambda capture.
  for (const auto& row : rows_->frames) addFrameScript(row.first, [this, &script = row.second] { script(*this); });
  if (rows_->armDelayMs < 0)
    startfun();
  else
    after(rows_->armDelayMs, [this] { startfun(); });
}

void DialLock::startfun() { armPieces(*this, rows_->pieces, pieceCount(), rows_->input, &DialLock::click_fun, true); }

std::string DialLock::display(int k) const {
  // A list shorter than the piece count redirects only the first pieces; the rest show their own
  // state.
  if (static_cast<std::size_t>(k) <= rows_->displays.size()) return rows_->displays[static_cast<std::size_t>(k - 1)];
  return rows_->pieces + std::to_string(k);
}

void DialLock::click_fun(tr::Event& e) {
  auto k = room::numberAfter(e.currentTarget->name, rows_->pieces);
  if (!k || *k < 1 || *k > pieceCount()) return;
  if (rows_->pressedFrame) clip(e.currentTarget->name)->gotoAndStop(rows_->pressedFrame);
  if (rows_->buttonsPlay) clip(e.currentTarget->name)->gotoAndPlay(2);
  auto shown = clip(display(*k));
  shown->gotoAndStop(rows_->next(shown->currentFrame(), rows_->states));
  if (!opens()) return;
  // Disarmed on opening, so no later press can move a display off its target or schedule success
  // again.
  armPieces(*this, rows_->pieces, pieceCount(), rows_->input, &DialLock::click_fun, false);
  scheduleSuccess(*this, rows_->successDelayMs, rows_->reach, rows_->success);
  askInterstitial(*this);
}

// Every display on its target, and the gate open at this very press.
bool DialLock::opens() {
  for (int i = 1; i <= pieceCount(); ++i)
    if (clip(display(i))->currentFrame() != rows_->targets[static_cast<std::size_t>(i - 1)]) return false;
  return !rows_->gate || rows_->gate(*this);
}

}  // namespace puzzles
