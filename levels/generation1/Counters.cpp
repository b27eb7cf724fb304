// Counter items: many like pieces collected into one item of the bar, whose text field shows how
// many are held, and placed one by one on the counter's hot spot once every piece is taken.
#include "levels/generation1/Level.h"
#include "levels/room/Names.h"

namespace generation1 {

void Level::showCount(const Counter& c) {
  bar_.itemClip(c.item)->textField(c.text)->text = std::to_string(count(c.count));
}

const Counter* Level::counter(int n) const {
  const auto& all = tables_->counters;
  return n >= 1 && n <= static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(n - 1)] : nullptr;
}

void Level::armPiece(tr::Node& piece, int n) {
  const Counter* c = counter(n);
  if (!c) return;
  piece.buttonMode = true;
  if (n == 1)
    piece.on(tr::Ev::Press, this, static_cast<void (Level::*)(tr::Event&)>(&Level::addfun1));
  else
    piece.on(tr::Ev::Press, this, &Level::addfun2);
  auto k = room::numberAfter(piece.name, c->piecePrefix);
  if (k && flag(c->pieceFlag + std::to_string(*k))) piece.visible = false;
}

void Level::takePiece(int n, tr::Event& e) {
  const Counter* found = counter(n);
  if (!found) return;
  const Counter& c = *found;
  tr::Node& piece = *e.currentTarget;
  piece.visible = false;
  auto k = room::numberAfter(piece.name, c.piecePrefix);
  if (!k) return;
  flag(c.pieceFlag + std::to_string(*k)) = true;
  countPiece(n);
}

// One piece more in the counter item: its text, its complete flag, and the bar for the first.
void Level::countPiece(int n) {
  const Counter* found = counter(n);
  if (!found) return;
  const Counter& c = *found;
  ++count(c.count);
  showCount(c);
  if (count(c.count) == c.size) flag(c.complete) = true;
  addstorage(c.item);
  move_inv();
}

void Level::spendPiece(const Counter& c) {
  --count(c.count);
  showCount(c);
  if (count(c.count) == 0) removeItem(c.item);
}

// One piece placed: the count falls, the target shows one piece more, the last use removes the item.
void Level::useCounter(const Counter& c) {
  --count(c.count);
  showCount(c);
  auto target = clip(c.target);
  target->gotoAndStop(target->currentFrame() + 1);
  if (count(c.count) == 0) {
    if (!c.hideAtLast.empty()) node(c.hideAtLast)->visible = false;
    removeItem(c.item);
  }
  if (!c.useFlag.empty()) flag(c.useFlag) = true;
}

}  // namespace generation1
