// Level 2's passive copies that have scripts of their own: they mirror the state of the active
// prop in another view and arm nothing (but one button copy).
#include "levels/generation1/Generation.h"
#include "levels/props/Scripts.h"
#include "levels/room/PropActions.h"

namespace level2 {

namespace {

using namespace room;
using props::all;
using props::later;
using props::PropClass;
using props::toFrame;

using generation1::kStepMs;

const props::PropRegistration registrations[] = {
    {"l2_pillowCopy", PropClass{}.add(2, all({setFlag("open1"), hideTaken("thing5")}))},
    // Its lock child `puz` is a live curve lock.
    {"l2_draw1Copy", PropClass{}.add(2, all({when("open10", pieces("puz", {3, 2, 3, 2, 3, 2})), hideTaken("thing7"),
                                             hideTaken("thing8")}))},
    {"l2_draw3Copy",
     PropClass{}.add(2, all({when("open18", pieces("", {9, 6, 10, 3})), hideTaken("thing11"), hideTaken("thing12")}))},
    {"l2_buttonCopy", PropClass{}.add(2, later(kStepMs, toFrame(3)))},
    // The copy whose `af` is armed sets open2 itself, without the cover and without system1.
    {"l2_buttonCopyLive",
     PropClass{}.add(1, props::button("af", toFrame(2))).add(2, later(kStepMs, toFrame(3))).add(3, setFlag("open2"))},
    {"l2_system1Copy", PropClass{}.add(2, later(kStepMs, toFrame(3)))},
    {"l2_exitDoorCopy", PropClass{}.add(2, setFlag("pan2"))},
    {"l2_holderCopy", PropClass{}.add(1, hideTaken("thing10"))},
};

}  // namespace

}  // namespace level2
