#include "levels/puzzles/PairSwapBoard.h"

#include "nature/randomNumber.h"

namespace puzzles {

PairSwapBoard::PairSwapBoard(const tr::Symbol* symbol, std::shared_ptr<const PairSwapRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  auto& f = fields();
  f.expose("count", count);
  f.expose("st", st);
  f.expose("cf1", cf1);
  f.expose("cf", cf);
  f.exposeFamily("genarr", genarr);
  startfun();
}

void PairSwapBoard::startfun() {
  genarr = nature::randomNumber::generateRandom(1, rows_->count);
  for (int i = 1; i <= rows_->count; ++i) clip(rows_->tiles + std::to_string(i))->gotoAndStop(genarr[static_cast<std::size_t>(i - 1)]);
  armPieces(*this, rows_->tiles, rows_->count, tr::Ev::Press, &PairSwapBoard::click_fun, true);
}

void PairSwapBoard::click_fun(tr::Event& e) {
  auto t = tr::numberAfterPrefix(e.currentTarget->name, rows_->tiles.size());
  if (!t || *t < 1 || *t > rows_->count) return;
  auto tile = clip(e.currentTarget->name);
  cf = tile->currentFrame();
  if (!count) {
    st = *t;
    cf1 = cf;
    count = true;
  } else {
    count = false;
    // The same tile twice gets its own frame back: the pair ends with nothing changed.
    clip(rows_->tiles + std::to_string(st))->gotoAndStop(cf);
    tile->gotoAndStop(cf1);
  }
  if (!opens()) return;
  armPieces(*this, rows_->tiles, rows_->count, tr::Ev::Press, &PairSwapBoard::click_fun, false);
  scheduleSuccess(*this, rows_->successDelayMs, rows_->reach, rows_->success);
  askInterstitial(*this);
}

bool PairSwapBoard::opens() {
  for (int i = 1; i <= rows_->count; ++i)
    if (clip(rows_->tiles + std::to_string(i))->currentFrame() != i) return false;
  return !rows_->gate || rows_->gate(*this);
}

}  // namespace puzzles
