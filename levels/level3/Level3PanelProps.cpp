// The contents of level 3's item panels: each steps by taps and gives its item
// in the bar the same look (icon state).
#include "levels/props/Patterns.h"
#include "levels/props/Scripts.h"
#include "levels/props/TapStepper.h"
#include "levels/room/PropActions.h"

namespace level3 {

namespace {

using namespace room;
using props::PropClass;

const props::PropRegistration registrations[] = {
    // Item 4's purse: `ac` opens it on item 5.
    {"l3_purse", props::iconStates(props::tapStepper({}, {"ac"}), 4, {2}).add(2, offer("thing5"))},
    // Item 7's card has two faces, flipped back and forth; the item shows the
    // face last seen.
    {"l3_card",
     props::iconStates(
         PropClass{}.add(1, props::button("sa", props::toFrame(2))).add(2, props::button("sa1", props::toFrame(1))), 7,
         {1, 2})},
};

}  // namespace

}  // namespace level3
