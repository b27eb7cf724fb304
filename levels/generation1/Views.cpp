// Views and navigation: the entry scripts of the room view and the close-up views, view sync,
// the hit areas of the room view and the back button.
#include "levels/generation1/Generation.h"
#include "levels/generation1/Level.h"
#include "levels/room/Names.h"
#include "runtime/Runtime.h"

namespace generation1 {

void Level::roomEntry(const View& view) {
  stop();
  currentbg("bg1");
  after(kStartDelayMs, [this] { startGame(); });
  node("back_btn")->on(tr::Ev::Press, this, &Level::backfun);
  arrows_.arm(this, &Level::movenext_inv, &Level::moveprev_inv);
  for (std::size_t n = 1; n < bg1array.size(); ++n) {
    auto hit = node("hit" + std::to_string(n));
    hit->mouseEnabled = true;
    hit->mouseChildren = true;
    hit->buttonMode = true;
    hit->on(tr::Ev::Press, this, &Level::hitfun);
  }
  wire(view);
  sync(view);
}

void Level::closeUpEntry(const View& view) {
  stop();
  currentbg(view.label);
  backarray.push_back(view.back);
  wire(view);
  sync(view);
  // A hot spot or thing that stands only on the frame the sync sent its prop to is wired now;
  // wiring what is wired already adds nothing.
  wire(view);
  if (view.ownSteps) view.ownSteps(*this);
}

void Level::wire(const View& view) {
  for (int n : view.things) {
    auto thing = node(bar_.shape().thingPrefix + std::to_string(n));
    thing->buttonMode = true;
    thing->on(tr::Ev::Press, this, &Level::addstoragefunction);
  }
  for (const auto& p : view.pieces) armPiece(*node(p.path), p.counter);
  for (const auto& link : view.links) {
    if (!link.when.empty() && !flag(link.when)) continue;
    auto child = node(link.child);
    child->buttonMode = true;
    child->on(tr::Ev::Press, this, &Level::linkfun);
  }
  for (const auto& path : view.hotspots) armHotspot(*node(path));
}

// Re-applies the flags to the props of the view: each true entry sends its prop to its frame,
// running that frame's script, so the last true entry for a prop decides.
void Level::sync(const View& view) {
  for (int n : view.hideTaken)
    if (flag(bar_.takenFlag(n))) node(bar_.shape().thingPrefix + std::to_string(n))->visible = false;
  for (const auto& s : view.syncs) {
    if (!progress.all(s.when)) continue;
    if (s.consumes)
      for (const auto& f : s.when) flag(f) = false;
    clip(s.prop)->gotoAndStop(s.frame);
  }
  for (const auto& h : view.hides)
    if (flag(h.when)) node(h.path)->visible = false;
}

// A view link of the view shown, found by the pressed child's name.
void Level::linkfun(tr::Event& e) {
  int frame = currentFrame();
  if (frame < 1 || static_cast<std::size_t>(frame) >= views_.size()) return;
  for (const auto& link : views_[static_cast<std::size_t>(frame)].links)
    if (link.child == e.currentTarget->name) return goView(link.view);
}

void Level::armHotspot(tr::Node& spot) {
  spot.buttonMode = true;
  spot.on(tr::Ev::Press, this, &Level::hitobject);
}

void Level::currentbg(const std::string& label) { node("back_btn")->visible = label != "bg1"; }

void Level::hitfun(tr::Event& e) {
  auto n = room::numberAfter(e.currentTarget->name, "hit");
  if (n && *n >= 1 && static_cast<std::size_t>(*n) < bg1array.size()) goView(bg1array[static_cast<std::size_t>(*n)]);
}

void Level::backfun() {
  node("back_btn")->setAlpha(1);
  if (backarray.empty()) return;
  std::string label = backarray.back();
  backarray.pop_back();
  goView(label);
}

}  // namespace generation1
