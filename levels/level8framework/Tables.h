#pragma once
// What makes level 8: its tables. The framework's routines (Level.h) read them; every step a row
// names is built from the pieces at the end of this file.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "levels/room/Progress.h"
#include "levels/room/Tables.h"

namespace level8framework {

class Level;

using room::FlagNames;
using room::operator+;
// What a step or a condition names, so that the rows are checked against the scene at load: the
// level's flags, its children (paths in the view shown), its operations and its views.
struct Names {
  std::vector<std::string> flags{};
  std::vector<std::string> paths{};
  std::vector<std::string> operations{};
  std::vector<std::string> labels{};
  void add(const Names& other);
};

// A condition on the level, or something the level does (a row's effect), with the names it uses.
// A bare callable names nothing, and so is not checked.
template <class Result>
class Action {
 public:
  using Run = std::function<Result(Level&)>;
  Action() = default;
  template <class F>
  requires(!std::is_same_v<F, Action> && std::is_invocable_r_v<Result, F&, Level&>) Action(F f, Names names = {})
      : run_(std::move(f)), names_(std::move(names)) {}
  Result operator()(Level& l) const { return run_(l); }
  explicit operator bool() const { return static_cast<bool>(run_); }
  const Names& names() const { return names_; }

 private:
  Run run_;
  Names names_;
};
using Step = Action<void>;
using Test = Action<bool>;

// One entry of a view's ordered sync list: `then` runs when `when` holds (always when empty).
struct Sync {
  Test when{};
  Step then{};
};

struct View {
  std::string label{};
  std::vector<Sync> sync{};
};

// Selecting item `item`: the flags of `clears` cleared, those of `sets` set (only while `setsOnly`
// is set, where it is given).
struct Selection {
  int item = 0;
  FlagNames sets{};
  FlagNames clears{};
  std::string setsOnly{};
};

// The item panel of item `item`, closed by its child closeMc`close`. A panel with a `flag` is one
// of the flagged panels: it slides in only while no other flagged panel is open, and closing it
// clears every panel flag. The close shows the item again unless `keptOut` is set; where
// `examined` is set (and `keptOut` is not) the item goes to `examinedFrame` first.
struct Panel {
  int item = 0;
  std::string panel{};
  int close = 0;
  std::string flag{};
  bool cover = true;
  std::string keptOut{};
  std::string examined{};
  int examinedFrame = 0;
};

// A use rule: a press on the hot spot named `hotspot` while every flag of `needs` is set.
struct UseRule {
  std::string hotspot{};
  FlagNames needs{};
  std::vector<Step> effects{};
};

// Taking item `item` also does these, before the item is placed.
struct Taking {
  int item = 0;
  std::vector<Step> effects{};
};

// A thing that gives another item once a flag is set: `thing` sets `taken` and, with `once`
// set, gives `item` and sets `alsoTaken`.
struct SecondItem {
  int thing = 0;
  std::string taken{};
  std::string once{};
  int item = 0;
  std::string alsoTaken{};
};

struct LevelTables {
  int level = 0;
  int items = 0;
  int slots = 30;
  std::vector<std::string> hitAreas{};  // hit area N leads to hitAreas[N]; index 0 holds ""
  std::string endView{};                // its entry ends the level
  std::string startedFlag{};            // set by the once-only start
  std::vector<View> views{};
  std::vector<Selection> selections{};
  std::vector<Panel> panels{};
  std::vector<UseRule> useRules{};
  std::vector<Taking> takings{};
  SecondItem secondItem{};
  // Operations by name: the press handlers the views and props arm, and the calls props make.
  std::map<std::string, Step, std::less<>> operations{};
  std::vector<room::FlagFamily> flags{};
};

// ---- conditions ----
Test set(std::string flag);    // the flag is set
Test clear(std::string flag);  // the flag is clear
Test allOf(std::vector<Test> tests);
Test onFrame(std::string path, int frame);  // the level's child shows the frame
Test shown(std::string path);

// ---- steps ----
Step steps(std::vector<Step> all);
Step raise(std::string flag);
Step lower(std::string flag);
Step sendTo(std::string path, int frame);  // gotoAndStop
Step playFrom(std::string path, int frame);
Step show(std::string path);
Step hide(std::string path);
Step onlyIf(Test test, Step then);
// Arms the child with an operation's press (or "addToInventory", "hitObject"); removes it.
Step arm(std::string path, std::string operation);
Step disarm(std::string path, std::string operation);
Step call(std::string operation);
Step removeItem(int item);  // the level's inline removal
Step goView(std::string label);
Step interstitial();
// Once the level's child at `path` is present, `later` ms on, while it is still shown.
Step laterWhileShown(std::string path, int ms, Step then);

}  // namespace level8framework
