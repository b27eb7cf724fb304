// The use dispatcher: a press on a named hot spot runs the first use rule of that name whose
// flags are set, beginning with the glows cleared; a press that fits no rule does nothing.
#include "levels/level8framework/Level.h"
#include "levels/room/Names.h"

namespace level8framework {

void Level::hitObject(tr::Event& e) {
  const std::string& name = e.currentTarget->name;
  for (const auto& rule : tables_->useRules) {
    if (rule.hotspot != name) continue;
    bool ready = true;
    for (const auto& f : rule.needs) ready = ready && flag(f);
    if (!ready) continue;
    fillnull();
    for (const auto& step : rule.effects) step(*this);
    return;
  }
}

}  // namespace level8framework
