#include "levels/props/StepAnimation.h"

#include "levels/props/Scripts.h"

namespace props {

PropClass stepAnimation(PropClass rows, Steps steps, Script start, Script end) {
  if (start) rows.add(steps.first, std::move(start));
  for (int f = steps.first; f < steps.last; ++f) rows.add(f, later(steps.stepMs, toFrame(f + 1), steps.reach));
  if (end) rows.add(steps.last, std::move(end));
  return rows;
}

}  // namespace props
