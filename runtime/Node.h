#pragma once
// A node of the display tree: the base of clips and text fields.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/Events.h"
#include "runtime/Fields.h"
#include "runtime/Ref.h"
#include "runtime/Tween.h"
#include "runtime/scene/Symbol.h"

namespace tr {

class Clip;
class TextField;
class Runtime;

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  Rect united(const Rect& o) const;
  bool intersects(const Rect& o) const;
};

struct Glow {
  Color color{255, 220, 0, 255};
  double alpha = 1;  // clamped to 0..1
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false, knockout = false;
};

// Shared with timers and tweens, so they can tell a node that is gone.
struct NodeLife {
  Node* node = nullptr;
  bool destroyed = false;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::shared_ptr<Node> makeNull();

  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1;
  bool visible = true;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  // A picture only (a modal layer's dimmer): neither it nor anything in it takes a touch or adds to
  // the area its parent takes touches on, so a press passes through to what lies beneath.
  bool hitThrough = false;
  bool buttonMode = false;       // hand cursor on hover
  double width = 0, height = 0;  // the node's own rectangle (draws and takes hits)

  double alpha() const { return alpha_; }
  void setAlpha(double a);
  std::optional<Glow> glow() const { return glow_ ? std::optional<Glow>(*glow_) : std::nullopt; }
  void setGlow(Glow g);
  void clearGlow() { glow_.reset(); }

  // Tree. Adding, removing and raising a child takes constant time, whatever the number of its
  // siblings; the children in depth order (bottom first) and their indices are gathered again
  // when next asked for after a change.
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const;
  std::size_t numChildren() const { return childCount_; }
  void addChild(std::shared_ptr<Node> child);  // on top
  void addChildAt(std::shared_ptr<Node> child, std::size_t index);
  void removeChild(Node* child);
  void removeFromParent();
  void raiseToTop(Node* child);                  // the child lies over its siblings
  std::size_t indexOf(const Node* child) const;  // numChildren() when it is not a child

  // The children bottom first without a copy, for walks that run no game code on the way.
  Node* bottomChild() const { return firstChild_; }
  Node* siblingAbove() const { return above_; }

  // The node as a clip, if it is one: cheaper than a cast on walks over the whole tree.
  virtual Clip* asClip() { return nullptr; }
  const Clip* asClip() const { return const_cast<Node*>(this)->asClip(); }

  // Lookup by instance name among the current children, first in depth order; dotted paths go
  // down ("locker.lock1.hitstobj5"). Nothing found: an empty handle.
  std::shared_ptr<Node> childNamed(std::string_view name) const;
  std::shared_ptr<Node> findPath(std::string_view path) const;
  Ref<Clip> clip(std::string_view path) const;
  Ref<TextField> textField(std::string_view path) const;
  Ref<Node> node(std::string_view path) const { return findPath(path); }

  // The shown tree.
  bool onStage() const;
  // The root clip (the game's main timeline) when this node is on the shown tree; else null.
  Clip* rootClip() const;

  // Owners of pending work (the shell makes each level one). The delays, repeating calls and
  // tweens of an owner's tree die with it: an owner that leaves the shown tree is discarded for
  // good, and what it had pending does nothing.
  void markAsOwner() {
    isOwner_ = true;
    life();  // what it owns keeps the record, to tell when the owner is gone
  }
  bool isOwner() const { return isOwner_; }
  // The owner this node belongs to: the nearest owner at or above it. A node taken out of an
  // owner's tree (a prop of a view that was left) still belongs to that owner.
  Node* owner() const;
  // That owner was discarded, or is gone: what the node has pending does nothing.
  bool ownerDiscarded() const;
  bool discarded() const { return discarded_; }

  // Geometry. Positions are the top-left of the node's own rectangle in its parent.
  Point localToStage(Point p) const;
  Point stageToLocal(Point p) const;
  Rect ownRectInStage() const;
  // The visible bounds of the node and its shown descendants, in stage coordinates.
  Rect boundsInStage() const;
  bool overlaps(const Node& other) const;  // bounding rectangles, in stage coordinates

  // Events.
  bool on(Ev type, HandlerKey key, Handler fn);  // false when that handler is already attached
  HandlerKey on(Ev type, Handler fn);            // a new handler each call
  template <class T>
  bool on(Ev type, T* obj, void (T::*member)(Event&)) {
    return on(type, HandlerKey::of(obj, member), whileAlive(obj, [obj, member](Event& e) { (obj->*member)(e); }));
  }
  template <class T>
  bool on(Ev type, T* obj, void (T::*member)()) {
    return on(type, HandlerKey::of(obj, member), whileAlive(obj, [obj, member](Event&) { (obj->*member)(); }));
  }
  bool off(Ev type, HandlerKey key);
  template <class T, class M>
  bool off(Ev type, T* obj, M member) {
    return off(type, HandlerKey::of(obj, member));
  }
  bool hasListener(Ev type) const;
  bool hasListener(Ev type, HandlerKey key) const;
  // Runs this node's handlers of the event's type (handlers added or removed meanwhile don't count).
  void notify(Event& e);

  // One-shot delay scheduled by this node (never cancelled by game code).
  void after(int ms, std::function<void()> fn);
  // Tweens of this node's position, scale and alpha, eased out, with an optional call at the end;
  // a new tween of a property replaces the running tween of that property. A pulse goes there and
  // back for ever, resting between runs. Both die with the node and with its owner.
  void tween(std::vector<TweenTo> to, int ms, std::function<void()> done = {});
  void pulse(std::vector<TweenTo> to, int ms, int repeatDelayMs);
  void stopTweens();
  bool tweening() const;

  // Most nodes have no fields: their table is made when first written.
  FieldTable& fields();
  const FieldTable& fields() const;

  virtual std::string kindName() const { return "node"; }
  // What the node shows on screen, if anything (the schematic look of its current frame).
  virtual const Look* look() const { return nullptr; }
  bool isNull() const { return null_; }
  // Made when first asked for: most nodes are never waited on or listened to.
  const std::shared_ptr<NodeLife>& life() const;

 protected:
  // Called when the node joins a tree that is running (clips run their first frame script).
  virtual void start() {}
  virtual bool started() const { return true; }
  bool null_ = false;

 private:
  friend class Runtime;
  friend class Clip;
  // A member handler of a node does nothing once that node is gone: a prop listening on the
  // stage may be dropped with its view while the stage keeps the handler.
  template <class T, class F>
  static Handler whileAlive(T* obj, F call) {
    if constexpr (std::is_base_of_v<Node, T>) {
      return [life = obj->life(), call](Event& e) {
        if (!life->destroyed) call(e);
      };
    } else {
      return call;
    }
  }
  // The children as they are now, for a walk that runs game code (which may add or remove some):
  // kept on the stack for the few children most nodes have.
  class ChildSnapshot {
   public:
    explicit ChildSnapshot(const Node& parent);
    ~ChildSnapshot();
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    std::span<const std::shared_ptr<Node>> children() const;

   private:
    static constexpr std::size_t kFew = 4;
    bool few() const { return count_ <= kFew; }
    std::size_t count_ = 0;
    union {
      std::shared_ptr<Node> few_[kFew];  // made only as filled
    };
    std::vector<std::shared_ptr<Node>> many_;
  };
  void attach(std::shared_ptr<Node> child, std::size_t index);
  // Puts the child just above or just below one of its siblings-to-be.
  void attachBeside(std::shared_ptr<Node> child, Node* sibling, bool above);
  void attachBefore(std::shared_ptr<Node> child, Node* at);  // at null: on top
  void link(Node* child, Node* at);
  void unlink(Node* child);
  void childrenChanged();
  void refreshChildren() const;
  std::shared_ptr<NodeLife> ownerLife() const;
  std::vector<Handler> handlers(Ev type) const;  // those attached now, in order
  void enteredStage();
  void leftStage();

  Node* parent_ = nullptr;
  // The children, bottom first, linked through the children themselves: a child is owned by its
  // parent through `heldByParent_`, so joining and leaving costs no memory of its own.
  Node* firstChild_ = nullptr;
  Node* lastChild_ = nullptr;
  std::size_t childCount_ = 0;
  Node* below_ = nullptr;  // the sibling under this node
  Node* above_ = nullptr;  // and over it
  std::shared_ptr<Node> heldByParent_;
  mutable std::vector<std::shared_ptr<Node>> children_;  // the children as handed out, when fresh
  mutable bool childrenStale_ = false;
  mutable std::size_t index_ = 0;  // in the parent's children_ when that is fresh
  struct Listener {
    Ev type;
    HandlerKey key;
    Handler fn;
  };
  std::vector<Listener> listeners_;
  double alpha_ = 1;
  std::unique_ptr<Glow> glow_;  // few nodes glow; kept apart so the rest stay small
  bool isOwner_ = false;
  bool discarded_ = false;
  bool isStage_ = false;
  std::unique_ptr<FieldTable> fields_;
  mutable std::shared_ptr<NodeLife> life_;
  std::shared_ptr<NodeLife> formerOwner_;  // the owner of the tree it was last taken out of
};

using NodePtr = std::shared_ptr<Node>;

// A lookup by path that found nothing is shown to the watcher, if one is set (tests count them).
using MissingChildWatcher = std::function<void(const Node& from, std::string_view path)>;
void watchMissingChildren(MissingChildWatcher watcher);

// Writes a debug trace to standard error when TR_TRACE is set; the game reports nothing else.
void trace(const std::string& message);

}  // namespace tr
