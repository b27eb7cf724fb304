#include "levels/puzzles/MemoryBoard.h"

#include "levels/room/Names.h"
#include "nature/randomNumber.h"

namespace puzzles {

MemoryBoard::MemoryBoard(const tr::Symbol* symbol, std::shared_ptr<const MemoryBoardRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  auto& f = fields();
  f.expose("countt", countt);
  f.expose("st", st);
  f.expose("str", str);
  buttonfunc();
}

void MemoryBoard::buttonfunc() {
  const int pairs = rows_->pairs;
  genarr = nature::randomNumber::generateRandom(rows_->firstFace, rows_->firstFace + pairs - 1);
  genarr1 = nature::randomNumber::generateRandom(1, tileCount());
  probs_.assign(static_cast<std::size_t>(tileCount() + 1), 0);
  for (int i = 1; i <= tileCount(); ++i) {
    int k = genarr1[static_cast<std::size_t>(i - 1)];
    int face = genarr[static_cast<std::size_t>((i - 1) % pairs)];
    auto tile = clip(tileName(k));
    tile->gotoAndStop(face);
    probs_[static_cast<std::size_t>(k)] = tile->currentFrame();
    // The face is set once; the tile reads it as its own field from the deal on.
    tile->fields().expose("prob", [v = probs_[static_cast<std::size_t>(k)]] { return tr::FieldValue(v); });
  }
  armAll();
  for (int k = 1; k <= tileCount(); ++k) clip(tileName(k))->gotoAndStop(1);
}

void MemoryBoard::armAll() {
  // Adding the same handler again to a tile that still has it adds no second listener.
  armPieces(*this, rows_->tiles, tileCount(), tr::Ev::Press, &MemoryBoard::click_fun1, true);
}

bool MemoryBoard::allUp() {
  for (int k = 1; k <= tileCount(); ++k)
    if (clip(tileName(k))->currentFrame() <= 1) return false;
  return true;
}

void MemoryBoard::click_fun1(tr::Event& e) {
  auto n = room::numberAfter(e.currentTarget->name, rows_->tiles);
  if (!n || *n < 1 || *n > tileCount()) return;
  str = *n;
  auto tile = clip(tileName(str));
  // Pressed once, the tile takes no press until the board is armed again; its hand stays.
  tile->off(tr::Ev::Press, this, &MemoryBoard::click_fun1);
  tile->gotoAndStop(prob(str));
  if (!countt) {
    st = str;
    countt = true;
  } else {
    countt = false;
    if (prob(st) == prob(str)) {
      // A pending tile turned down by a reset meanwhile comes back up with its partner.
      clip(tileName(st))->gotoAndStop(prob(st));
      tile->gotoAndStop(prob(str));
    } else {
      // The reset only turns this board's own tiles, so it runs wherever the board is.
      after(rows_->resetDelayMs, [this] {
        for (int k = 1; k <= tileCount(); ++k) clip(tileName(k))->gotoAndStop(1);
      });
      armAll();
    }
  }
  if (rows_->record) {
    std::vector<int> frames;
    for (int k = 1; k <= tileCount(); ++k) frames.push_back(clip(tileName(k))->currentFrame());
    rows_->record(*this, frames);
  }
  // Only which tiles are up now counts, whatever the press decided.
  if (!allUp()) return;
  scheduleSuccess(*this, rows_->successDelayMs, rows_->reach, rows_->success);
  askInterstitial(*this);
}

}  // namespace puzzles
