// Level 3's passive copies: they mirror the active prop's state in the room
// view and the wider close-up views, and take no item.
#include "levels/props/Scripts.h"
#include "levels/room/PropActions.h"

namespace level3 {

namespace {

using namespace room;
using props::all;
using props::PropClass;

const props::PropRegistration registrations[] = {
    {"l3_brownboxCopy", PropClass{}.add(4, all({hideTaken("thing10"), hideTaken("thing11")}))},
    {"l3_greenboxCopy", PropClass{}.add(8, hideTaken("thing12"))},
    {"l3_pink", PropClass{}.add(2, all({when("open11", pieces("", {4, 3, 5, 2})), hideTaken("thing15")}))},
    {"l3_redboxxCopy", PropClass{}.add(6, all({hideCover(), hideTaken("thing16")}))},
    // The only passive copy with a link: the way into "zoom24".
    {"l3_handleCopy", PropClass{}.add(1, viewLink("hg", "zoom24"))},
    {"l3_place1Copy", PropClass{}.add(7, all({hideCover(), hideTaken("thing18")}))},
};

}  // namespace

}  // namespace level3
