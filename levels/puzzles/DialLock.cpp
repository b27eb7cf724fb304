#include "levels/puzzles/DialLock.h"

#include "runtime/ClassRegistry.h"

namespace puzzles {

DialLock::DialLock(const tr::Symbol* symbol, std::shared_ptr<const DialLockRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  if (rows_->presetWhen)
    addFrameScript(1, [this] {
      bool* preset = rows_->presetWhen(*this);
      if (!preset || !*preset) return;
      for (int i = 1; i <= pieceCount(); ++i)
        clip(display(i))->gotoAndStop(rows_->targets[static_cast<std::size_t>(i - 1)]);
    });
  if (rows_->armDelayMs < 0)
    startfun();
  else
    after(rows_->armDelayMs, [this] { startfun(); });
}

void DialLock::startfun() { armPieces(*this, rows_->pieces, pieceCount(), rows_->input, &DialLock::click_fun, true); }

void DialLock::click_fun(tr::Event& e) {
  auto k = tr::numberAfterPrefix(e.currentTarget->name, rows_->pieces.size());
  if (!k || *k < 1 || *k > pieceCount()) return;
  if (!rows_->displays.empty()) clip(e.currentTarget->name)->gotoAndStop(rows_->pressedFrame);
  auto piece = clip(display(*k));
  piece->gotoAndStop(piece->currentFrame() >= rows_->states ? 1 : piece->currentFrame() + 1);
  if (!opens()) return;
  armPieces(*this, rows_->pieces, pieceCount(), rows_->input, &DialLock::click_fun, false);
  scheduleSuccess(*this, rows_->successDelayMs, rows_->reach, rows_->success);
  askInterstitial();
}

std::string DialLock::display(int i) const {
  return (rows_->displays.empty() ? rows_->pieces : rows_->displays) + std::to_string(i);
}

// Every display on its target, and the gate open at this very press.
bool DialLock::opens() {
  for (int i = 1; i <= pieceCount(); ++i)
    if (clip(display(i))->currentFrame() != rows_->targets[static_cast<std::size_t>(i - 1)])
      return false;
  if (!rows_->gate) return true;
  bool* gate = rows_->gate(*this);
  return gate && *gate;
}

DialLockRegistration::DialLockRegistration(const std::string& name, DialLockRows rows) {
  auto shared = std::make_shared<const DialLockRows>(std::move(rows));
  tr::ClassRegistry::global().add(name,
                                  [shared](const tr::Symbol* s) { return std::make_shared<DialLock>(s, shared); });
}

}  // namespace puzzles
