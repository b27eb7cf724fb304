// Level 4's props: what each frame's script does, in their close-up views and their copies.
#include "levels/generation1/Generation.h"
#include "levels/props/Patterns.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/props/TapStepper.h"
#include "levels/room/PropActions.h"

namespace level4 {

namespace {

using namespace room;
using props::all;
using props::button;
using props::later;
using props::PropClass;
using props::stepAnimation;
using props::tapStepper;
using props::toFrame;

using generation1::kStepMs;

// A child of the prop itself to a frame (skipped where the frame holds no such child).
props::Script child(std::string name, int frame) {
  return [name = std::move(name), frame](props::Prop& p) { p.clip(name)->gotoAndStop(frame); };
}

// The fridge opens on thing 2; once item 2 is taken it shows its emptied frame.
PropClass fridge(PropClass rows) {
  return rows.add(2, all({setFlag("open1"), offer("thing2"), when("th2", toFrame(4))}));
}

// The mixer's lid opens on hot spot 1, item 3 arms hot spot 2, item 1 starts the first run
// (frames 4 to `firstRunEnd`); the second run (16 to 24) gives thing 4.
PropClass mixer(PropClass rows, int firstRunEnd) {
  rows.add(2, all({setFlag("open2"), hotspot("hitstobj1")})).add(3, hotspot("hitstobj2"));
  rows = stepAnimation(std::move(rows), {4, firstRunEnd, kStepMs}, showCover(), hideCover());
  if (firstRunEnd < 16) rows = stepAnimation(std::move(rows), {16, 24, kStepMs}, showCover(), nullptr);
  return rows.add(24, all({hideCover(), setFlag("open6"), offer("thing4")}));
}

// The door's frame 3: it stands open and its shirt shows the last stage the paper reached.
props::Script doorOpen() {
  return all({hideCover(), setFlag("open16"), when("tk1", child("shirt", 4)), when("tk2", child("shirt", 7)),
              when("tk3", child("shirt", 10)), when("open17", child("shirt", 13))});
}

// The shirt's paper: four taps, each followed by two 400 ms steps; the last sets the window
// lock's gate.
PropClass shirt() {
  PropClass rows = PropClass{}.add(1, button("ca", toFrame(2)));
  const char* next[] = {"ca5", "ca8", "ca11"};
  const char* stage[] = {"tk1", "tk2", "tk3"};
  for (int k = 0; k < 3; ++k) {
    int from = 2 + 3 * k;
    rows = stepAnimation(std::move(rows), {from, from + 2, kStepMs}, showCover(),
                         all({hideCover(), setFlag(stage[k]), button(next[k], toFrame(from + 3))}));
  }
  rows = stepAnimation(std::move(rows), {11, 13, kStepMs}, nullptr, setFlag("open17"));
  return rows;
}

const props::PropRegistration registrations[] = {
    {"l4_fridge", fridge(PropClass{}.add(1, button("aa", toFrame(2))))},
    {"l4_fridgeCopy", fridge({})},
    {"l4_cupboard", tapStepper({}, {"ad"}).add(2, all({setFlag("open7"), offer("thing5")}))},
    {"l4_draw1", props::solvedDisplay({}, {"ae", "zoom10", "open9", "", {6, 6, 7, 9}, {"thing6"}})},
    {"l4_mixer", mixer(PropClass{}.add(1, button("ab", toFrame(2))), 15)},
    // The hub's copy has no lid button; its first run rests one frame later.
    {"l4_mixerCopy", mixer({}, 16)},
    {"l4_mixerSmall", PropClass{}.add(4, hideTaken("thing4"))},
    {"l4_switchboard", tapStepper({}, {"ac", "ac1"}).add(2, setFlag("open3")).add(3, setFlag("open4"))},
    // Live only when its view is entered after the mixer's first run has started.
    {"l4_runSwitch", PropClass{}
                         .add(1, when("use2", button("ac3", toFrame(2))))
                         .add(2, all({showCover(), setFlag("open5"), later(kStepMs, jump("zoom5"))}))},
    {"l4_panel1Content", PropClass{}.add(1, offer("thing3"))},
    // The pour: 13 steps; the item in the bar shows the bottle's fill.
    {"l4_bottle",
     props::iconStates(stepAnimation(PropClass{}.add(1, all({hotspot("hitstobj3"), when("use3", toFrame(2))})),
                                     {2, 15, kStepMs}, showCover(), hideCover())
                           .add(13, hideCover()),
                       5, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
    {"l4_curtains", tapStepper({}, {"da"}).add(2, all({setFlag("open18"), viewLink("db", "zoom17")}))},
    {"l4_windoor", PropClass{}.add(1, viewLink("dc", "zoom16")).add(2, offer("thing7"))},
    {"l4_locker",
     stepAnimation({}, {2, 8, kStepMs}, showCover(), all({hideCover(), when("open22", child("onbtn", 3))}))},
    // No cover during the 500 ms to the air conditioner.
    {"l4_onbtn",
     PropClass{}.add(1, button("ga", toFrame(2))).add(2, all({setFlag("open21"), later(500, jump("zoom20"))}))},
    {"l4_ac", stepAnimation({}, {2, 3, kStepMs}, nullptr, all({setFlag("open22"), offer("thing8")}))},
    {"l4_box",
     PropClass{}.add(1, hotspot("key.hitstobj6")).add(2, all({hideCover(), setFlag("open23"), offer("thing9")}))},
    // Its last step opens the box of the view shown then.
    {"l4_key", stepAnimation({}, {2, 5, kStepMs}, showCover(), later(kStepMs, send("box", 2)))},
    // Opened by its lock on frame 2; item 9 in the bar then shows the open box.
    {"l4_smallBox", PropClass{}.add(1, button("gk", toFrame(2))).add(3, all({icon(9, 2), offer("thing10")}))},
    // Every entry of its view after the key was used replays the turn and returns to the door.
    {"l4_doorLock",
     stepAnimation(PropClass{}.add(1, all({hotspot("hitstobj4"), when("use4", toFrame(2))})), {2, 4, kStepMs},
                   showCover(), all({setFlag("open15"), later(kStepMs, jump("zoom14"))}))},
    {"l4_door", stepAnimation(PropClass{}.add(1, viewLink("ae", "zoom13")), {2, 3, kStepMs}, nullptr, doorOpen())},
    {"l4_shirt", shirt()},
    {"l4_tv", PropClass{}.add(2, viewLink("ra", "zoom26")).add(3, hideCover())},
    {"l4_powerButton", tapStepper({}, {"nk"}).add(2, setFlag("open30"))},
    // Without the power on, the remote stays pressed and dead until its view is entered again.
    {"l4_remote", PropClass{}
                      .add(1, button("ra1", toFrame(2)))
                      .add(2, when("open30", all({setFlag("open26"), showCover(), later(kStepMs, jump("zoom25"))})))},
    // The exit door shows the code one below each of the lock's digits, and ends the level.
    {"l4_escapedoor",
     props::exitFrame(PropClass{}
                          .add(1, viewLink("rb", "zoom28"))
                          .add(2, all({showCover(), when("open31", pieces("", {5, 2, 3, 6, 7, 4, 1}))})),
                      2, kStepMs)},
};

}  // namespace

}  // namespace level4
