#include "runtime/Clip.h"

#include <algorithm>
#include <bit>

#include "runtime/ClassRegistry.h"
#include "runtime/Runtime.h"

namespace tr {

Clip::Clip(const Symbol* symbol) : symbol_(symbol) {
  if (!symbol_) return;
  width = symbol_->width;
  height = symbol_->height;
  placed_.resize(symbol_->placements.size());
  // Frame 1's children exist at once; their scripts run when this clip starts.
  LastBuilt built;
  for (std::size_t i = 0; i < symbol_->placements.size(); ++i) {
    const Placement& p = symbol_->placements[i];
    if (!p.covers(1)) continue;
    if (auto child = instantiate(p)) insertPlaced(child, i, built);
  }
}

Clip::~Clip() = default;

std::shared_ptr<Clip> Clip::makeNull() {
  auto c = std::make_shared<Clip>();
  c->null_ = true;
  return c;
}

int Clip::totalFrames() const { return symbol_ ? symbol_->totalFrames() : 1; }

std::string Clip::currentLabel() const { return symbol_ ? symbol_->labelAt(frame_) : std::string(); }

const Look* Clip::look() const {
  if (!symbol_ || frame_ < 1 || frame_ > symbol_->totalFrames()) return nullptr;
  return &symbol_->frames[static_cast<std::size_t>(frame_ - 1)].look;
}

int Clip::resolve(const std::string& label) const {
  int f = symbol_ ? symbol_->frameOfLabel(label) : 0;
  if (f == 0) trace("clip '" + name + "' has no label '" + label + "'");
  return f;
}

void Clip::gotoAndStop(int frame) {
  // A frame out of range does nothing, so a playing clip goes on playing.
  if (!null_ && frame >= 1 && frame <= totalFrames()) playing_ = false;
  showFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  if (int f = resolve(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
  if (null_ || frame < 1 || frame > totalFrames()) return;
  playing_ = true;
  showFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
  if (int f = resolve(label)) gotoAndPlay(f);
}

void Clip::nextFrame() { showFrame(frame_ >= totalFrames() ? 1 : frame_ + 1); }

void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (frame < 1) return;
  auto it = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                             [](const FrameScript& s, int f) { return s.frame < f; });
  if (it != scripts_.end() && it->frame == frame)
    it->run = std::move(script);
  else
    scripts_.insert(it, {frame, std::move(script)});
}

void Clip::addFrameScript(const std::string& label, std::function<void()> script) {
  if (int f = resolve(label)) addFrameScript(f, std::move(script));
}

std::shared_ptr<Node> Clip::instantiate(const Placement& p) {
  std::shared_ptr<Node> node;
  if (p.kind == PlacementKind::Text) {
    auto t = std::make_shared<TextField>();
    t->text = p.text;
    t->style = p.style;
    node = t;
  } else {
    if (!Runtime::exists()) return nullptr;
    auto c = Runtime::current().instantiate(p.symbol, p.className);
    if (!c) return nullptr;
    if (p.plays) c->playing_ = true;
    node = c;
  }
  node->name = p.name;
  node->x = p.x;
  node->y = p.y;
  if (p.width) node->width = *p.width;
  if (p.height) node->height = *p.height;
  node->scaleX = p.scaleX;
  node->scaleY = p.scaleY;
  node->visible = p.visible;
  node->setAlpha(p.alpha);
  // Text never takes a finger itself: a press on a button's caption is the button's.
  node->mouseEnabled = p.kind == PlacementKind::Text ? false : p.mouseEnabled;
  node->hitThrough = p.hitThrough;
  return node;
}

// A placed child goes just below the next placed child that is shown, or just above the previous
// one, so children added by code stay on top of the placed ones.
void Clip::insertPlaced(const std::shared_ptr<Node>& child, std::size_t placementIndex, LastBuilt& built) {
  const ShownPlaced above = nextShownPlaced(placementIndex, built);
  Node* next = above.node;
  Node* previous = next ? nullptr : shownPlacedChild(placementIndex, false).node;
  placed_[placementIndex] = child;
  markPlaced(placementIndex, true);
  built = {placementIndex, next ? above.index : placed_.size(), shownChanges_};
  if (next)
    attachBeside(child, next, false);
  else if (previous)
    attachBeside(child, previous, true);
  else
    attachBefore(child, firstChild_);
}

// A view is built in depth order, so the next shown placement above the one built last is the
// next one above the one built now as well, as long as nothing was shown or hidden since: the
// search over the placements then happens once per view instead of once per prop.
Clip::ShownPlaced Clip::nextShownPlaced(std::size_t i, const LastBuilt& last) {
  if (last.changes == shownChanges_ && last.index < i && i < last.next) {
    if (last.next == placed_.size()) return {};
    if (auto next = placed_[last.next].lock(); next && next->parent() == this) return {next.get(), last.next};
  }
  return shownPlacedChild(i, true);
}

void Clip::markPlaced(std::size_t i, bool shown) {
  ++shownChanges_;
  if (shownPlacements_.size() * 64 <= i) shownPlacements_.resize(i / 64 + 1, 0);
  std::uint64_t bit = std::uint64_t{1} << (i % 64);
  if (shown)
    shownPlacements_[i / 64] |= bit;
  else
    shownPlacements_[i / 64] &= ~bit;
}

// The nearest placement after (or before) `from` whose instance is a child of this clip now.
// Only placements with an instance are looked at, so a goto that builds a view finds each
// neighbour at once however many placements lie between.
Clip::ShownPlaced Clip::shownPlacedChild(std::size_t from, bool after) {
  const std::size_t words = shownPlacements_.size();
  auto visit = [&](std::size_t i) -> ShownPlaced {
    auto other = placed_[i].lock();
    if (!other) markPlaced(i, false);  // gone for good
    return other && other->parent() == this ? ShownPlaced{other.get(), i} : ShownPlaced{};
  };
  if (after) {
    for (std::size_t w = (from + 1) / 64; w < words; ++w) {
      std::uint64_t bits = shownPlacements_[w];
      if (w == (from + 1) / 64) bits &= ~std::uint64_t{0} << ((from + 1) % 64);
      for (; bits; bits &= bits - 1)
        if (auto n = visit(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))); n.node) return n;
    }
    return {};
  }
  for (std::size_t w = std::min(from / 64 + 1, words); w-- > 0;) {
    std::uint64_t bits = shownPlacements_[w];
    if (w == from / 64) bits &= (std::uint64_t{1} << (from % 64)) - 1;
    for (; bits; bits &= ~(std::uint64_t{1} << (63 - std::countl_zero(bits))))
      if (auto n = visit(w * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits))); n.node) return n;
  }
  return {};
}

void Clip::showFrame(int target) {
  if (null_ || target < 1 || target > totalFrames()) {
    if (!null_) trace("clip '" + name + "' has no frame " + std::to_string(target));
    return;
  }
  if (target == frame_) return;
  int old = frame_;
  frame_ = target;
  if (symbol_) {
    const auto& ps = symbol_->placements;
    // Children whose span leaves the new frame go; those covering both frames stay as they are.
    for (std::size_t i = 0; i < ps.size(); ++i) {
      if (ps[i].covers(target)) continue;
      if (auto inst = placed_[i].lock(); inst && inst->parent() == this) removeChild(inst.get());
      placed_[i].reset();
      markPlaced(i, false);
    }
    // Placements that newly cover the frame get fresh instances; they start in depth order. A
    // new child's script may send this clip on: then that goto has shown its own frame.
    LastBuilt built;
    for (std::size_t i = 0; i < ps.size() && frame_ == target; ++i) {
      if (!ps[i].covers(target) || ps[i].covers(old)) continue;
      if (auto child = instantiate(ps[i])) insertPlaced(child, i, built);
    }
  }
  if (started_ && frame_ == target) runScript(target);
}

void Clip::runScript(int frame) {
  auto it = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                             [](const FrameScript& s, int f) { return s.frame < f; });
  if (it == scripts_.end() || it->frame != frame) return;
  auto self = weak_from_this().lock();
  auto script = it->run;  // the script may replace itself
  if (Runtime::exists()) {
    OwnerScope scope(Runtime::current(), owner());
    script();
  } else {
    script();
  }
}

void Clip::start() {
  if (started_ || null_) return;
  started_ = true;
  // Children first, in depth order, then this clip's own frame script.
  if (numChildren() > 0) {
    ChildSnapshot kids(*this);
    for (const auto& c : kids.children())
      if (c->parent() == this) c->start();
  }
  runScript(frame_);
}

TextField::TextField() { mouseEnabled = false; }

std::shared_ptr<TextField> TextField::makeNull() {
  auto t = std::make_shared<TextField>();
  t->null_ = true;
  return t;
}

}  // namespace tr
