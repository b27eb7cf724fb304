/*
 * Runs a swapping puzzle in which a tile's current frame is its face, so a swap exchanges frames
 * and moves no clip. Setup builds two partner tables, deals the faces and arms tiles and buttons.
 * A tile press then stores the selection in `stt`, and a button press uses it up, swaps the pair
 * and tests the board.
 */
#include "levels/puzzles/ButtonSwapBoard.h"

#include "levels/room/WhiteGlow.h"
#include "nature/randomNumber.h"

namespace puzzles {

namespace {
constexpr int kButtons = 2;
}

ButtonSwapBoard::ButtonSwapBoard(const tr::Symbol* symbol, std::shared_ptr<const ButtonSwapRows> rows)
    : tr::Clip(symbol), glow(room::whiteGlow(5, 4, 4)), rows_(std::move(rows)) {
  fields().expose("stt", stt);
  fields().exposeFamily("genarr", genarr);
  startfun();
}

void ButtonSwapBoard::startfun() {
  int n = tileCount(), cols = rows_->columns;
  arr.assign(static_cast<std::size_t>(n) + 1, 0);
  arr1.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    // On a 4 by 4 board tile 6 pairs with 7 and 10; at the edges tile 8 pairs with 7 and tile 14
    // with 10. The grid needs at least two columns and two rows, or a partner would be no tile.
    arr[static_cast<std::size_t>(i)] = i % cols == 0 ? i - 1 : i + 1;
    arr1[static_cast<std::size_t>(i)] = i > n - cols ? i - cols : i + cols;
  }
  genarr = nature::randomNumber::generateRandom(1, n);
  for (int i = 1; i <= n; ++i) clip(rows_->tiles + std::to_string(i))->gotoAndStop(genarr[static_cast<std::size_t>(i - 1)]);
  armPieces(*this, rows_->tiles, n, tr::Ev::Press, &ButtonSwapBoard::click_fun1, true);
  armPieces(*this, rows_->buttons, kButtons, tr::Ev::Press, &ButtonSwapBoard::click_fun, true);
}

void ButtonSwapBoard::clearTileGlows() {
  for (int i = 1; i <= tileCount(); ++i) node(rows_->tiles + std::to_string(i))->clearGlow();
}

void ButtonSwapBoard::click_fun1(tr::Event& e) {
  auto t = tr::numberAfterPrefix(e.currentTarget->name, rows_->tiles.size());
  if (!t || *t < 1 || *t > tileCount()) return;
  stt = *t;
  clearTileGlows();
  raiseToTop(e.currentTarget);
  e.currentTarget->setGlow(glow);
}

void ButtonSwapBoard::click_fun(tr::Event& e) {
  // With nothing selected the button does not even play its press face.
  if (stt <= 0) return;
  auto b = tr::numberAfterPrefix(e.currentTarget->name, rows_->buttons.size());
  if (!b || *b < 1 || *b > kButtons) return;
  clip(e.currentTarget->name)->gotoAndPlay(rows_->pressedFrame);
  const std::vector<int>& partner = *b == 1 ? arr : arr1;
  auto selected = clip(rows_->tiles + std::to_string(stt));
  auto other = clip(rows_->tiles + std::to_string(partner[static_cast<std::size_t>(stt)]));
  // Both frames are read before either tile changes, or one face would be lost.
  cr1 = selected->currentFrame();
  cr2 = other->currentFrame();
  selected->gotoAndStop(cr2);
  other->gotoAndStop(cr1);
  stt = 0;
  clearTileGlows();
  if (!opens()) return;
  armPieces(*this, rows_->tiles, tileCount(), tr::Ev::Press, &ButtonSwapBoard::click_fun1, false);
  scheduleSuccess(*this, rows_->successDelayMs, rows_->reach, rows_->success);
  askInterstitial(*this);
}

bool ButtonSwapBoard::opens() {
  for (int i = 1; i <= tileCount(); ++i)
    if (clip(rows_->tiles + std::to_string(i))->currentFrame() != i) return false;
  // The gate is asked only once every tile is in place.
  return !rows_->gate || rows_->gate(*this);
}

}  // namespace puzzles
