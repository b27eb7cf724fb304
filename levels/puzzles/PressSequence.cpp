#include "levels/puzzles/PressSequence.h"

#include "runtime/ClassRegistry.h"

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
  auto n = tr::numberAfterPrefix(e.currentTarget->name, rows_->buttons.size());
  st = n ? *n : 0;
  const auto& order = rows_->order;
  bool gateOpen = [&] {
    if (count > 0 || !rows_->firstGate) return true;
    bool* g = rows_->firstGate(*this);
    return g && *g;
  }();
  if (count < static_cast<int>(order.size()) && st == order[static_cast<std::size_t>(count)] && gateOpen) {
    clip(e.currentTarget->name)->gotoAndStop(rows_->onFrame);
    if (++count == static_cast<int>(order.size())) {
      count = 0;
      if (bool* done = rows_->complete(*this)) *done = true;
    }
  } else {
    allOff();
    count = 0;
  }
  bool* done = rows_->complete(*this);
  if (done && *done) {
    scheduleSuccess(*this, rows_->stepDelayMs, StepReach::EvenWhenLeft, rows_->step);
    askInterstitial();
  }
}

PressSequenceRegistration::PressSequenceRegistration(const std::string& name, PressSequenceRows rows) {
  auto shared = std::make_shared<const PressSequenceRows>(std::move(rows));
  tr::ClassRegistry::global().add(name,
                                  [shared](const tr::Symbol* s) { return std::make_shared<PressSequence>(s, shared); });
}

}  // namespace puzzles
