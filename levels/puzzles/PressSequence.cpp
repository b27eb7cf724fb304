#include "levels/puzzles/PressSequence.h"

#include "levels/room/Names.h"

namespace puzzles {

PressSequence::PressSequence(const tr::Symbol* symbol, std::shared_ptr<const PressSequenceRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  fields().expose("count", count);
  fields().expose("st", st);
  after(rows_->armDelayMs, [this] { startfun(); });
}

void PressSequence::startfun() {
  armPieces(*this, rows_->buttons, rows_->count, tr::Ev::Press, &PressSequence::click_fun, true);
}

void PressSequence::allOff() {
  for (int i = 1; i <= rows_->count; ++i) clip(rows_->buttons + std::to_string(i))->gotoAndStop(rows_->offFrame);
}

void PressSequence::click_fun(tr::Event& e) {
  auto n = room::numberAfter(e.currentTarget->name, rows_->buttons);
  st = n ? *n : 0;
  const auto& order = rows_->order;
  bool gateOpen = count > 0 || !rows_->firstGate || rows_->firstGate(*this);
  if (count < static_cast<int>(order.size()) && st == order[static_cast<std::size_t>(count)] && gateOpen) {
    clip(e.currentTarget->name)->gotoAndStop(rows_->onFrame);
    if (++count == static_cast<int>(order.size())) {
      count = 0;
      if (rows_->markComplete) rows_->markComplete(*this);
    }
  } else {
    allOff();
    count = 0;
  }
  if (rows_->complete && rows_->complete(*this)) {
    scheduleSuccess(*this, rows_->stepDelayMs, StepReach::EvenWhenLeft, rows_->step);
    askInterstitial(*this);
  }
}

}  // namespace puzzles
