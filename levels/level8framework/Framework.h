#pragma once
// The constants of level 8's room framework: the names its artwork uses and its timings.
#include "levels/room/PanelMotion.h"
#include "levels/room/ShellContract.h"
#include "runtime/Node.h"

namespace level8framework {

// The inventory bar `inventory`: slots posN, items objN (whose own frame is the icon state),
// things takN that put item N into it, and the fields objId and refid that link them.
inline constexpr const char* kBar = "inventory";
inline constexpr const char* kItemPrefix = "obj";
inline constexpr const char* kThingPrefix = "tak";
inline constexpr const char* kSlotItemField = "objId";

// The page arrows and their covers, which answer clicks.
inline constexpr const char* kNextArrow = "nextInv";
inline constexpr const char* kPrevArrow = "prevInv";
inline constexpr const char* kNextCover = "nhit";
inline constexpr const char* kPrevCover = "phit";

// The input cover behind an open panel, and the back button of the close-up views.
inline constexpr const char* kCover = "stop_panel";
inline constexpr const char* kBack = "back_btn";
inline constexpr const char* kRoomView = "bg1";
// Room hit areas: hitN.
inline constexpr const char* kHitPrefix = "hit";
// The operations of the framework itself that a child can be armed with: taking a thing, using the
// selected item on a hot spot.
inline constexpr const char* kTakeOperation = "addToInventory";
inline constexpr const char* kUseOperation = "hitObject";
// Close buttons of the item panels: closeMcN.
inline constexpr const char* kClosePrefix = "closeMc";

// Where an item panel slides, and in how long.
inline constexpr room::PanelMotion kPanelMotion{.in = {490, 331}, .inMs = 500, .out = {-1037, 331}, .outMs = 500};

// From the exit view's entry to the end routine, and from there to the result page.
inline constexpr int kEndCallMs = 300;
inline constexpr int kEndDelayMs = 500;
inline constexpr room::shellcontract::EndPage kEndPage = room::shellcontract::EndPage::Result;

}  // namespace level8framework
