#include "levels/props/Patterns.h"

#include "levels/framework/Level.h"
#include "levels/framework/PropActions.h"
#include "levels/framework/ShellContract.h"
#include "levels/props/Scripts.h"

namespace props {

PropClass solvedDisplay(PropClass rows, const SolvedDisplay& d) {
  rows.add(1, framework::viewLink(d.link, d.view));
  rows.add(2, framework::when(d.solved, framework::pieces(d.holder, d.targets)));
  for (const auto& t : d.things) rows.add(2, framework::offer(t));
  return rows;
}

PropClass iconStates(PropClass rows, int item, const std::vector<int>& frames) {
  for (int f : frames) rows.add(f, framework::icon(item, f));
  return rows;
}

namespace {
void endfnn(Prop& door) {
  framework::Level* level = framework::levelOf(door);
  if (!level) return;
  level->tweeningFunc();
  framework::shellcontract::scoreFunc(level->tables().level);
  framework::shellcontract::incFunc();
}
}  // namespace

PropClass exitFrame(PropClass rows, int frame, int delayMs) {
  rows.add(frame, all({framework::hideBack(), [](Prop&) { framework::shellcontract::hideOptions(); },
                       later(delayMs, endfnn)}));
  return rows;
}

}  // namespace props
