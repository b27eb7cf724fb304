// The views: the room view's entry (with the once-only start), the close-up views' entries, each
// followed by the view's ordered sync list, and navigation.
#include "levels/level8framework/Framework.h"
#include "levels/level8framework/Level.h"
#include "levels/room/Names.h"

namespace level8framework {

void Level::roomEntry(const View& view) {
  stop();
  node(kPrevArrow)->on(tr::Ev::Click, this, &Level::prevInvFunc);
  node(kNextArrow)->on(tr::Ev::Click, this, &Level::nextInvFunc);
  node(kCover)->visible = false;
  if (!flag(tables_->startedFlag)) startFunc();
  for (std::size_t n = 1; n < tables_->hitAreas.size(); ++n) {
    auto hit = node(kHitPrefix + std::to_string(n));
    hit->buttonMode = true;
    hit->on(tr::Ev::Press, this, &Level::zoomShotInnerFunc);
  }
  sync(view);
}

void Level::closeUpEntry(const View& view) {
  stop();
  node(kBack)->on(tr::Ev::Click, this, &Level::backFunc);
  sync(view);
}

void Level::sync(const View& view) {
  for (const auto& s : view.sync)
    if (!s.when || s.when(*this)) s.then(*this);
}

void Level::zoomShotInnerFunc(tr::Event& e) {
  // A hit area past the table leads nowhere.
  auto n = room::numberAfter(e.currentTarget->name, kHitPrefix);
  if (!n || *n < 1 || static_cast<std::size_t>(*n) >= tables_->hitAreas.size()) return;
  gotoAndStop(tables_->hitAreas[static_cast<std::size_t>(*n)]);
}

void Level::backFunc() { gotoAndStop(kRoomView); }

}  // namespace level8framework
