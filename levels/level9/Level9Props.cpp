// Level 9's props: locks and a mirror that open in steps, two drawers that send the level on,
// the television and the cabinet that play, the tile cabinet, the desks, drawers and the five-slot
// cabinet that offer things, the exit, and the passive copies of the room halves.
#include "levels/lategeneration/Generation.h"
#include "levels/props/Patterns.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/room/PropActions.h"
#include "nature/randomNumber.h"

namespace {

using namespace props;
using lategeneration::kStepMs;
using puzzles::StepReach;

constexpr StepReach kReach = StepReach::OnlyWhileShown;
constexpr int kTiles = 9;

// A step animation of 300 ms steps behind the cover, ending uncovered with its things offered.
PropClass opens(int last, const std::vector<std::string>& things) {
  return stepAnimation({}, {.first = 2, .last = last, .stepMs = kStepMs, .reach = kReach}, room::showCover(),
                       all({room::hideCover(), room::offerAll(things)}));
}
// One that ends by sending the level on, leaving the cover for the next view's prop.
PropClass jumpsAfter(int last, const std::string& view) {
  return stepAnimation({}, {.first = 2, .last = last, .stepMs = kStepMs, .reach = kReach}, room::showCover(),
                       later(kStepMs, room::jump(view), kReach));
}

// A played animation: frame 2's button plays the clip on from `from` and records the stage at
// once; the rest frame stops.
PropClass plays(const std::string& button, int from, const std::string& stage, int rest, Script atRest) {
  return PropClass{}
      .add(2, clickButton(button, all({playFrom(from), room::setFlag(stage)})))
      .add(rest, all({[](Prop& p) { p.stop(); }, std::move(atRest)}));
}

// The cabinet's frame 2 deals the nine tiles of its board again.
void deal(Prop& p) {
  auto order = nature::randomNumber::generateRandom(1, kTiles);
  for (int i = 1; i <= kTiles; ++i)
    p.clip("puz.s" + std::to_string(i))->gotoAndStop(order[static_cast<std::size_t>(i - 1)]);
}

PropClass oneFrame(int frame, Script s) { return PropClass{}.add(frame, std::move(s)); }

// Active copies in the close-up views.
const PropRegistration lock1("Symbol11copy_1773", opens(5, {"thing4"}));
const PropRegistration lock2k("Symbol11_1794", opens(5, {"thing14", "thing15"}));
const PropRegistration mirror("vdcdvfcopy2_1792", opens(6, {"thing13"}));
const PropRegistration tatDrawer("rtb_1788", jumpsAfter(4, "zoom24"));
const PropRegistration door("dhfbfgvch_1807", jumpsAfter(4, "zoom23"));
const PropRegistration tv(
    "Symbol9copy3_1796",
    plays("retm", 5, "gap6", 55, all({room::hideCover(), room::setFlag("gap15")})).add(5, room::showCover()));
// The television of the exit view has no cover of its own.
const PropRegistration tvAtTheExit("dsfg_1816", plays("retm", 5, "gap6", 55, room::setFlag("gap15")));
const PropRegistration dep("Symbol10copy3_1805", plays("lok", 3, "gap5", 26, room::offer("thing17")));
const PropRegistration sww("adxsa_1781", PropClass{}.add(2, deal).add(3, room::offerAll({"thing9", "thing10"})));
const PropRegistration tab1("Symbol2copy33_1819", oneFrame(2, room::offer("thing1")));
const PropRegistration tab3("Symbol2copy34_1822", oneFrame(2, room::offer("thing8")));
const PropRegistration tab2("Symbol2copy36_1826", oneFrame(5, all({room::hideCover(), room::offer("thing11")})));
const PropRegistration des1("Symbol7copy4_1762", oneFrame(2, room::offerAll({"thing2", "thing3"})));
const PropRegistration des2("Symbol7copy_1798", oneFrame(2, room::offer("thing16")));
const PropRegistration man1("Symbol10_1790", oneFrame(2, room::offer("thing12")));
const PropRegistration exitProp("w3es_1815",
                                savingExit({}, {.frame = 5,
                                                .shows = {lategeneration::kAnimationCover, lategeneration::kPanelCover},
                                                .hides = {lategeneration::kBackButton},
                                                .delayMs = kStepMs}));

// Passive copies: the same drawings, hiding what was taken.
const PropRegistration swwPlain("dassad_1567",
                                PropClass{}.add(2, deal).add(3, room::hideAllTaken({"thing9", "thing10"})));
const PropRegistration des1Plain("fbdh_1577", oneFrame(2, room::hideAllTaken({"thing2", "thing3"})));
const PropRegistration tab2Plain("ht_1600", oneFrame(5, room::hideTaken("thing11")));
const PropRegistration mirrorPlain("aswde_1623", oneFrame(6, room::hideTaken("thing13")));
const PropRegistration man1Plain("dcf_1632", oneFrame(2, room::hideTaken("thing12")));
const PropRegistration depPlain("fgfg_1639",
                                oneFrame(26, all({[](Prop& p) { p.stop(); }, room::hideTaken("thing17")})));
const PropRegistration lock2Plain("ftvg_1643", oneFrame(5, room::hideAllTaken({"thing14", "thing15"})));
const PropRegistration lock1Plain("swe_1651", oneFrame(5, room::hideTaken("thing4")));
const PropRegistration des2Plain("dfbgfh_1809", oneFrame(2, room::hideTaken("thing16")));

}  // namespace
