#pragma once
// The constants of the late generation, the same in every level built on it.
#include "levels/room/PageArrows.h"
#include "levels/room/ShellContract.h"
#include "runtime/Node.h"

namespace lategeneration {

// The room view's entry schedules the level's start this much later.
inline constexpr int kStartDelayMs = 10;
// From the end routine to the page the level ends on.
inline constexpr int kEndDelayMs = 500;
inline constexpr room::shellcontract::EndPage kEndPage = room::shellcontract::EndPage::Result;
// A step of a prop's animation, and of a puzzle after its solving press.
inline constexpr int kStepMs = 300;
inline constexpr int kPuzzleStepMs = 100;
// An item panel slides in or out in this long (the runtime's one easing).
inline constexpr int kPanelSlideMs = 500;

// The covers: stop_mc while a prop animates, panel_stop_mc while an item panel is open.
inline constexpr const char* kAnimationCover = "stop_mc";
inline constexpr const char* kPanelCover = "panel_stop_mc";
inline constexpr const char* kBackButton = "back_btn";

// The bar, its page arrows and their covers, which answer presses.
inline constexpr const char* kBar = "storagedevice";
inline const room::PageArrowNames kArrowNames{"next_inv", "prev_inv", "nhit", "phit"};
inline constexpr tr::Ev kArrowInput = tr::Ev::Press;

// Hot spots that take items (hitstobjN), the room view's hit areas (hitN), item panels (panelN).
inline constexpr const char* kHotspotPrefix = "hitstobj";
inline constexpr const char* kHitPrefix = "hit";
inline constexpr const char* kPanelPrefix = "panel";

// The room view's label.
inline constexpr const char* kRoomView = "bg1";

}  // namespace lategeneration
