// The pieces that the level's table rows are built of: conditions on the level and its steps.
// Paths name the level's children in the view shown, the bar and the panels.
#include "levels/level8framework/Level.h"
#include "levels/room/ShellContract.h"

namespace level8framework {

Test set(std::string flag) {
  return [flag = std::move(flag)](Level& l) { return l.flag(flag); };
}

Test clear(std::string flag) {
  return [flag = std::move(flag)](Level& l) { return !l.flag(flag); };
}

Test allOf(std::vector<Test> tests) {
  return [tests = std::move(tests)](Level& l) {
    for (const auto& t : tests)
      if (!t(l)) return false;
    return true;
  };
}

Test onFrame(std::string path, int frame) {
  return [path = std::move(path), frame](Level& l) { return l.clip(path)->currentFrame() == frame; };
}

Test shown(std::string path) {
  return [path = std::move(path)](Level& l) { return l.node(path)->visible; };
}

Step steps(std::vector<Step> all) {
  return [all = std::move(all)](Level& l) {
    for (const auto& s : all) s(l);
  };
}

Step raise(std::string flag) {
  return [flag = std::move(flag)](Level& l) { l.flag(flag) = true; };
}

Step lower(std::string flag) {
  return [flag = std::move(flag)](Level& l) { l.flag(flag) = false; };
}

Step sendTo(std::string path, int frame) {
  return [path = std::move(path), frame](Level& l) { l.clip(path)->gotoAndStop(frame); };
}

Step playFrom(std::string path, int frame) {
  return [path = std::move(path), frame](Level& l) { l.clip(path)->gotoAndPlay(frame); };
}

Step show(std::string path) {
  return [path = std::move(path)](Level& l) { l.node(path)->visible = true; };
}

Step hide(std::string path) {
  return [path = std::move(path)](Level& l) { l.node(path)->visible = false; };
}

Step onlyIf(Test test, Step then) {
  return [test = std::move(test), then = std::move(then)](Level& l) {
    if (test(l)) then(l);
  };
}

Step arm(std::string path, std::string operation) {
  return [path = std::move(path), operation = std::move(operation)](Level& l) {
    if (auto n = l.node(path)) l.armWith(*n, operation);
  };
}

Step disarm(std::string path, std::string operation) {
  return [path = std::move(path), operation = std::move(operation)](Level& l) {
    if (auto n = l.node(path)) l.disarmOf(*n, operation);
  };
}

Step call(std::string operation) {
  return [operation = std::move(operation)](Level& l) { l.runOperation(operation); };
}

Step removeItem(int item) {
  return [item](Level& l) { l.removeItem(item); };
}

Step goView(std::string label) {
  return [label = std::move(label)](Level& l) { l.goView(label); };
}

Step interstitial() {
  return [](Level&) { room::shellcontract::interAdFun(); };
}

Step laterWhileShown(std::string path, int ms, Step then) {
  return [path = std::move(path), ms, then = std::move(then)](Level& l) {
    std::weak_ptr<tr::Node> target = l.node(path).shared();
    l.after(ms, [&l, target, then] {
      auto t = target.lock();
      if (t && t->onStage()) then(l);
    });
  };
}

}  // namespace level8framework
