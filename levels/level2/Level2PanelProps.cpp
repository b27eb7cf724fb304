// The contents of level 2's item panels: each steps by taps and gives its item in the bar the
// same look (icon state).
#include "levels/props/Patterns.h"
#include "levels/props/Scripts.h"
#include "levels/props/TapStepper.h"
#include "levels/room/PropActions.h"

namespace level2 {

namespace {

using namespace room;
using props::iconStates;
using props::PropClass;
using props::tapStepper;

const props::PropRegistration registrations[] = {
    // Item 5's small chest: two taps open it on the card, thing 6.
    {"l2_chest", iconStates(tapStepper({}, {"ac", "ad"}), 5, {2, 3}).add(3, offer("thing6"))},
    // Item 10's paper: warmed by item 9 on hot spot 2 it shows frame 2; `bf` turns it over.
    {"l2_paper", iconStates(PropClass{}
                                .add(1, props::all({hotspot("hitstobj2"), when("use2", props::toFrame(2))}))
                                .add(2, props::button("bf", props::toFrame(3))),
                            10, {2, 3})},
    {"l2_fan", iconStates(tapStepper({}, {"ha", "ha1", "ha2", "ha3"}), 15, {2, 3, 4})},
    {"l2_tube", iconStates(tapStepper({}, {"jb", "jb1"}), 17, {2})},
    // Nine pictures; the last goes back to the cover 500 ms later.
    {"l2_pictureBook", tapStepper({}, {"bh", "bh1", "bh2", "bh3", "bh4", "bh5", "bh6", "bh7", "bh8"})
                           .add(10, props::later(500, props::toFrame(1)))},
};

}  // namespace

}  // namespace level2
