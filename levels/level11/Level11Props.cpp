// Level 11's room props: the cup, the bird, the drawers, the drum, the box, the cupboard `bero`,
// the long animation `hep`, the holder `pep`, the exit lock and the exit door, each with the
// passive copies that other views show.
#include "levels/lategeneration/Generation.h"
#include "levels/props/Patterns.h"
#include "levels/props/PlayedAnimation.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"

namespace {

using namespace props;
using lategeneration::kStepMs;
using puzzles::StepReach;

constexpr StepReach kReach = StepReach::OnlyWhileShown;

// A step animation of 300 ms steps behind stop_mc, from frame 2 to `last`.
PropClass covered(int last, Script end) {
  return stepAnimation({}, {.first = 2, .last = last, .stepMs = kStepMs, .reach = kReach}, room::showCover(),
                       std::move(end));
}

// The end frame of a holder: the cover off, its things offered.
Script uncoverAndOffer(const std::vector<std::string>& things) {
  std::vector<Script> s{room::hideCover()};
  for (const auto& t : things) s.push_back(room::offer(t));
  return all(s);
}

PropClass oneFrame(int frame, Script s) { return PropClass{}.add(frame, std::move(s)); }

// The bird: every tap on `bd` counts in the level's cnt1 (shared by its three instances) and
// sings; the third sends the level to "zoom4", where item 4 waits.
constexpr int kTapsToOpen = 3;

void tapBird(Prop& bird) {
  room::Room* r = room::roomOf(bird, "the bird");
  if (!r) return;
  int& taps = r->count("cnt1");
  ++taps;
  bird.clip("bb.cc")->gotoAndPlay(2);
  if (taps != kTapsToOpen) return;
  r->flag("gap") = true;
  r->goView("zoom4");
}

PropClass bird() {
  return PropClass{}.add(2, clickButton("bd", tapBird)).add(3, all({room::setFlag("gap"), room::offer("thing4")}));
}

// `hep`: played from frame 2 under stop_mc to its frame 175, where `ky` leads to item 20.
constexpr int kHepRest = 175;

Script keyLook() {
  return [](Prop& hep) {
    room::Room* r = room::roomOf(hep, "hep");
    if (r && r->flag("th20")) hep.clip("ky")->gotoAndStop(2);
  };
}

PropClass hep() {
  return playedAnimation({}, {.rest = kHepRest, .coverFrom = 2, .coverUntil = kHepRest},
                         {.cover = room::showCover(),
                          .uncover = room::hideCover(),
                          .atRest = all({room::setFlag("gap20"), clickButton("ky", room::jump("zoom26")), keyLook()})});
}

// The bird's song: played from its frame 2, back at rest on frame 1.
constexpr int kSongEnd = 12;

// Active copies.
const PropRegistration cup("l11_cup", covered(4, uncoverAndOffer({"thing2"})));
const PropRegistration birdProp("l11_bird", bird());
const PropRegistration song("l11_song",
                            playedAnimation({}, {.rest = kSongEnd, .coverFrom = 0}, {.atRest = toFrame(1)}));
const PropRegistration draw1("l11_draw1", oneFrame(2, room::offer("thing5")));
const PropRegistration draw2("l11_draw2", covered(5, uncoverAndOffer({"thing12"})));
const PropRegistration drum("l11_drum", covered(8, uncoverAndOffer({"thing13", "thing14"})));
const PropRegistration box("l11_box", covered(5, uncoverAndOffer({"thing16"})));
const PropRegistration bero("l11_bero", oneFrame(2, room::offer("thing19")));
const PropRegistration hepProp("l11_hep", hep());
const PropRegistration pep("l11_pep", oneFrame(3, room::offer("thing20")));
// The exit lock turns, then the level goes to the exit, the cover left shown.
const PropRegistration drr("l11_drr", covered(4, later(kStepMs, room::jump("zoom30"), kReach)));
// The exit door saves, then scores; 300 ms later (hjk) the end routine.
const PropRegistration door("l11_door", savingExit({}, {.frame = 5,
                                                        .shows = {lategeneration::kPanelCover},
                                                        .hides = {lategeneration::kBackButton},
                                                        .delayMs = kStepMs}));

// Passive copies: the same drawings, hiding what was taken.
const PropRegistration cupPlain("l11_cupPlain", oneFrame(4, room::hideTaken("thing2")));
const PropRegistration birdPlain("l11_birdPlain", oneFrame(3, room::hideTaken("thing4")));
const PropRegistration socketBoxPlain("l11_socketBoxPlain", oneFrame(2, room::hideTaken("thing10")));
const PropRegistration draw1Plain("l11_draw1Plain", oneFrame(2, room::hideTaken("thing5")));
const PropRegistration draw2Plain("l11_draw2Plain", oneFrame(5, room::hideTaken("thing12")));
const PropRegistration drumPlain("l11_drumPlain",
                                 oneFrame(8, all({room::hideTaken("thing13"), room::hideTaken("thing14")})));

}  // namespace
