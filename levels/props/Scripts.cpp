/*
 * Factories for frame scripts: each returns a closure over its arguments, and nothing happens
 * until that closure is called with a prop.
 */
#include "levels/props/Scripts.h"

namespace props {

Script all(std::vector<Script> scripts) {
  return [scripts = std::move(scripts)](Prop& p) {
    // Null entries are skipped, so a caller may pass optional scripts.
    for (const auto& s : scripts)
      if (s) s(p);
  };
}

Script hide(std::string child) {
  return [child = std::move(child)](Prop& p) { p.node(child)->visible = false; };
}

Script playFrom(int frame) {
  return [frame](Prop& p) { p.gotoAndPlay(frame); };
}

Script toFrame(int frame) {
  return [frame](Prop& p) { p.gotoAndStop(frame); };
}

Script later(int ms, Script then, puzzles::StepReach reach) {
  return [ms, then = std::move(then), reach](Prop& p) {
    p.after(ms, [&p, then, reach] {
      // Tested when the delay ends, not when it starts, so only whether the prop is on stage at
      // that moment counts.
      if (reach == puzzles::StepReach::OnlyWhileShown && !p.onStage()) return;
      then(p);
    });
  };
}

Script button(std::string child, Script onPress) {
  return [child = std::move(child), onPress = std::move(onPress)](Prop& p) { p.arm(child, onPress); };
}

Script clickButton(std::string child, Script onClick) {
  return [child = std::move(child), onClick = std::move(onClick)](Prop& p) { p.arm(child, onClick, tr::Ev::Click); };
}

}  // namespace props
