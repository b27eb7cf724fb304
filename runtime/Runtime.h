#pragma once
// The runtime: the stage, the virtual clock with its delays and repeating calls, display
// frames, tweens and pointer input. One thread; every callback runs to completion.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Tween.h"
#include "runtime/services/Services.h"

namespace tr {

class Runtime {
 public:
  static constexpr int kFrameRate = 30;

  explicit Runtime(Services services = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime the game code runs on (one at a time).
  static Runtime& current();
  static bool exists();

  Services& services() { return services_; }

  // Where the game's scene data, settings and sounds are (assets/ of the source tree by default).
  const std::string& assetsDir() const { return assetsDir_; }
  void setAssetsDir(std::string dir) { assetsDir_ = std::move(dir); }

  // Symbols and classes.
  void setSymbolLookup(std::function<const Symbol*(const std::string&)> lookup) { lookup_ = std::move(lookup); }
  const Symbol* symbol(const std::string& name) const { return lookup_ ? lookup_(name) : nullptr; }
  // An object of the class of that name, built on the symbol of the same name.
  std::shared_ptr<Clip> create(const std::string& className);
  // The instance for a symbol, created as its bound class when it has one.
  std::shared_ptr<Clip> instantiate(const std::string& symbolName, const std::string& className = {});

  // The stage and the game's root clip on it.
  Node& stage() { return *stage_; }
  void setRoot(std::shared_ptr<Clip> root);
  Clip* root() const { return root_.get(); }
  // Requests recorded for the window (alignment, exact fit, full screen, keep awake).
  DisplayRequests& display() { return services_.display; }

  // Virtual time in milliseconds.
  std::int64_t now() const { return now_; }
  std::int64_t frameCount() const { return frames_; }
  void advance(std::int64_t ms);
  void advanceFrames(int n);
  // When the next timer or display frame is due.
  std::int64_t nextFrameTime() const;
  std::optional<std::int64_t> nextTimerTime() const;
  // True while something changes by itself from frame to frame (a playing clip, a tween, a frame
  // listener); when false the host may sleep until the next timer.
  bool animating() const;

  // One-shot delays (never cancelled) and repeating calls; `asker` is the node that asks. They
  // die with the asker and with the owner of its tree (else with the owner whose code runs now).
  void after(Node* asker, int ms, std::function<void()> fn);
  void after(int ms, std::function<void()> fn) { after(nullptr, ms, std::move(fn)); }
  int every(Node* asker, int ms, std::function<void()> fn);
  int every(int ms, std::function<void()> fn) { return every(nullptr, ms, std::move(fn)); }
  void cancel(int id);  // 0, unknown and cancelled ids do nothing
  bool repeating(int id) const;
  std::size_t pendingTimers() const { return timers_.size(); }

  // Pointer input, in stage coordinates.
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerMove(double x, double y);
  Node* hitTest(double x, double y) const;
  // What hitTest gives at each point, found in one walk over the tree.
  std::vector<Node*> hitTestAll(const std::vector<Point>& points) const;
  Point pointer() const { return pointer_; }
  Node* hovered() const;

  // Application events: key-down, activate and deactivate go to the listeners of app().
  Node& app() { return *app_; }
  void keyDown(Key key);
  void activate();
  void deactivate();

  // The owner whose code is running now (set while a callback of a node with an owner runs).
  Node* runningOwner() const { return runningOwner_; }

  // Frame listeners register here when a node first listens for enter-frame events.
  void watchEnterFrame(Node& node);

 private:
  friend class OwnerScope;
  friend class Node;  // nodes start and stop their own tweens
  struct Timer {
    std::shared_ptr<NodeLife> asker;
    std::shared_ptr<Node> keepAlive;
    std::shared_ptr<NodeLife> owner;
    std::function<void()> fn;
    int repeatId = 0;
    std::int64_t interval = 0;
    std::int64_t firstDue = 0;
    std::int64_t count = 0;
  };
  using TimerKey = std::pair<std::int64_t, std::uint64_t>;  // due time, order of scheduling

  void schedule(Timer t, std::int64_t due);
  Timer makeTimer(Node* asker, std::function<void()> fn);
  bool inert(const Timer& t) const;
  void runTimer(TimerKey key);
  void displayFrame();
  void tween(Node& node, std::vector<TweenTo> to, int ms, std::function<void()> done);
  void pulse(Node& node, std::vector<TweenTo> to, int ms, int repeatDelayMs);
  void stopTweens(Node& node);
  bool tweening(const Node& node) const;
  void updateTweens();
  std::vector<std::shared_ptr<Node>> pathOf(Node* n) const;
  void dispatchBubbling(Ev type, const std::vector<std::shared_ptr<Node>>& path, double x, double y);
  void updateHover(const std::vector<std::shared_ptr<Node>>& now);

  Services services_;
  std::string assetsDir_ = TR_ASSETS_DIR;
  std::function<const Symbol*(const std::string&)> lookup_;
  std::shared_ptr<Node> stage_;
  std::shared_ptr<Node> app_;
  std::shared_ptr<Clip> root_;
  std::int64_t now_ = 0;
  std::int64_t frames_ = 0;
  std::uint64_t seq_ = 0;
  int nextRepeatId_ = 1;
  std::map<TimerKey, Timer> timers_;
  std::map<int, TimerKey> repeats_;
  std::vector<Tween> tweens_;
  std::vector<std::shared_ptr<NodeLife>> frameListeners_;
  Node* runningOwner_ = nullptr;
  std::weak_ptr<Node> pressed_;
  std::vector<std::weak_ptr<Node>> hoverChain_;
  Point pointer_;
  Runtime* previous_ = nullptr;
};

// Sets the running owner while game code for a node runs, so delays it schedules belong to it.
class OwnerScope {
 public:
  OwnerScope(Runtime& rt, Node* owner);
  ~OwnerScope();

 private:
  Runtime& rt_;
  Node* saved_;
};

}  // namespace tr
