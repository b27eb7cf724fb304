// Level 1's wheel locks and their rows.
#include "levels/level1/WheelLocks.h"

#include <string>
#include <vector>

#include "levels/level1/level1.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Fields.h"
#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace room1 {

TR_REGISTER_CLASS_AS(puzzle, "level1.puzzle");
TR_REGISTER_CLASS_AS(puzzle1, "level1.puzzle1");
TR_REGISTER_CLASS_AS(coloring, "level1.coloring");

namespace {
constexpr int kSuccessDelayMs = 100;
}

// The wheels of one lock: armed as soon as the lock is built, each click steps one wheel and
// keeps a running count of wheels on target (never cleared between clicks).
class WheelSet {
 public:
  WheelSet(tr::Clip& lock, std::string prefix, int states, std::vector<int> target, std::function<void()> success)
      : lock_(lock), prefix_(std::move(prefix)), states_(states), target_(std::move(target)), success_(std::move(success)) {
    lock_.fields().expose("count", count_);
    for (int k = 1; k <= wheels(); ++k) {
      auto w = wheel(k);
      w->buttonMode = true;
      w->on(tr::Ev::Click, this, &WheelSet::num_fun);
    }
  }

  void num_fun(tr::Event& e) {
    auto k = tr::numberAfterPrefix(e.currentTarget->name, prefix_.size());
    if (!k || *k < 1 || *k > wheels()) return;
    auto w = wheel(*k);
    w->gotoAndStop(w->currentFrame() == states_ ? 1 : w->currentFrame() + 1);
    for (int i = 1; i <= wheels(); ++i) {
      if (wheel(i)->currentFrame() != target_[i - 1]) {
        count_ = 0;
        continue;
      }
      if (++count_ == wheels()) solved();
    }
  }

 private:
  int wheels() const { return static_cast<int>(target_.size()); }
  tr::Ref<tr::Clip> wheel(int k) const { return lock_.clip(prefix_ + std::to_string(k)); }

  void solved() {
    for (int k = 1; k <= wheels(); ++k) {
      auto w = wheel(k);
      w->buttonMode = false;
      w->off(tr::Ev::Click, this, &WheelSet::num_fun);
    }
    lock_.after(kSuccessDelayMs, success_);
    shell::theShell().interAdFun();
  }

  tr::Clip& lock_;
  std::string prefix_;
  int states_;
  std::vector<int> target_;
  std::function<void()> success_;
  int count_ = 0;
};

puzzle::puzzle(const tr::Symbol* symbol)
    : tr::Clip(symbol), wheels_(std::make_shared<WheelSet>(*this, "n", 10, std::vector{9, 6, 2}, [this] { openDraw(); })) {}

// Item 1's panel complete: the digits open the painting on item 19.
void puzzle::openDraw() {
  auto* level = levelOf(*this);
  if (!level || !level->a[16]) return;
  level->p1 = true;
  level->removeItem(1);
  level->clip("paint.paint_mc")->gotoAndStop(3);
}

puzzle1::puzzle1(const tr::Symbol* symbol)
    : tr::Clip(symbol),
      wheels_(std::make_shared<WheelSet>(*this, "num", 26, std::vector{2, 12, 21, 5}, [this] { openDraw(); })) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(3, [this] {
    if (auto* level = levelOf(*this)) level->offerThing(*node("thinks16"));
  });
}

// Item 15's panel seen: the letters open the cabinet on item 16.
void puzzle1::openDraw() {
  auto* level = levelOf(*this);
  if (!level || !level->p4) return;
  level->c2 = true;
  level->removeItem(15);
  level->clip("berow_mc.berow1")->gotoAndStop(3);
}

coloring::coloring(const tr::Symbol* symbol)
    : tr::Clip(symbol), wheels_(std::make_shared<WheelSet>(*this, "n", 4, std::vector{3, 3, 4}, [this] { openDraw(); })) {}

// The clue view "s2" seen through hit area 1: the colours light the lamp.
void coloring::openDraw() {
  auto* level = levelOf(*this);
  if (!level || !level->a[17]) return;
  level->p2 = true;
  level->clip("lamp_mc")->gotoAndStop(2);
}

}  // namespace room1
