#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/ClassRegistry.h"

namespace tr {

namespace {
Runtime* g_current = nullptr;
}

ClassRegistry& ClassRegistry::global() {
  static ClassRegistry registry;
  return registry;
}

Runtime::Runtime(Services services) : services_(std::move(services)) {
  stage_ = std::make_shared<Node>();
  stage_->isStage_ = true;
  stage_->name = "stage";
  app_ = std::make_shared<Node>();
  app_->name = "app";
  previous_ = g_current;
  g_current = this;
}

Runtime::~Runtime() {
  // Drop pending work before the tree, so nothing runs against a half-destroyed game.
  timers_.clear();
  repeats_.clear();
  tweens_.clear();
  if (root_) stage_->removeChild(root_.get());
  root_.reset();
  g_current = previous_;
}

Runtime& Runtime::current() {
  if (!g_current) throw std::logic_error("no runtime is running");
  return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

std::shared_ptr<Clip> Runtime::instantiate(const std::string& symbolName, const std::string& className) {
  const Symbol* sym = symbol(symbolName);
  std::string cls = !className.empty() ? className : (sym ? sym->className : std::string());
  if (!cls.empty()) {
    if (const ClipFactory* f = ClassRegistry::global().find(cls)) return (*f)(sym);
    trace("no class named '" + cls + "'");
  }
  if (!sym) trace("no symbol named '" + symbolName + "'");
  return std::make_shared<Clip>(sym);
}

std::shared_ptr<Clip> Runtime::create(const std::string& className) {
  const ClipFactory* f = ClassRegistry::global().find(className);
  if (!f) return nullptr;
  return (*f)(symbol(className));
}

void Runtime::setRoot(std::shared_ptr<Clip> root) {
  if (root_) stage_->removeChild(root_.get());
  root_ = std::move(root);
  if (root_) stage_->addChild(root_);
}

// ---- time ------------------------------------------------------------------------------------

std::int64_t Runtime::nextFrameTime() const { return (frames_ + 1) * 1000 / kFrameRate; }

std::optional<std::int64_t> Runtime::nextTimerTime() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first.first;
}

Runtime::Timer Runtime::makeTimer(Node* asker, std::function<void()> fn) {
  Timer t;
  t.fn = std::move(fn);
  if (asker) {
    t.asker = asker->life();
    t.keepAlive = asker->weak_from_this().lock();
  }
  // The owner of the node that asks, else the owner whose code runs now.
  if (asker) t.owner = asker->ownerLife();
  if (!t.owner && runningOwner_) t.owner = runningOwner_->life();
  return t;
}

void Runtime::schedule(Timer t, std::int64_t due) { timers_.emplace(TimerKey{due, seq_++}, std::move(t)); }

void Runtime::after(Node* asker, int ms, std::function<void()> fn) {
  if (asker && asker->isNull()) return;
  schedule(makeTimer(asker, std::move(fn)), now_ + std::max(ms, 0));
}

int Runtime::every(Node* asker, int ms, std::function<void()> fn) {
  Timer t = makeTimer(asker, std::move(fn));
  t.repeatId = nextRepeatId_++;
  t.interval = std::max(ms, 1);
  t.firstDue = now_ + t.interval;
  TimerKey key{t.firstDue, seq_++};
  repeats_[t.repeatId] = key;
  int id = t.repeatId;
  timers_.emplace(key, std::move(t));
  return id;
}

void Runtime::cancel(int id) {
  auto it = repeats_.find(id);
  if (it == repeats_.end()) return;
  timers_.erase(it->second);
  repeats_.erase(it);
}

bool Runtime::repeating(int id) const { return repeats_.count(id) != 0; }

bool Runtime::inert(const Timer& t) const {
  if (t.asker && (t.asker->destroyed || t.asker->node->ownerDiscarded())) return true;
  // Work left behind by a discarded owner does nothing.
  if (t.owner && (t.owner->destroyed || t.owner->node->discarded())) return true;
  return false;
}

void Runtime::runTimer(TimerKey key) {
  auto it = timers_.find(key);
  Timer t = std::move(it->second);
  timers_.erase(it);
  if (t.repeatId) {
    repeats_.erase(t.repeatId);
    if (inert(t)) return;
    // Repeating calls keep to their own grid: start + k * interval, whatever the catch-up.
    ++t.count;
    TimerKey next{t.firstDue + t.count * t.interval, seq_++};
    repeats_[t.repeatId] = next;
    auto fn = t.fn;
    Node* owner = t.owner ? t.owner->node : nullptr;
    timers_.emplace(next, std::move(t));
    OwnerScope scope(*this, owner);
    fn();
    return;
  }
  if (inert(t)) return;
  OwnerScope scope(*this, t.owner ? t.owner->node : nullptr);
  t.fn();
}

void Runtime::advance(std::int64_t ms) {
  // The clock stops at its last millisecond rather than wrap.
  ms = std::max<std::int64_t>(ms, 0);
  std::int64_t target =
      ms > std::numeric_limits<std::int64_t>::max() - now_ ? std::numeric_limits<std::int64_t>::max() : now_ + ms;
  while (true) {
    std::int64_t frameAt = nextFrameTime();
    auto timerAt = nextTimerTime();
    // At equal times timers run before the display frame.
    if (timerAt && *timerAt <= frameAt && *timerAt <= target) {
      now_ = std::max(now_, *timerAt);
      runTimer(timers_.begin()->first);
      continue;
    }
    if (frameAt <= target) {
      now_ = frameAt;
      displayFrame();
      continue;
    }
    break;
  }
  now_ = target;
}

void Runtime::advanceFrames(int n) {
  for (int i = 0; i < n; ++i) advance(nextFrameTime() - now_);
}

namespace {
// Every clip of the tree that plays its timeline, in tree order.
// It runs every frame over the whole tree, so it copies nothing but what plays.
void collectPlaying(Node& n, std::vector<std::shared_ptr<Clip>>& out) {
  for (Node* c = n.bottomChild(); c; c = c->siblingAbove()) {
    if (Clip* clip = c->asClip(); clip && clip->isPlaying())
      out.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
    collectPlaying(*c, out);
  }
}

bool anyPlaying(const Node& n) {
  for (const Node* c = n.bottomChild(); c; c = c->siblingAbove()) {
    if (const Clip* clip = c->asClip(); clip && clip->isPlaying()) return true;
    if (anyPlaying(*c)) return true;
  }
  return false;
}
}  // namespace

void Runtime::displayFrame() {
  ++frames_;
  // Playing timelines step one frame.
  std::vector<std::shared_ptr<Clip>> playing;
  collectPlaying(*stage_, playing);
  for (auto& c : playing)
    if (c->isPlaying() && c->onStage()) {
      OwnerScope scope(*this, c->owner());
      c->nextFrame();
    }
  // Frame listeners.
  std::vector<std::shared_ptr<NodeLife>> listeners = frameListeners_;
  for (auto& life : listeners) {
    Node* n = life->node;
    if (!n) continue;
    if (n->ownerDiscarded()) continue;
    auto keep = n->weak_from_this().lock();
    Event e;
    e.type = Ev::EnterFrame;
    e.target = n;
    OwnerScope scope(*this, n->owner());
    n->notify(e);
  }
  frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(),
                                       [](const std::shared_ptr<NodeLife>& l) {
                                         return !l->node || !l->node->hasListener(Ev::EnterFrame);
                                       }),
                        frameListeners_.end());
  updateTweens();
}

void Runtime::watchEnterFrame(Node& node) {
  for (auto& l : frameListeners_)
    if (l == node.life()) return;
  frameListeners_.push_back(node.life());
}

bool Runtime::animating() const { return !tweens_.empty() || !frameListeners_.empty() || anyPlaying(*stage_); }

// ---- tweens ----------------------------------------------------------------------------------

namespace {
double read(const Node& n, TweenProp p) {
  switch (p) {
    case TweenProp::X: return n.x;
    case TweenProp::Y: return n.y;
    case TweenProp::ScaleX: return n.scaleX;
    case TweenProp::ScaleY: return n.scaleY;
    case TweenProp::Alpha: return n.alpha();
  }
  return 0;
}

void write(Node& n, TweenProp p, double v) {
  switch (p) {
    case TweenProp::X: n.x = v; break;
    case TweenProp::Y: n.y = v; break;
    case TweenProp::ScaleX: n.scaleX = v; break;
    case TweenProp::ScaleY: n.scaleY = v; break;
    case TweenProp::Alpha: n.setAlpha(v); break;
  }
}

// One standard ease: out, quadratic.
double ease(double t) { return 1 - (1 - t) * (1 - t); }

bool gone(const std::shared_ptr<NodeLife>& life) { return !life->node || life->node->ownerDiscarded(); }
}  // namespace

void Runtime::tween(Node& node, std::vector<TweenTo> to, int ms, std::function<void()> done) {
  if (node.isNull()) return;
  // A new tween of a property replaces the running tween of that property on that node.
  for (auto& t : tweens_) {
    if (t.target != node.life()) continue;
    std::erase_if(t.channels, [&](const Tween::Channel& c) {
      return std::any_of(to.begin(), to.end(), [&](const TweenTo& n) { return n.prop == c.prop; });
    });
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.channels.empty(); });
  Tween t;
  t.target = node.life();
  for (auto& p : to) t.channels.push_back({p.prop, read(node, p.prop), p.value});
  t.start = now_;
  t.duration = std::max(ms, 0);
  t.done = std::move(done);
  tweens_.push_back(std::move(t));
}

void Runtime::pulse(Node& node, std::vector<TweenTo> to, int ms, int repeatDelayMs) {
  if (node.isNull()) return;  // tween() adds nothing then, and the last tween is another node's
  tween(node, std::move(to), ms, {});
  tweens_.back().pulse = true;
  tweens_.back().repeatDelay = std::max(repeatDelayMs, 0);
}

void Runtime::stopTweens(Node& node) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.target == node.life(); });
}

bool Runtime::tweening(const Node& node) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target == node.life(); });
}

void Runtime::updateTweens() {
  std::erase_if(tweens_, [](const Tween& t) { return gone(t.target); });
  // A completion runs as code of the tweened node's owner, so what it schedules belongs there.
  std::vector<std::pair<std::shared_ptr<NodeLife>, std::function<void()>>> finished;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    Node& n = *it->target->node;
    std::int64_t elapsed = now_ - it->start;
    if (it->pulse) {
      // There and back, then a rest, for ever.
      std::int64_t cycle = 2 * std::max<std::int64_t>(it->duration, 1) + it->repeatDelay;
      std::int64_t phase = elapsed % cycle;
      double k = phase < it->duration       ? double(phase) / it->duration
                 : phase < 2 * it->duration ? 1 - double(phase - it->duration) / it->duration
                                            : 0;
      for (auto& c : it->channels) write(n, c.prop, c.from + (c.to - c.from) * ease(k));
      ++it;
      continue;
    }
    if (elapsed >= it->duration) {
      for (auto& c : it->channels) write(n, c.prop, c.to);  // exact end values
      if (it->done) finished.emplace_back(it->target, std::move(it->done));
      it = tweens_.erase(it);
      continue;
    }
    double k = ease(double(elapsed) / double(it->duration));
    for (auto& c : it->channels) write(n, c.prop, c.from + (c.to - c.from) * k);
    ++it;
  }
  for (auto& [life, fn] : finished) {
    OwnerScope scope(*this, life->node ? life->node->owner() : nullptr);
    fn();
  }
}

// ---- pointer ---------------------------------------------------------------------------------

namespace {
bool geometryContains(const Node& n, Point p) {
  if (!n.visible || n.hitThrough) return false;
  if (n.ownRectInStage().contains(p)) return true;
  for (const auto& c : n.children())
    if (geometryContains(*c, p)) return true;
  return false;
}

// The topmost interactive node under the point: invisible nodes never hit, alpha does not
// matter, a node that shuts its children off takes their hits itself, and a hit-through picture
// takes none. One walk answers both what was hit and whether the node's shape holds the point,
// so a node whose children took nothing is not walked again for its shape.
struct Probe {
  Node* target = nullptr;
  bool inside = false;  // the point lies in the node's shape (its own and its children's)
};

Probe findTarget(Node& n, Point p) {
  if (!n.visible || n.hitThrough) return {};
  bool inside = n.ownRectInStage().contains(p);
  if (n.mouseChildren) {
    const auto& kids = n.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Probe child = findTarget(**it, p);
      if (child.target) return child;
      inside = inside || child.inside;
    }
  } else if (!inside) {
    inside = geometryContains(n, p);
  }
  return {n.mouseEnabled && inside ? &n : nullptr, inside};
}
}  // namespace

Node* Runtime::hitTest(double x, double y) const {
  Node* t = findTarget(*stage_, {x, y}).target;
  return t == stage_.get() ? nullptr : t;
}

namespace {
// geometryContains for many points at once, each node's rectangle worked out once for all of
// them: the points of `open` (indices into `points`) found inside are flagged in `inside` and
// leave `open`.
void geometryContainsAll(const Node& n, const std::vector<Point>& points, std::vector<int>& open,
                         std::vector<char>& inside) {
  if (!n.visible || n.hitThrough) return;
  const Rect own = n.ownRectInStage();
  std::erase_if(open, [&](int i) {
    if (!own.contains(points[i])) return false;
    inside[i] = 1;
    return true;
  });
  for (const auto& c : n.children()) {
    if (open.empty()) return;
    geometryContainsAll(*c, points, open, inside);
  }
}

// findTarget for many points at once: each point of `open` gets its target in `found` and
// leaves `open`.
void findTargets(Node& n, const std::vector<Point>& points, std::vector<int>& open, std::vector<Node*>& found,
                 std::vector<char>& inside) {
  if (!n.visible || n.hitThrough) return;
  if (n.mouseChildren) {
    const auto& kids = n.children();
    for (auto it = kids.rbegin(); it != kids.rend() && !open.empty(); ++it)
      findTargets(**it, points, open, found, inside);
  }
  if (!n.mouseEnabled || open.empty()) return;
  std::vector<int> probe = open;
  geometryContainsAll(n, points, probe, inside);
  std::erase_if(open, [&](int i) {
    if (!inside[i]) return false;
    inside[i] = 0;
    found[i] = &n;
    return true;
  });
}
}  // namespace

std::vector<Node*> Runtime::hitTestAll(const std::vector<Point>& points) const {
  std::vector<Node*> found(points.size(), nullptr);
  std::vector<int> open(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) open[i] = static_cast<int>(i);
  std::vector<char> inside(points.size(), 0);
  findTargets(*stage_, points, open, found, inside);
  for (Node*& t : found)
    if (t == stage_.get()) t = nullptr;
  return found;
}

// The target and its ancestors up to the stage, held so handlers cannot pull them away.
std::vector<std::shared_ptr<Node>> Runtime::pathOf(Node* n) const {
  std::vector<std::shared_ptr<Node>> path;
  for (; n; n = n->parent())
    if (auto s = n->weak_from_this().lock()) path.push_back(s);
  if (path.empty() || path.back() != stage_) path.push_back(stage_);
  return path;
}

void Runtime::dispatchBubbling(Ev type, const std::vector<std::shared_ptr<Node>>& path, double x, double y) {
  // The path and every handler on it are fixed before any handler runs.
  std::vector<std::vector<Handler>> handlers;
  for (auto& n : path) handlers.push_back(n->handlers(type));
  Node* target = path.front().get();
  OwnerScope scope(*this, target->owner());
  for (std::size_t i = 0; i < path.size(); ++i) {
    Event e;
    e.type = type;
    e.target = target;
    e.currentTarget = path[i].get();
    e.stageX = x;
    e.stageY = y;
    for (auto& fn : handlers[i]) fn(e);
  }
}

Node* Runtime::hovered() const {
  if (hoverChain_.empty()) return nullptr;
  return hoverChain_.front().lock().get();
}

void Runtime::updateHover(const std::vector<std::shared_ptr<Node>>& now) {
  std::vector<std::shared_ptr<Node>> before;
  for (auto& w : hoverChain_)
    if (auto s = w.lock()) before.push_back(s);
  auto contains = [](const auto& list, const Node* n) {
    return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x.get() == n; });
  };
  hoverChain_.assign(now.begin(), now.end());
  // Roll-out to the nodes left (deepest first), then roll-over to those entered (outermost first).
  for (auto& n : before) {
    if (contains(now, n.get())) continue;
    Event e;
    e.type = Ev::RollOut;
    e.target = n.get();
    n->notify(e);
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    if (contains(before, it->get())) continue;
    Event e;
    e.type = Ev::RollOver;
    e.target = it->get();
    (*it)->notify(e);
  }
}

void Runtime::pointerMove(double x, double y) {
  pointer_ = {x, y};
  Node* target = hitTest(x, y);
  updateHover(target ? pathOf(target) : std::vector<std::shared_ptr<Node>>{});
}

void Runtime::pointerDown(double x, double y) {
  pointer_ = {x, y};
  Node* target = hitTest(x, y);
  // One chain serves the roll events and the press, whatever their handlers change.
  auto path = pathOf(target);
  updateHover(target ? path : std::vector<std::shared_ptr<Node>>{});
  pressed_ = target ? path.front() : std::weak_ptr<Node>();
  dispatchBubbling(Ev::Press, path, x, y);
}

void Runtime::pointerUp(double x, double y) {
  pointer_ = {x, y};
  auto path = pathOf(hitTest(x, y));
  auto pressed = pressed_.lock();
  pressed_.reset();
  dispatchBubbling(Ev::Release, path, x, y);
  // A click needs the release on the very instance that took the press, still shown.
  if (pressed && pressed == path.front() && pressed->onStage())
    dispatchBubbling(Ev::Click, pathOf(pressed.get()), x, y);
}

// ---- application -----------------------------------------------------------------------------

void Runtime::keyDown(Key key) {
  Event e;
  e.type = Ev::KeyDown;
  e.key = key;
  e.target = app_.get();
  app_->notify(e);
  if (key == Key::Back && !e.defaultPrevented && services_.app) services_.app->exit();
}

void Runtime::activate() {
  Event e;
  e.type = Ev::Activate;
  e.target = app_.get();
  app_->notify(e);
}

void Runtime::deactivate() {
  Event e;
  e.type = Ev::Deactivate;
  e.target = app_.get();
  app_->notify(e);
}

OwnerScope::OwnerScope(Runtime& rt, Node* owner) : rt_(rt), saved_(rt.runningOwner_) { rt.runningOwner_ = owner; }

OwnerScope::~OwnerScope() { rt_.runningOwner_ = saved_; }

}  // namespace tr
