#pragma once
// What every level of the second generation shares: the timings and places its routines use.
#include "levels/framework/Tables.h"

namespace generation2 {

constexpr int kStartDelayMs = 0;  // the room view's entry schedules the start on the next turn
constexpr int kSlots = 30;        // every bar routine covers all thirty slots
constexpr framework::PageBounds kPaging{.nextLast = kSlots, .prevFirst = kSlots};
// Item panels slide in and out in half a second each.
inline const framework::PanelMotion kPanelMotion{.in = {490, 331}, .inMs = 500, .out = {-1037, 331}, .outMs = 500};
// Every panel's close button, and its content.
inline constexpr const char* kCloseButton = "close1";
inline constexpr const char* kPanelContent = "objj";
// The cover that panels and played animations show.
inline constexpr const char* kPanelCover = "panel_stop_mc";

}  // namespace generation2
