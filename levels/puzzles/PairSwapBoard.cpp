#include "levels/puzzles/PairSwapBoard.h"

#include "levels/room/Room.h"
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
  for (const auto& [frame, script] : rows_->frames) addFrameScript(frame, [this, &run = script] { run(*this); });
  if (rows_->dealDelayMs < 0) {
    startfun();
  } else {
    // The delay dies with the board: a board whose view was left deals nothing.
    after(rows_->dealDelayMs, [this] {
      if (onStage()) startfun();
    });
  }
}

tr::Ref<tr::Clip> PairSwapBoard::tile(int i) {
  std::string name = rows_->tiles + std::to_string(i);
  if (rows_->holder.empty()) return clip(name);
  room::Room* r = room::roomOf(*this, "a pair-swap board's tiles");
  return r ? r->levelClip().clip(rows_->holder + "." + name) : tr::Ref<tr::Clip>{};
}

void PairSwapBoard::armTiles(bool armed) {
  for (int i = 1; i <= rows_->count; ++i) {
    auto t = tile(i);
    t->buttonMode = armed;
    if (armed)
      t->on(rows_->input, this, &PairSwapBoard::click_fun);
    else
      t->off(rows_->input, this, &PairSwapBoard::click_fun);
  }
}

void PairSwapBoard::startfun() {
  genarr = nature::randomNumber::generateRandom(1, rows_->count);
  for (int i = 1; i <= rows_->count; ++i) tile(i)->gotoAndStop(genarr[static_cast<std::size_t>(i - 1)]);
  armTiles(true);
}

void PairSwapBoard::click_fun(tr::Event& e) {
  auto t = tr::numberAfterPrefix(e.currentTarget->name, rows_->tiles.size());
  if (!t || *t < 1 || *t > rows_->count) return;
  auto pressed = tile(*t);
  cf = pressed->currentFrame();
  bool first = !count;
  if (first) {
    st = *t;
    cf1 = cf;
    count = true;
  } else {
    count = false;
    // The same tile twice gets its own frame back: the pair ends with nothing changed.
    tile(st)->gotoAndStop(cf);
    pressed->gotoAndStop(cf1);
  }
  if ((first && rows_->testsPairsOnly) || !opens()) return;
  if (rows_->solvedAtOnce) {
    if (rows_->success) rows_->success(*this);
  } else {
    armTiles(false);
    scheduleSuccess(*this, rows_->successDelayMs, rows_->reach, rows_->success);
  }
  askInterstitial(*this);
}

bool PairSwapBoard::opens() {
  for (int i = 1; i <= rows_->count; ++i) {
    int target = rows_->targets.empty() ? i : rows_->targets[static_cast<std::size_t>(i - 1)];
    if (tile(i)->currentFrame() != target) return false;
  }
  return !rows_->gate || rows_->gate(*this);
}

}  // namespace puzzles
