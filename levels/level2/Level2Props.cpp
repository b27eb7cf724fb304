// Level 2's props in their close-up views: what each frame's script does.
#include "levels/generation1/Generation.h"
#include "levels/room/PropActions.h"
#include "levels/props/Patterns.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/props/TapStepper.h"

namespace level2 {

namespace {

using namespace room;
using props::all;
using props::button;
using props::later;
using props::PropClass;
using props::solvedDisplay;
using props::stepAnimation;
using props::toFrame;

using generation1::kStepMs;

// A clock face: two taps set its flag, and 400 ms later the clock shows its next frame.
PropClass face(std::string first, std::string second, std::string flag, int clockFrame) {
  return props::tapStepper({}, {std::move(first), std::move(second)})
      .add(3, all({setFlag(std::move(flag)), later(kStepMs, send("clock", clockFrame))}));
}

const props::PropRegistration registrations[] = {
    {"l2_pillow", PropClass{}.add(1, button("ab", toFrame(2))).add(2, all({setFlag("open1"), offer("thing5")}))},
    // The button and system1 are one animation: the button's cover is lifted by system1.
    {"l2_button", stepAnimation(PropClass{}.add(1, button("af", toFrame(2))), {2, 3, kStepMs}, showCover(),
                                all({setFlag("open2"), later(kStepMs, send("system1", 2))}))},
    {"l2_system1", stepAnimation({}, {2, 3, kStepMs}, nullptr, all({hideCover(), viewLink("ag", "zoom8")}))
                       .add(4, button("kl", toFrame(5)))
                       .add(5, setFlag("open6"))},
    {"l2_btn", PropClass{}.add(2, when("open8", pieces("", {2, 2, 2})))},
    {"l2_yellowlamp",
     stepAnimation({}, {2, 3, kStepMs}, nullptr, all({setFlag("open9"), when("open8", pieces("", {2, 2, 2}))}))},
    {"l2_draw1", solvedDisplay({}, {"ag1", "zoom12", "open10", "puz", {3, 2, 3, 2, 3, 2}, {"thing7", "thing8"}})},
    {"l2_draw2", solvedDisplay({}, {"bd", "zoom15", "open16", "", {7, 6, 4, 3}, {"thing9"}})},
    {"l2_draw3", solvedDisplay({}, {"ca", "zoom19", "open18", "", {9, 6, 10, 3}, {"thing11", "thing12"}})},
    {"l2_draw4", solvedDisplay({}, {"ka", "zoom25", "open21", "", {4, 2, 3, 4}, {"thing16"}})},
    {"l2_draw5", solvedDisplay({}, {"jc", "zoom34", "open25", "", {3, 1, 2, 4}, {"thing18"}})},
    // Wound up again after the last face, it keeps the hands read in words.
    {"l2_clock", PropClass{}
                     .add(2, all({button("ag2", toFrame(3)), when("open15", pieces("read", {2}))}))
                     .add(3, setFlag("open11"))
                     .add(6, setFlag("open14"))},
    {"l2_face1", face("ar", "ar1", "open12", 4)},
    {"l2_face2", face("ba", "ba1", "open13", 5)},
    {"l2_face3", face("bb", "bb1", "open14", 6)},
    {"l2_face4", face("bc", "bc2", "open15", 2)},
    {"l2_flowerProp", PropClass{}.add(3, all({offer("thing14"), when("open26", pieces("", {1, 3, 2, 5, 6, 4, 4, 4, 1}))}))},
    {"l2_box23", stepAnimation({}, {2, 6, kStepMs}, showCover(), all({hideCover(), offer("thing15")}))},
    // Its last step shows "zoom37", whose entry lifts the cover.
    {"l2_box36", stepAnimation({}, {2, 6, kStepMs}, showCover(), later(kStepMs, jump("zoom37")))},
    {"l2_lock", stepAnimation({}, {2, 4, kStepMs}, showCover(), hideCover())},
    // The locker waits 500 ms before it opens the compartment door.
    {"l2_locker", PropClass{}.add(2, all({showCover(), later(500, all({hideCover(), send("door", 2)}))}))},
    {"l2_compartment", PropClass{}.add(2, all({setFlag("open23"), offer("thing17")}))},
    {"l2_exitDoor", props::exitFrame(PropClass{}.add(1, viewLink("jm", "zoom38")), 2, kStepMs)},
    // The key turns behind the cover, which stays until the level ends.
    {"l2_key", stepAnimation({}, {2, 4, kStepMs}, showCover(), all({setFlag("pan2"), later(kStepMs, jump("zoom39"))}))},
    {"l2_holder", PropClass{}.add(1, offer("thing10"))},
};

}  // namespace

}  // namespace level2
