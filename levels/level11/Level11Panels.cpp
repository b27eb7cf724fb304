// Level 11's item close-ups: the contents of the eight item panels, the two panels with a hot
// spot of their own, and the icons of items 4 and 13, which mirror their panels.
#include "levels/lategeneration/Generation.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/room/PropActions.h"

namespace {

using namespace props;
using lategeneration::kStepMs;
using puzzles::StepReach;

// A tap on the button shows the content's frame 2.
PropClass tapToTwo(const std::string& button, Script atTwo) {
  return PropClass{}.add(1, clickButton(button, toFrame(2))).add(2, std::move(atTwo));
}

// Item 4's close-up: `car` shows the press sequence, `mty` a look behind; solved, `car1`
// shows item 18.
PropClass itemFour() {
  return PropClass{}
      .add(1, clickButton("car", all({room::setFlag("gap22"), toFrame(2)})))
      .add(1, clickButton("mty", all({room::setFlag("gap77"), toFrame(5)})))
      .add(3, all({room::setFlag("gap17"), clickButton("car1", toFrame(4))}))
      .add(4, all({room::setFlag("gap18"), room::offer("thing18")}));
}

// Item 13's close-up, and its icon: `nk`, then `nk1`, then the clue `hr` plays.
Script playClue() {
  return [](Prop& p) { p.clip("hr.pz")->gotoAndPlay(2); };
}
PropClass itemThirteen(bool replays) {
  PropClass rows;
  rows.add(2, clickButton("nk", toFrame(3)));
  rows.add(3, clickButton("nk1", toFrame(4)));
  rows.add(4, all({playClue(), room::setFlag("gap21")}));
  if (replays) rows.add(4, clickButton("mop", playClue()));
  return rows;
}

// A panel's own hot spot, hidden once used.
PropClass panelSpot(const std::string& spot, const std::string& used) {
  return PropClass{}.add(1, all({room::hotspot(spot), room::when(used, hide(spot))}));
}

// The clue that `hr` plays: from its frame 2 to its last, then at rest on frame 1 again.
constexpr int kClueEnd = 10;

const PropRegistration obj2("l11_obj2", tapToTwo("pk", all({room::icon(2, 2), room::offer("thing3")})));
const PropRegistration obj4("l11_obj4", itemFour());
const PropRegistration stobj4("l11_stobj4", PropClass{}.add(4, room::hideTaken("thing18")));
const PropRegistration obj5("l11_obj5", tapToTwo("dk1", all({room::icon(5, 2), room::setFlag("gap11")})));
const PropRegistration obj10("l11_obj10", tapToTwo("mdm", all({room::setFlag("gap14"), room::offer("thing11")})));
const PropRegistration obj13("l11_obj13", itemThirteen(true).add(2, room::setFlag("gap13")));
const PropRegistration stobj13("l11_stobj13", itemThirteen(false));
const PropRegistration clue("l11_clue", PropClass{}.add(1, [](Prop& p) { p.stop(); }).add(kClueEnd, toFrame(1)));
// Item 16's close-up: `ket` starts four steps under stop_mc, the last offering item 17.
const PropRegistration obj16(
    "l11_obj16",
    stepAnimation(PropClass{}.add(1, clickButton("ket", toFrame(2))),
                  {.first = 2, .last = 6, .stepMs = kStepMs, .reach = StepReach::OnlyWhileShown}, room::showCover(),
                  all({room::hideCover(), room::setFlag("gap15"), room::offer("thing17")})));
const PropRegistration obj17("l11_obj17", tapToTwo("dk", all({room::icon(17, 2), room::setFlag("gap12")})));
const PropRegistration obj19("l11_obj19", PropClass{}.add(2, all({room::setFlag("gap16"), room::offer("thing21")})));
const PropRegistration panel13("l11_panel13", panelSpot("hitstobj10", "use10"));
const PropRegistration panel19("l11_panel19", panelSpot("hitstobj11", "use11"));

}  // namespace
