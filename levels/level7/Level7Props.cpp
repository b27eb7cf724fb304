// Level 7's props: what each frame's script does. Each prop reads the level's flags in its first
// frame and wires its own hot spot; step buttons and view links answer a click.
#include "levels/props/Patterns.h"
#include "levels/props/PlayedAnimation.h"
#include "levels/props/Scripts.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"

namespace level7 {

namespace {

using namespace room;
using props::all;
using props::clickButton;
using props::PropClass;
using props::Script;
using props::toFrame;

constexpr int kEndDelayMs = 400;  // from the exit door's last frame to the end routine

Script stop() {
  return [](props::Prop& p) { p.stop(); };
}
Script nextFrame() {
  return [](props::Prop& p) { p.gotoAndStop(p.currentFrame() + 1); };
}
Script playFrom(int frame) {
  return [frame](props::Prop& p) { p.gotoAndPlay(frame); };
}
// A child of the prop to a frame.
Script child(std::string name, int frame) {
  return [name = std::move(name), frame](props::Prop& p) { p.clip(name)->gotoAndStop(frame); };
}
Script hideChild(std::string name) {
  return [name = std::move(name)](props::Prop& p) { p.node(name)->visible = false; };
}
Script unless(std::string flag, Script then) {
  return [flag = std::move(flag), then = std::move(then)](props::Prop& p) {
    if (Room* r = roomOf(p, "a prop's frame script"); r && !r->flag(flag)) then(p);
  };
}
// Item 9 back in view in the slot it kept (its icon state is the item's own frame).
Script showItem9() {
  return [](props::Prop& p) {
    if (Room* r = roomOf(p, "a prop's frame script")) r->itemClip(9)->visible = true;
  };
}

// The holder of hot spots 2 and 3: item 9 plays it twice; each play ends giving item 9 back,
// and a player who left during a play (the panel's close hides the cover) finds it given back
// on the next entry, while the item is still to be used on hot spot 4.
PropClass place2() {
  Script givenBack = unless("use4", showItem9());
  return PropClass{}
      .add(1, all({stop(), hotspot("hitstobj2"), when("use2", toFrame(100))}))
      .add(2, showCover())
      .add(99, all({hideCover(), showItem9()}))
      .add(100, all({stop(), givenBack, when("open11", toFrame(101))}))
      .add(101, all({stop(), hotspot("hitstobj3"), when("use3", toFrame(126))}))
      .add(102, showCover())
      .add(125, all({hideCover(), showItem9(), icon(9, 2)}))
      .add(126, all({stop(), givenBack, unless("use4", icon(9, 2))}));
}

// The holder of hot spot 4: its step button opens it; item 9 plays it from frame 3.
PropClass place4() {
  return props::playedAnimation(PropClass{}
                                    .add(1, clickButton("zs1", all({setFlag("open8"), nextFrame()})))
                                    .add(1, when("open8", toFrame(2)))
                                    .add(2, all({stop(), hotspot("hitstobj4"), when("use4", toFrame(20))})),
                                {.rest = 20, .coverFrom = 3, .coverUntil = 19},
                                {.cover = showCover(), .uncover = hideCover(), .atRest = offer("thing4")});
}

// The box: four sockets, the lock of frame 2, the link of frame 3, thing 10 on frame 4.
PropClass box() {
  PropClass rows = PropClass{}.add(1, stop());
  for (int k = 5; k <= 8; ++k) {
    std::string spot = "hitstobj" + std::to_string(k);
    rows.add(1, all({hotspot(spot),
                     when("use" + std::to_string(k), all({hideChild(spot), child("s" + std::to_string(k - 4), 2)}))}));
  }
  Script allFilled = when("use5", when("use6", when("use7", when("use8", toFrame(2)))));
  return rows.add(1, allFilled)
      .add(2, all({stop(), when("open3", toFrame(3))}))
      .add(3, all({stop(), clickButton("zss1", jump("zoom18")), when("open4", toFrame(4))}))
      .add(4, all({stop(), offer("thing10")}));
}

// A panel content: its zs1 shows item N examined.
PropClass examined(int item) {
  return PropClass{}.add(1, all({stop(), clickButton("zs1", toFrame(2))})).add(2, all({stop(), icon(item, 2)}));
}

const props::PropRegistration registrations[] = {
    {"l7_place1", PropClass{}
                      .add(1, all({stop(), hotspot("hitstobj1"), when("use1", toFrame(2))}))
                      .add(2, all({stop(), clickButton("zs1", all({setFlag("open7"), send("cup.cu", 2), nextFrame()})),
                                   when("open7", toFrame(3))}))
                      .add(3, stop())},
    {"l7_place1Copy",
     PropClass{}.add(1, all({stop(), when("use1", toFrame(2))})).add(2, all({stop(), when("open7", toFrame(3))}))},
    {"l7_cup", PropClass{}.add(1, all({stop(), when("open7", child("cu", 2))}))},
    {"l7_cupFront", PropClass{}
                        .add(1, stop())
                        .add(2, all({stop(), clickButton("zss1", jump("zoom8")), when("open1", toFrame(3))}))
                        .add(3, all({stop(), offer("thing9")}))},
    {"l7_place2", place2()},
    // The switch answers only once item 9 has played the holder of hot spot 2.
    {"l7_switch", PropClass{}
                      .add(1, all({stop(), clickButton("zs1", when("use2", all({setFlag("open11"), nextFrame()}))),
                                   when("open11", toFrame(2))}))
                      .add(2, stop())},
    {"l7_place4", place4()},
    {"l7_place10", PropClass{}.add(1, all({stop(), hotspot("hitstobj10"),
                                           when("use10", all({hideChild("hitstobj10"), child("cu", 20)}))}))},
    {"l7_place10Inside", props::playedAnimation({}, {.rest = 20, .coverFrom = 0},
                                                {.atRest = all({offer("thing2"), offer("thing5"), offer("thing6")})})},
    // The thing-1 holder: its step button plays it open, with no cover; emptied, frame 8.
    {"l7_holder1",
     PropClass{}
         .add(1, all({stop(), clickButton("zs1", all({setFlag("open6"), playFrom(2)})), when("open6", toFrame(7))}))
         .add(7, all({stop(), offer("thing1"), when("th1", all({hideChild("thing1"), toFrame(8)}))}))
         .add(8, stop())},
    {"l7_comp", PropClass{}.add(1, all({stop(), when("open2", child("cu1", 2))}))},
    {"l7_compInside", PropClass{}.add(1, stop()).add(2, all({stop(), offer("thing7"), offer("thing8")}))},
    {"l7_double", PropClass{}.add(1, all({stop(), when("open7", child("cu", 2)), when("open2", child("cu1", 2))}))},
    {"l7_box", box()},
    // The exit door: scored and saved when it has opened, the end routine 400 ms later; its cover
    // stays to the end.
    {"l7_place9", props::savingExit(props::playedAnimation(
                                        {}, {.rest = 25, .coverFrom = 2},
                                        {.first = hotspot("hitstobj9"), .used = isSet("use9"), .cover = showCover()}),
                                    {.frame = 25, .delayMs = kEndDelayMs, .scoresFirst = true})},
    // The decorative taps: each click one frame on; every entry shows frame 1 again.
    {"l7_tap", PropClass{}.add(1, all({stop(), clickButton("zs1", nextFrame())})).add(2, stop()).add(3, stop())},
    {"l7_content1", examined(1)},
    {"l7_content2", examined(2)},
};

}  // namespace

}  // namespace level7
