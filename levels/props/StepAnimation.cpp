/*
 * Turns a run of frames into delayed jumps, each frame's script scheduling the move to the next.
 */
#include "levels/props/StepAnimation.h"

#include "levels/props/Scripts.h"

namespace props {

PropClass stepAnimation(PropClass rows, Steps steps, Script start, Script end) {
  if (start) rows.add(steps.first, std::move(start));
  // Steps 2 to 4 put delays on frames 2 and 3 only; with first equal to last, `start` and `end`
  // share one frame.
  for (int f = steps.first; f < steps.last; ++f) rows.add(f, later(steps.stepMs, toFrame(f + 1), steps.reach));
  if (end) rows.add(steps.last, std::move(end));
  return rows;
}

PropClass stepOrder(PropClass rows, const StepOrder& order, Script start, Script end, Script lastStep) {
  const auto& f = order.frames;
  if (f.empty()) return rows;
  if (start) rows.add(f.front(), std::move(start));
  for (std::size_t i = 0; i + 1 < f.size(); ++i) {
    Script step = toFrame(f[i + 1]);
    // Joined to the final jump, so it runs in the same delayed call.
    if (i + 2 == f.size() && lastStep) step = all({step, lastStep});
    rows.add(f[i], later(order.stepMs, step, order.reach));
  }
  if (end) rows.add(f.back(), std::move(end));
  return rows;
}

}  // namespace props
