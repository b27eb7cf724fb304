/*
 * Keeps the display tree and runs lookup, geometry and event handlers over it. Siblings form a
 * doubly linked list, and each child is owned through its own heldByParent_ handle; children_ is a
 * cache rebuilt from that list. Every way of adding a child ends in attachBefore, which links and
 * sets the parent before any script or handler can run. Delays and tweens are passed on to the
 * Runtime, while NodeLife records let other holders ask about a node or its owner after it is
 * gone.
 */
#include "runtime/Node.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace tr {

Rect Rect::united(const Rect& o) const {
  // An empty rectangle counts as nothing; otherwise a default one at 0,0 would stretch the union
  // to the origin.
  if (empty()) return o;
  if (o.empty()) return *this;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
  return {l, t, r - l, b - t};
}

bool Rect::intersects(const Rect& o) const {
  // Strict comparisons mean that touching edges don't intersect: x 0 with width 10 and x 10 are
  // apart.
  return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

void trace(const std::string& message) {
  // The environment is read on the first call only, so setting TR_TRACE later has no effect.
  static const bool on = std::getenv("TR_TRACE") != nullptr;
  if (on) std::fprintf(stderr, "trace: %s\n", message.c_str());
}

HandlerKey HandlerKey::fresh() {
  static std::uint64_t counter = 0;
  HandlerKey k;
  // Serials start at 1, while keys made by HandlerKey::of keep 0, so a fresh key never equals one
  // of those.
  k.serial = ++counter;
  return k;
}

Node::Node() = default;

Node::~Node() {
  if (life_) {
    // Others may share this record beyond the node's life, so it is marked here and its pointer
    // cleared before the memory goes.
    life_->destroyed = true;
    life_->node = nullptr;
  }
  // The children go with this node unless something else holds them.
  while (Node* c = firstChild_) {
    // The handle is moved out so that the child lives until it is unlinked and its parent cleared;
    // it may be destroyed at the end of this pass.
    std::shared_ptr<Node> hold = std::move(c->heldByParent_);
    unlink(c);
    c->formerOwner_ = ownerLife();
    c->parent_ = nullptr;
  }
}

const std::shared_ptr<NodeLife>& Node::life() const {
  if (!life_) {
    life_ = std::make_shared<NodeLife>();
    life_->node = const_cast<Node*>(this);
  }
  return life_;
}

std::shared_ptr<Node> Node::makeNull() {
  auto n = std::make_shared<Node>();
  // The flag turns attaching, listening, delays and tweens into no-ops, so the throwaway object
  // behind an empty handle gathers none of them.
  n->null_ = true;
  return n;
}

void Node::setAlpha(double a) { alpha_ = a; }

void Node::setGlow(Glow g) {
  g.alpha = std::clamp(g.alpha, 0.0, 1.0);
  if (glow_)
    *glow_ = g;
  else
    glow_ = std::make_unique<Glow>(g);
}

FieldTable& Node::fields() {
  if (!fields_) fields_ = std::make_unique<FieldTable>();
  return *fields_;
}

const FieldTable& Node::fields() const {
  static const FieldTable none;
  // Nodes without a table share one empty table, so reading fields allocates nothing per node.
  return fields_ ? *fields_ : none;
}

const std::vector<std::shared_ptr<Node>>& Node::children() const {
  refreshChildren();
  return children_;
}

// The handed-out list lets go of its children at once, so a child taken out is gone when nothing
// else holds it; it is gathered again only when next asked for.
void Node::childrenChanged() {
  // A stale cache has already been emptied, so a run of changes clears it just once.
  if (childrenStale_) return;
  children_.clear();
  childrenStale_ = true;
}

void Node::refreshChildren() const {
  if (!childrenStale_) return;
  children_.reserve(childCount_);
  for (Node* c = firstChild_; c; c = c->above_) {
    // index_ is written together with the list, so it may be trusted only while childrenStale_ is
    // false.
    c->index_ = children_.size();
    children_.push_back(c->heldByParent_);
  }
  childrenStale_ = false;
}

std::size_t Node::indexOf(const Node* child) const {
  if (!child || child->parent_ != this) return childCount_;
  refreshChildren();
  return child->index_;
}

// count_ decides where the handles live and must not change afterwards: up to 4 are built in place
// in the raw union storage, 5 or more go into the vector.
Node::ChildSnapshot::ChildSnapshot(const Node& parent) : count_(parent.childCount_) {
  if (!few()) many_.reserve(count_);
  std::size_t i = 0;
  for (Node* c = parent.firstChild_; c; c = c->above_, ++i) {
    if (few())
      new (&few_[i]) std::shared_ptr<Node>(c->heldByParent_);
    else
      many_.push_back(c->heldByParent_);
  }
}

Node::ChildSnapshot::~ChildSnapshot() {
  // A union doesn't destroy its members, and only the first count_ slots were ever built, so just
  // those are destroyed.
  if (few()) std::destroy_n(few_, count_);
}

std::span<const std::shared_ptr<Node>> Node::ChildSnapshot::children() const {
  if (few()) return {few_, count_};
  return many_;
}

void Node::addChild(std::shared_ptr<Node> child) { attach(std::move(child), childCount_); }

void Node::addChildAt(std::shared_ptr<Node> child, std::size_t index) { attach(std::move(child), index); }

void Node::attach(std::shared_ptr<Node> child, std::size_t index) {
  if (!child || child.get() == this || null_) return;
  // The index counts the siblings without the child, as if it were taken out first.
  Node* at = nullptr;
  if (index < childCount_) {
    refreshChildren();
    bool moving = child->parent_ == this;
    // With A, B, C and A moving to index 1, index 1 is not below A's 0, so k becomes 2 and A goes
    // just below C: B, A, C. For index 2, k is 3, past the end, and A lands on top.
    std::size_t k = moving && index >= child->index_ ? index + 1 : index;
    if (k < children_.size()) at = children_[k].get();
  }
  attachBefore(std::move(child), at);
}

void Node::attachBeside(std::shared_ptr<Node> child, Node* sibling, bool above) {
  if (!sibling || sibling->parent_ != this) return attach(std::move(child), childCount_);
  // When the sibling is the topmost, its above_ is null, which attachBefore takes as on top.
  attachBefore(std::move(child), above ? sibling->above_ : sibling);
}

void Node::attachBefore(std::shared_ptr<Node> child, Node* at) {
  if (!child || child.get() == this || null_) return;
  // Clearing the cache cannot free `at`, because its own heldByParent_ still owns it.
  childrenChanged();
  if (child->parent_ == this) {
    // Moving among siblings keeps the child where it is in the tree.
    if (at == child.get()) return;
    // link() needs a child that is in no list. Ownership and parent stay as they are, and neither
    // start() nor AddedToStage runs again.
    unlink(child.get());
    link(child.get(), at);
    return;
  }
  // Coming from another parent, the child really leaves that tree first, so an owner that was
  // shown there is discarded even though it is attached again at once.
  if (child->parent_) child->parent_->removeChild(child.get());
  link(child.get(), at);
  child->heldByParent_ = child;  // the caller's handle keeps it while its scripts run below
  child->parent_ = this;
  child->formerOwner_.reset();  // it belongs where it now stands
  // A child joining a running tree starts (clips run their first frame script).
  if (started()) child->start();
  // This comes after start(), so AddedToStage handlers see a child that has already been started.
  if (onStage()) child->enteredStage();
}

void Node::removeChild(Node* child) {
  if (!child || child->parent_ != this) return;
  childrenChanged();
  // This may be the last handle; it keeps the child alive to the end of the method, after which
  // the child goes if nothing else holds it.
  std::shared_ptr<Node> keep = std::move(child->heldByParent_);
  bool wasShown = onStage();
  unlink(child);
  keep->parent_ = nullptr;
  // Remembering the owner lets ownerLife() still find it from the detached subtree.
  keep->formerOwner_ = ownerLife();
  if (wasShown) keep->leftStage();
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::raiseToTop(Node* child) {
  if (!child || child->parent_ != this) return;
  childrenChanged();
  unlink(child);
  link(child, nullptr);
}

// Puts a child that is in no list yet just below `at` (on top when `at` is null).
void Node::link(Node* child, Node* at) {
  // With siblings A and B and `at` being B, `under` is A and the child goes between them. Where a
  // neighbour is missing, firstChild_ or lastChild_ is updated in place of its link.
  Node* under = at ? at->below_ : lastChild_;
  child->below_ = under;
  child->above_ = at;
  (under ? under->above_ : firstChild_) = child;
  (at ? at->below_ : lastChild_) = child;
  ++childCount_;
}

// Cuts the child out of the list only; callers see to parent_ and heldByParent_ themselves, which
// lets a move among siblings keep both.
void Node::unlink(Node* child) {
  (child->below_ ? child->below_->above_ : firstChild_) = child->above_;
  (child->above_ ? child->above_->below_ : lastChild_) = child->below_;
  child->below_ = child->above_ = nullptr;
  --childCount_;
}

void Node::enteredStage() {
  Event e;
  e.type = Ev::AddedToStage;
  e.target = this;
  e.currentTarget = this;
  // Children added by the handlers enter the stage as they join, so only those there now are
  // walked after them.
  if (childCount_ == 0) return notify(e);
  // The snapshot's handles keep these children alive while handlers run, even if a handler takes
  // some out.
  ChildSnapshot kids(*this);
  notify(e);
  for (const auto& c : kids.children())
    if (c->parent_ == this) c->enteredStage();
}

void Node::leftStage() {
  // An owner that leaves the shown tree has been discarded: it never comes back.
  if (isOwner_) discarded_ = true;
  // No game code runs on the way down, so the children cannot change meanwhile.
  for (Node* c = firstChild_; c; c = c->above_) c->leftStage();
}

std::shared_ptr<Node> Node::childNamed(std::string_view n) const {
  for (Node* c = firstChild_; c; c = c->above_)
    if (c->name == n) return c->heldByParent_;
  return nullptr;
}

namespace {
MissingChildWatcher& missingChildWatcher() {
  static MissingChildWatcher w;
  return w;
}
}  // namespace

void watchMissingChildren(MissingChildWatcher watcher) { missingChildWatcher() = std::move(watcher); }

std::shared_ptr<Node> Node::findPath(std::string_view path) const {
  const Node* at = this;
  const std::string_view whole = path;
  std::shared_ptr<Node> found;
  while (true) {
    // Without a dot, substr takes all that is left, so that segment is the last. For "a.b" the
    // first pass finds a, and the second looks for b inside it.
    std::size_t dot = path.find('.');
    std::string_view seg = path.substr(0, dot);
    found = at->childNamed(seg);
    if (!found) {
      // The watcher gets the starting node and the full path, however far down the search broke
      // off.
      if (missingChildWatcher()) missingChildWatcher()(*this, whole);
      return nullptr;
    }
    if (dot == std::string_view::npos) return found;
    path.remove_prefix(dot + 1);
    at = found.get();
  }
}

// A child of another type gives an empty handle too, but the watcher hears only of names that were
// not found.
Ref<Clip> Node::clip(std::string_view path) const { return std::dynamic_pointer_cast<Clip>(findPath(path)); }

Ref<TextField> Node::textField(std::string_view path) const {
  return std::dynamic_pointer_cast<TextField>(findPath(path));
}

bool Node::onStage() const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->isStage_) return true;
  return false;
}

Clip* Node::rootClip() const {
  if (!onStage() || !Runtime::exists()) return nullptr;
  return Runtime::current().root();
}

std::shared_ptr<NodeLife> Node::ownerLife() const {
  // Climbs to the nearest owner, or else to the top of the tree. A detached top answers with the
  // owner recorded when it was taken out, so everything below it belongs to that owner as well;
  // the result is null if there was none.
  const Node* n = this;
  while (!n->isOwner_ && n->parent_) n = n->parent_;
  return n->isOwner_ ? n->life() : n->formerOwner_;
}

Node* Node::owner() const {
  auto owner = ownerLife();
  return owner ? owner->node : nullptr;
}

bool Node::ownerDiscarded() const {
  auto owner = ownerLife();
  // `destroyed` must be tested first, since a destroyed owner's `node` is null.
  return owner && (owner->destroyed || owner->node->discarded());
}

Point Node::localToStage(Point p) const {
  // Works outwards, scaling before moving: local 5 in a node at x 10 with scale 2 gives 20, and a
  // parent at 100 with scale 1 makes it 120. The stage's own position and scale are left out.
  for (const Node* n = this; n && !n->isStage_; n = n->parent_) {
    p.x = n->x + p.x * n->scaleX;
    p.y = n->y + p.y * n->scaleY;
  }
  return p;
}

Point Node::stageToLocal(Point p) const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n && !n->isStage_; n = n->parent_) chain.push_back(n);
  // Undoes localToStage from the outermost node inwards: 120 becomes 20 in the parent, then (20 -
  // 10) / 2 = 5. A scale of 0 cannot be undone and gives 0.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Node* n = *it;
    p.x = n->scaleX != 0 ? (p.x - n->x) / n->scaleX : 0;
    p.y = n->scaleY != 0 ? (p.y - n->y) / n->scaleY : 0;
  }
  return p;
}

Rect Node::ownRectInStage() const {
  if (width <= 0 || height <= 0) return {};
  Point a = localToStage({0, 0});
  Point b = localToStage({width, height});
  // A negative scale swaps the corners: width 50 at x 100 with scale -1 runs from 100 to 50, so
  // the rectangle starts at 50 with width 50.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect Node::boundsInStage() const {
  Rect r = ownRectInStage();
  // Hidden children are skipped with all they hold, but the flag of the node being asked is not
  // tested.
  for (const Node* c = firstChild_; c; c = c->above_)
    if (c->visible) r = r.united(c->boundsInStage());
  return r;
}

bool Node::overlaps(const Node& other) const { return boundsInStage().intersects(other.boundsInStage()); }

bool Node::on(Ev type, HandlerKey key, Handler fn) {
  if (null_) return false;
  // The key is compared together with the type, so one handler may listen to several types but
  // only once to each.
  if (hasListener(type, key)) return false;
  if (listeners_.empty()) listeners_.reserve(2);  // a node that listens mostly takes a press and one more
  listeners_.push_back({type, key, std::move(fn)});
  if (type == Ev::EnterFrame && Runtime::exists()) Runtime::current().watchEnterFrame(*this);
  return true;
}

HandlerKey Node::on(Ev type, Handler fn) {
  HandlerKey k = HandlerKey::fresh();
  on(type, k, std::move(fn));
  return k;
}

bool Node::off(Ev type, HandlerKey key) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const Listener& l) { return l.type == type && l.key == key; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

bool Node::hasListener(Ev type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

bool Node::hasListener(Ev type, HandlerKey key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

std::vector<Handler> Node::handlers(Ev type) const {
  std::vector<Handler> run;
  for (const auto& l : listeners_)
    if (l.type == type) run.push_back(l.fn);
  return run;
}

void Node::notify(Event& e) {
  // Handlers may call on() or off(), which change listeners_ and could break a loop over it. With
  // the copy, one removed midway still runs this time and one added waits for the next event.
  std::vector<Handler> run = handlers(e.type);
  if (run.empty()) return;
  // Unlike shared_from_this(), this gives an empty handle instead of throwing when no shared_ptr
  // owns the node.
  auto self = weak_from_this().lock();  // handlers may drop the last other reference
  e.currentTarget = this;
  for (auto& fn : run) fn(e);
}

void Node::after(int ms, std::function<void()> fn) {
  // Without a Runtime the callback is dropped, not called at once.
  if (null_ || !Runtime::exists()) return;
  Runtime::current().after(this, ms, std::move(fn));
}

void Node::tween(std::vector<TweenTo> to, int ms, std::function<void()> done) {
  // Here too nothing is queued, so `done` never runs and the properties keep their values.
  if (null_ || !Runtime::exists()) return;
  Runtime::current().tween(*this, std::move(to), ms, std::move(done));
}

void Node::pulse(std::vector<TweenTo> to, int ms, int repeatDelayMs) {
  if (null_ || !Runtime::exists()) return;
  Runtime::current().pulse(*this, std::move(to), ms, repeatDelayMs);
}

void Node::stopTweens() {
  if (Runtime::exists()) Runtime::current().stopTweens(*this);
}

bool Node::tweening() const { return Runtime::exists() && Runtime::current().tweening(*this); }

}  // namespace tr
