#pragma once
// The constants of the first generation, the same in every level built on it.
#include "levels/room/PanelMotion.h"
#include "levels/room/ShellContract.h"
#include "runtime/Node.h"

namespace generation1 {

// The room view's entry schedules the level's start this much later.
inline constexpr int kStartDelayMs = 10;
// Every start, not only the first, hides the input cover stop_mc (and panel_stop_mc).
inline constexpr bool kStartHidesCovers = true;
// From the end routine to the page the level ends on.
inline constexpr int kEndDelayMs = 1000;
inline constexpr room::shellcontract::EndPage kEndPage = room::shellcontract::EndPage::Result;
// A step of a prop's animation.
inline constexpr int kStepMs = 400;

// The inventory bar.
inline constexpr const char* kBar = "storagedevice";
// The bar's page arrows and their covers, which answer presses.
inline constexpr const char* kNextArrow = "next_inv";
inline constexpr const char* kPrevArrow = "prev_inv";
inline constexpr const char* kNextCover = "nhit";
inline constexpr const char* kPrevCover = "phit";

// Hot spots that take items: hitstobjN.
inline constexpr const char* kHotspotPrefix = "hitstobj";

// Item panels: panelK with its close button closeK, which answers clicks.
inline constexpr const char* kPanelPrefix = "panel";
inline constexpr const char* kClosePrefix = "close";
// Where an item panel slides, and in how long.
inline constexpr room::PanelMotion kPanelMotion{.in = {557, 309}, .inMs = 500, .out = {594.15, 1406.3}, .outMs = 1000};

// Dial locks arm this long after they are built and act this long after the solving press.
inline constexpr int kDialArmMs = 100;
inline constexpr int kDialSuccessMs = 300;

}  // namespace generation1
