#include "levels/puzzles/PressSequence.h"

#include "levels/room/Names.h"

namespace puzzles {

PressSequence::PressSequence(const tr::Symbol* symbol, std::shared_ptr<const PressSequenceRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  fields().expose("count", count);
  fields().expose("st", st);
  fields().expose("k", [this]() -> tr::FieldValue { return count + 1; });
  after(rows_->armDelayMs, [this] { startfun(); });
}

void PressSequence::startfun() {
  armPieces(*this, rows_->buttons, rows_->count, tr::Ev::Press, &PressSequence::click_fun, true);
}

void PressSequence::allOff() {
  if (rows_->offFrame)
    for (int i = 1; i <= rows_->count; ++i) clip(rows_->buttons + std::to_string(i))->gotoAndStop(rows_->offFrame);
  if (!rows_->progress.empty()) clip(rows_->progress)->gotoAndStop(1);
}

void PressSequence::complete() {
  scheduleSuccess(*this, rows_->stepDelayMs, rows_->reach, rows_->step);
  askInterstitial(*this);
}

void PressSequence::click_fun(tr::Event& e) {
  auto n = room::numberAfter(e.currentTarget->name, rows_->buttons);
  st = n ? *n : 0;
  const auto& order = rows_->order;
  bool gateOpen = count > 0 || !rows_->firstGate || rows_->firstGate(*this);
  bool right = count < static_cast<int>(order.size()) && st == order[static_cast<std::size_t>(count)] && gateOpen;
  if (right) {
    if (rows_->onFrame) clip(e.currentTarget->name)->gotoAndStop(rows_->onFrame);
    ++count;
    if (!rows_->progress.empty()) {
      auto progress = clip(rows_->progress);
      progress->gotoAndStop(progress->currentFrame() + 1);
    }
    if (!rows_->successAt && count == static_cast<int>(order.size())) {
      count = 0;
      if (rows_->markComplete) rows_->markComplete(*this);
    }
  } else {
    allOff();
    count = 0;
  }
  if (rows_->successAt) {
    if (right && count == rows_->successAt) complete();
    return;
  }
  if (rows_->complete && rows_->complete(*this)) complete();
}

}  // namespace puzzles
