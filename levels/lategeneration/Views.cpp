// Views and navigation: the entry scripts of the room view and the close-up views, view sync,
// the hit areas of the room view, the view links and the back button.
#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/Level.h"
#include "levels/room/Names.h"

namespace lategeneration {

void Level::enter(int frame) {
  if (frame < 1 || static_cast<std::size_t>(frame) >= views_.size()) return;
  const View& view = views_[static_cast<std::size_t>(frame)];
  if (frame == 1)
    roomEntry(view);
  else
    closeUpEntry(view);
}

void Level::goView(const std::string& label) {
  if (currentLabel() == label)
    enter(currentFrame());
  else
    gotoAndStop(label);
}

void Level::roomEntry(const View& view) {
  stop();
  if (tables_->currentbg) currentbg(kRoomView);
  after(kStartDelayMs, [this] { startGame(); });
  if (tables_->currentbg) node(kBackButton)->on(tr::Ev::Press, this, &Level::backfun);
  arrows_.arm(this, &Level::movenext_inv, &Level::moveprev_inv);
  for (std::size_t n = 1; n < bg1array.size(); ++n) {
    auto hit = node(kHitPrefix + std::to_string(n));
    hit->buttonMode = true;
    hit->on(tr::Ev::Press, this, &Level::hitfun);
  }
  for (const auto& path : view.hotspots) armHotspot(*node(path));
  if (view.ownEntry) view.ownEntry(*this);
  sync(view);
}

void Level::closeUpEntry(const View& view) {
  stop();
  if (tables_->currentbg)
    currentbg(view.label);
  else
    node(kBackButton)->on(tr::Ev::Press, this, &Level::backfun);
  backarray.push_back(view.back);
  for (const auto& f : view.sets) flag(f) = true;
  for (int n : view.things) offer(*node(bar_.shape().thingPrefix + std::to_string(n)));
  for (const auto& path : view.hotspots) armHotspot(*node(path));
  for (const auto& link : view.links) {
    auto child = node(link.child);
    child->buttonMode = true;
    child->on(tr::Ev::Click, this, &Level::linkfun);
  }
  sync(view);
}

// Re-applies the flags to the children of the view, in order: a later row can override an
// earlier one, and a frame sent runs that frame's script again.
void Level::sync(const View& view) {
  for (const auto& s : view.syncs) {
    if (!progress.all(s.when) || (!s.unless.empty() && flag(s.unless))) continue;
    if (s.hides)
      node(s.path)->visible = false;
    else if (s.alpha)
      node(s.path)->setAlpha(*s.alpha);
    else
      clip(s.path)->gotoAndStop(s.frame);
  }
}

void Level::linkfun(tr::Event& e) {
  int frame = currentFrame();
  if (frame < 1 || static_cast<std::size_t>(frame) >= views_.size()) return;
  for (const auto& link : views_[static_cast<std::size_t>(frame)].links)
    if (link.child == e.currentTarget->name) return goView(link.view);
}

void Level::currentbg(const std::string& label) { node(kBackButton)->visible = label != kRoomView; }

void Level::hitfun(tr::Event& e) {
  auto n = room::numberAfter(e.currentTarget->name, kHitPrefix);
  if (n && *n >= 1 && static_cast<std::size_t>(*n) < bg1array.size()) goView(bg1array[static_cast<std::size_t>(*n)]);
}

void Level::backfun() {
  node(kBackButton)->setAlpha(1);
  if (backarray.empty()) return;
  std::string label = backarray.back();
  backarray.pop_back();
  goView(label);
}

}  // namespace lategeneration
