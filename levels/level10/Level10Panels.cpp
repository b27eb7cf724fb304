// Level 10's item close-ups: the contents of the panels of items 3, 4, 5, 8 and 9, the three
// panels with a hot spot of their own, and item 4's icon, which mirrors its panel.
#include "levels/lategeneration/Generation.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/room/PropActions.h"

namespace {

using namespace props;
using lategeneration::kStepMs;
using puzzles::StepReach;

constexpr StepReach kReach = StepReach::OnlyWhileShown;

PropClass itemThree() {
  PropClass rows;
  // `cr` works only once the first lock is solved.
  rows.add(1, clickButton("cr", room::when("open1", all({toFrame(2), room::setFlag("gap9")}))));
  rows.add(2, room::hotspot("hitstobj4"));
  rows.add(2, room::when("use4", all({hide("hitstobj4"), room::setFlag("gap10"), toFrame(3)})));
  rows.add(3, clickButton("rr", all({room::setFlag("gap11"), toFrame(4)})));
  rows.add(4, clickButton("cr1", all({room::setFlag("gap12"), toFrame(5)})));
  rows.add(5, room::setFlag("gap13"));
  return rows;
}

const std::vector<std::string> kFourThings{"thing11", "thing12", "thing13", "thing14"};

// Item 9's content: seven steps, a played stretch from frame 11 to 20, two more steps.
PropClass itemNine() {
  PropClass rows =
      stepAnimation({}, {.first = 2, .last = 9, .stepMs = kStepMs, .reach = kReach}, room::showCover(), {});
  rows.add(9, later(kStepMs, playFrom(11), kReach));
  rows.add(20, all({[](Prop& p) { p.stop(); }, later(kStepMs, toFrame(21), kReach)}));
  rows.add(21, later(kStepMs, toFrame(22), kReach));
  rows.add(22, all({room::hideCover(), room::setFlag("gap18"), room::offer("thing15")}));
  return rows;
}

// A panel's own hot spot, hidden once used.
PropClass panelSpot(const std::string& spot, const std::string& used) {
  return PropClass{}.add(1, all({room::hotspot(spot), room::when(used, hide(spot))}));
}

const PropRegistration obj3("dxc_2840", itemThree());
const PropRegistration obj4("sfcopy_2835", PropClass{}
                                               .add(1, clickButton("vg", toFrame(2)))
                                               .add(3, all({room::setFlag("gap17"), room::offerAll(kFourThings)}))
                                               .add(4, toFrame(3)));
const PropRegistration stobj4("htgnh_2787", PropClass{}.add(3, room::hideAllTaken(kFourThings)).add(4, toFrame(3)));
const PropRegistration obj5("Symbol15_2837",
                            stepAnimation({}, {.first = 2, .last = 8, .stepMs = kStepMs, .reach = kReach},
                                          room::showCover(),
                                          all({room::hideCover(), room::setFlag("gap15"), room::offer("thing7")})));
const PropRegistration obj8(
    "asfvcdsf_2827",
    PropClass{}.add(2, clickButton("gpo", toFrame(3))).add(3, all({room::setFlag("gap19"), room::offer("thing16")})));
const PropRegistration obj9("gvnjcopy_2842", itemNine());
const PropRegistration panel5("asxcd_2836", panelSpot("hitstobj3", "use3"));
const PropRegistration panel8("sacdw_2823", panelSpot("hitstobj14", "use14"));
const PropRegistration panel9("nfgbhngtbh_2841", panelSpot("hitstobj13", "use13"));

}  // namespace
