// The pieces that the level's table rows are built of: conditions on the level and its steps.
// Paths name the level's children in the view shown, the bar and the panels.
#include "levels/level8framework/Level.h"

namespace level8framework {

// Tests and steps carry the names they use beside the function they run, so the table check can
// read a row without running it. Combining pieces merge their parts' names here; duplicates are
// kept.
void Names::add(const Names& other) {
  flags.insert(flags.end(), other.flags.begin(), other.flags.end());
  paths.insert(paths.end(), other.paths.begin(), other.paths.end());
  operations.insert(operations.end(), other.operations.begin(), other.operations.end());
  labels.insert(labels.end(), other.labels.begin(), other.labels.end());
}

namespace {
template <class A>
Names namesOf(const std::vector<A>& all) {
  Names n;
  for (const auto& a : all) n.add(a.names());
  return n;
}
Names flagNamed(const std::string& flag) { return {.flags = {flag}}; }
Names pathNamed(const std::string& path) { return {.paths = {path}}; }
}  // namespace

Test set(std::string flag) {
  // The names are gathered before the lambda takes the string: braced initialisers run left to
  // right, so building them in the return would read a moved-from string. The other builders keep
  // this order too.
  Names n = flagNamed(flag);
  return {[flag = std::move(flag)](Level& l) { return l.flag(flag); }, std::move(n)};
}

Test clear(std::string flag) {
  Names n = flagNamed(flag);
  return {[flag = std::move(flag)](Level& l) { return !l.flag(flag); }, std::move(n)};
}

// Stops at the first test that fails, and an empty list passes. For the first drive's arrival, on
// frame 15 of tak9 instead of 16, the flag i10 is not read.
Test allOf(std::vector<Test> tests) {
  Names n = namesOf(tests);
  return {[tests = std::move(tests)](Level& l) {
            for (const auto& t : tests)
              if (!t(l)) return false;
            return true;
          },
          std::move(n)};
}

// The clip is looked up at each run, not when the row is built, so rows can be made before a level
// exists.
Test onFrame(std::string path, int frame) {
  Names n = pathNamed(path);
  return {[path = std::move(path), frame](Level& l) { return l.clip(path)->currentFrame() == frame; }, std::move(n)};
}

Test shown(std::string path) {
  Names n = pathNamed(path);
  return {[path = std::move(path)](Level& l) { return l.node(path)->visible; }, std::move(n)};
}

// Runs in list order, so a later step sees what the earlier ones changed.
Step steps(std::vector<Step> all) {
  Names n = namesOf(all);
  return {[all = std::move(all)](Level& l) {
            for (const auto& s : all) s(l);
          },
          std::move(n)};
}

Step raise(std::string flag) {
  Names n = flagNamed(flag);
  return {[flag = std::move(flag)](Level& l) { l.flag(flag) = true; }, std::move(n)};
}

Step lower(std::string flag) {
  Names n = flagNamed(flag);
  return {[flag = std::move(flag)](Level& l) { l.flag(flag) = false; }, std::move(n)};
}

Step sendTo(std::string path, int frame) {
  Names n = pathNamed(path);
  return {[path = std::move(path), frame](Level& l) { l.clip(path)->gotoAndStop(frame); }, std::move(n)};
}

Step playFrom(std::string path, int frame) {
  Names n = pathNamed(path);
  return {[path = std::move(path), frame](Level& l) { l.clip(path)->gotoAndPlay(frame); }, std::move(n)};
}

Step show(std::string path) {
  Names n = pathNamed(path);
  return {[path = std::move(path)](Level& l) { l.node(path)->visible = true; }, std::move(n)};
}

Step hide(std::string path) {
  Names n = pathNamed(path);
  return {[path = std::move(path)](Level& l) { l.node(path)->visible = false; }, std::move(n)};
}

// The test is read once, before the step, so a step may change the flag that let it through. The
// names of both go in, whatever the test would answer.
Step onlyIf(Test test, Step then) {
  Names n = test.names();
  n.add(then.names());
  return {[test = std::move(test), then = std::move(then)](Level& l) {
            if (test(l)) then(l);
          },
          std::move(n)};
}

// Does nothing when the path leads to no node at that moment; the arming is not kept for later.
Step arm(std::string path, std::string operation) {
  Names names{.paths = {path}, .operations = {operation}};
  return {[path = std::move(path), operation = std::move(operation)](Level& l) {
            if (auto n = l.node(path)) l.armWith(*n, operation);
          },
          std::move(names)};
}

Step disarm(std::string path, std::string operation) {
  Names names{.paths = {path}, .operations = {operation}};
  return {[path = std::move(path), operation = std::move(operation)](Level& l) {
            if (auto n = l.node(path)) l.disarmOf(*n, operation);
          },
          std::move(names)};
}

// The name is looked up when the step runs, so operations may refer to each other in whatever
// order the table lists them.
Step call(std::string operation) {
  Names n{.operations = {operation}};
  return {[operation = std::move(operation)](Level& l) { l.runOperation(operation); }, std::move(n)};
}

// Carries no names for the table check. Level::removeItem ignores a number past the item table.
Step removeItem(int item) {
  return [item](Level& l) { l.removeItem(item); };
}

Step goView(std::string label) {
  Names n{.labels = {label}};
  return {[label = std::move(label)](Level& l) { l.goView(label); }, std::move(n)};
}

Step interstitial() {
  return [](Level& l) { l.askInterstitial(); };
}

// The node is found now but held weakly, and tested once, when the time is up. With 500 ms, a node
// that leaves the stage at 300 and is still off it at 500 drops the step; another node placed at
// the same path does not count. The step is copied into the timer, so this one can run again.
Step laterWhileShown(std::string path, int ms, Step then) {
  Names n = pathNamed(path);
  n.add(then.names());
  return {[path = std::move(path), ms, then = std::move(then)](Level& l) {
            std::weak_ptr<tr::Node> target = l.node(path).shared();
            l.after(ms, [&l, target, then] {
              auto t = target.lock();
              if (t && t->onStage()) then(l);
            });
          },
          std::move(n)};
}

}  // namespace level8framework
