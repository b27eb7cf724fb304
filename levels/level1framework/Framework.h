#pragma once
// The constants of level 1's own room framework, older than the first generation: everything
// answers clicks, an opening steps every 200 ms with no input cover, item panels appear in
// place, and the level ends on the result page 1000 ms after its end routine.
#include "levels/room/PageArrows.h"
#include "levels/room/ShellContract.h"
#include "runtime/Node.h"

namespace level1framework {

inline constexpr tr::Ev kInput = tr::Ev::Click;
inline constexpr int kStepMs = 200;
inline constexpr int kEndDelayMs = 1000;
inline constexpr room::shellcontract::EndPage kEndPage = room::shellcontract::EndPage::Result;

// An item panel is placed at once: shown here, and away out of sight.
inline constexpr tr::Point kPanelShown{593.25, 339.25};
inline constexpr tr::Point kPanelAway{416.45, 1207.75};

// The strip's page arrows and their covers.
inline room::PageArrowNames arrowNames() { return {"next_btn", "prav_btn", "nhit", "phit"}; }

}  // namespace level1framework
