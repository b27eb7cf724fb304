// Level 10's room props: the suitcase, the sofa, the locker, the lock box with its four h clips,
// the tables, the chair, the door and the exit, each with its passive copy in the room view.
#include "levels/lategeneration/Generation.h"
#include "levels/props/Patterns.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"
#include "levels/room/Tables.h"

namespace {

using namespace props;
using lategeneration::kStepMs;
using puzzles::StepReach;
using room::operator+;

constexpr StepReach kReach = StepReach::OnlyWhileShown;

// The suitcase: six buttons, one a frame, each stage recorded in a flag; frame 2 is never shown.
PropClass suitcase() {
  PropClass rows;
  rows.add(1, clickButton("cpp", all({room::setFlag("gap"), toFrame(3)})));
  const char* buttons[] = {"cpp1", "cpp2", "cpp3", "cpp4", "cpp5"};
  for (int f = 3; f <= 7; ++f) {
    rows.add(f, room::setFlag("gap" + std::to_string(f - 2)));
    rows.add(f, clickButton(buttons[f - 3], toFrame(f + 1)));
  }
  rows.add(8, all({room::setFlag("gap6"), room::offer("thing1")}));
  return rows;
}

// A step animation of 300 ms steps behind the input cover.
PropClass covered(int last, Script end) {
  return stepAnimation({}, {.first = 2, .last = last, .stepMs = kStepMs, .reach = kReach}, room::showCover(), std::move(end));
}

// The locker and the door end by jumping the level on, leaving the cover shown.
PropClass jumpsAfter(int last, const std::string& view) { return covered(last, later(kStepMs, room::jump(view), kReach)); }

// Item 10 is back in the bar after an h clip's play, unless all five of its uses are done.
void itemTenBack(Prop& p) {
  room::Room* r = room::roomOf(p, "an h clip");
  if (!r) return;
  bool done = r->flag("use9") && r->flag("use10") && r->flag("use11") && r->flag("use12") && r->flag("use13");
  r->itemClip(10)->visible = !done;
}

// An h clip: item 10 used on it plays these frames; frame 14 rests and records the flag.
PropClass hClip(std::vector<int> frames, const std::string& flag) {
  return stepOrder({}, {.frames = std::move(frames), .stepMs = kStepMs, .reach = kReach}, room::showCover(),
                   all({room::hideCover(), room::setFlag(flag)}), itemTenBack);
}

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int f = from; f <= to; ++f) v.push_back(f);
  return v;
}

PropClass oneFrame(int frame, Script s) { return PropClass{}.add(frame, std::move(s)); }

// Active copies.
const PropRegistration suitcaseActive("Symbol5copy20_2845", suitcase());
const PropRegistration sofaActive("Symbol1_2855", PropClass{}
                                                       .add(2, clickButton("clk", toFrame(3)))
                                                       .add(3, all({room::setFlag("gap7"), room::offer("thing2")})));
const PropRegistration locker("dsfa_2858", jumpsAfter(4, "zoom3"));
const PropRegistration lockBox("Symbol5copy21_2852",
                               oneFrame(6, all({room::hideCover(), room::offer("thing3"), room::offer("thing4"),
                                                clickButton("hen", room::jump("zoom13"))})));
const PropRegistration h1("Symbol10copy8_2719", hClip(range(2, 12) + std::vector<int>{15, 16, 17, 13, 14}, "gap21"));
const PropRegistration h2("Symbol10copy9_2720", hClip(range(2, 14), "gap22"));
const PropRegistration h3("Symbol10copy2_2717", hClip(range(2, 14), "gap23"));
const PropRegistration h4("Symbol10copy3_2718", hClip(range(2, 14), "gap24"));
const PropRegistration table1("Symbol11copy5_2934", oneFrame(2, room::offer("thing5")));
const PropRegistration table3("Symbol12copy4_2861", oneFrame(2, all({room::offer("thing9"), room::when("th9", toFrame(3))})));
const PropRegistration table4("Symbol12copy10_2867", PropClass{}
                                                         .add(1, clickButton("cupp", all({room::setFlag("gap16"), toFrame(2)})))
                                                         .add(2, room::offer("thing8")));
const PropRegistration chair("Symbol1copy53_2853",
                             covered(14, all({room::hideCover(), clickButton("robo", room::jump("zoom18")), room::offer("thing17")})));
const PropRegistration door("jghmjgh_2941", jumpsAfter(4, "zoom19"));
const PropRegistration exitProp("Symbol4copy19_2680",
                                savingExit({}, {.frame = 5,
                                                .hides = {lategeneration::kAnimationCover, lategeneration::kBackButton,
                                                          lategeneration::kPanelCover},
                                                .delayMs = kStepMs}));

// Passive copies in the room view: the same drawings, hiding what was taken.
const PropRegistration suitcasePlain("xbvcb_2702", oneFrame(8, room::hideTaken("thing1")));
const PropRegistration sofaPlain("mjhjgyi_2694", oneFrame(3, room::hideTaken("thing2")));
const PropRegistration lockBoxPlain("khjkhjk_2711", oneFrame(6, all({room::hideTaken("thing3"), room::hideTaken("thing4")})));
const PropRegistration table1Plain("bcfdhbfgh_2649", oneFrame(2, room::hideTaken("thing5")));
const PropRegistration table3Plain("nghgfh_2640", oneFrame(2, room::hideTaken("thing9")));
const PropRegistration table4Plain("kjghkjh_2658", oneFrame(2, room::hideTaken("thing8")));
const PropRegistration chairPlain("asvfdsf_2687", oneFrame(14, room::hideTaken("thing17")));

}  // namespace
