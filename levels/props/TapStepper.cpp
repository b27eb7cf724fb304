/*
 * Builds a chain of buttons: three names use frames 1 to 3, and the third press leads to frame 4.
 */
#include "levels/props/TapStepper.h"

#include "levels/props/Scripts.h"

namespace props {

PropClass tapStepper(PropClass rows, const std::vector<std::string>& buttons) {
  for (std::size_t k = 1; k <= buttons.size(); ++k)
    rows.add(static_cast<int>(k), button(buttons[k - 1], toFrame(static_cast<int>(k) + 1)));
  return rows;
}

}  // namespace props
