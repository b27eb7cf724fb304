#pragma once
// The constants of the second generation, the same in every level built on it.
#include "levels/room/PanelMotion.h"
#include "runtime/Node.h"

namespace generation2 {

// The room view's entry schedules the level's start on the next turn.
inline constexpr int kStartDelayMs = 0;
// Every bar routine covers all thirty slots, page moves included.
inline constexpr int kSlots = 30;

// Item panel N belongs to item N; every panel closes with its close1, which answers clicks.
inline constexpr const char* kPanelPrefix = "panel";
inline constexpr const char* kCloseButton = "close1";
inline constexpr room::PanelMotion kPanelMotion{.in = {490, 331}, .inMs = 500, .out = {-1037, 331}, .outMs = 500};

// The cover behind an open panel and over a played animation; the animation cover of the first
// generation is only hidden, at the first start.
inline constexpr const char* kPanelCover = "panel_stop_mc";
inline constexpr const char* kAnimationCover = "stop_mc";

// An item's icon state is the frame of its child objN.
inline constexpr const char* kIconPrefix = "obj";

// Dial locks arm when they are built and act this long after the solving press; boards act later.
inline constexpr int kDialSuccessMs = 300;
inline constexpr int kBoardSuccessMs = 500;

}  // namespace generation2
