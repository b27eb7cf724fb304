// Level 6's props: what each frame's script does. Each prop reads the level's flags in its first
// frame and wires its own hot spot; the level's views do no sync.
#include "levels/props/Patterns.h"
#include "levels/props/PlayedAnimation.h"
#include "levels/props/Scripts.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"

namespace level6 {

namespace {

using namespace room;
using props::all;
using props::clickButton;
using props::PropClass;
using props::toFrame;

constexpr int kEndDelayMs = 400;  // from the exit door's last frame to the end routine

props::Script stop() {
  return [](props::Prop& p) { p.stop(); };
}

// A child of the prop to a frame.
props::Script child(std::string name, int frame) {
  return [name = std::move(name), frame](props::Prop& p) { p.clip(name)->gotoAndStop(frame); };
}

// The first `count` (a count of the level, "kj9") pieces s1 .. of `holder` ("" the prop) opaque.
props::Script placedPieces(std::string holder, std::string count) {
  return [holder = std::move(holder), count = std::move(count)](props::Prop& p) {
    Room* r = roomOf(p, "a placed piece");
    if (!r) return;
    std::string prefix = holder.empty() ? "s" : holder + ".s";
    for (int k = 1; k <= r->count(count); ++k) p.node(prefix + std::to_string(k))->setAlpha(1);
  };
}

// A played animation of a place: its hot spot, the use flag that shows it at rest on re-entry,
// the cover from frame 2 until `uncover` (0: never), and what its rest frame does.
PropClass place(const std::string& spot, const std::string& used, int rest, int uncover, props::Script atRest) {
  return props::playedAnimation({}, {.rest = rest, .coverFrom = 2, .coverUntil = uncover},
                                {.first = hotspot(spot),
                                 .used = used.empty() ? props::Test{} : isSet(used),
                                 .cover = showCover(),
                                 .uncover = hideCover(),
                                 .atRest = std::move(atRest)});
}

// A panel content tapped once by its zs1: frame 2 shows the item examined, and maybe a thing.
PropClass examined(int item, std::vector<std::string> offers = {}) {
  PropClass rows = PropClass{}.add(1, all({stop(), clickButton("zs1", toFrame(2))})).add(2, icon(item, 2));
  for (auto& t : offers) rows.add(2, offer(t));
  return rows;
}

// A panel content whose zs1 shows its puzzle on frame 3; the puzzle opens it on frame 2.
PropClass puzzleHolder(int item, std::string thing) {
  return PropClass{}
      .add(1, all({stop(), clickButton("zs1", toFrame(3))}))
      .add(2, all({stop(), offer(std::move(thing)), icon(item, 2)}))
      .add(3, stop());
}

// The wall of "zoom7": the compartments show the places behind them, and open with their locks.
props::Script wallState() {
  return all({placedPieces("cu1.puz", "kj9"), when("use1", child("cu1.puz", 2)), when("open5", child("cu1", 2)),
              when("use3", child("cu2.puz", 2)), when("open6", child("cu2", 2)), when("open4", child("cu3", 2))});
}

const props::PropRegistration registrations[] = {
    // The picture frame: placed pieces opaque; all fifteen placed, the tile board.
    {"l6_place1",
     PropClass{}.add(1, all({stop(), hotspot("hitstobj1"), placedPieces("", "kj9"), when("use1", toFrame(2))}))},
    // The lamp: bulb in (frame 2), its switch turned on (frame 3, the drawers' lock's gate).
    {"l6_place2",
     PropClass{}
         .add(1, all({stop(), hotspot("hitstobj2"), when("use2", toFrame(2))}))
         .add(2, all({stop(),
                      clickButton("zs1",
                                  all({setFlag("pan2"), [](props::Prop& p) { p.gotoAndStop(p.currentFrame() + 1); }})),
                      when("pan2", toFrame(3))}))},
    {"l6_place2Copy", PropClass{}.add(1, all({stop(), when("use2", toFrame(2))})).add(2, when("pan2", toFrame(3)))},
    {"l6_place3", PropClass{}.add(1, all({stop(), hotspot("hitstobj3"), when("use3", toFrame(2))}))},
    {"l6_place4", place("hitstobj4", "use4", 55, 54, offer("thing10"))},
    // Its use flag is the compartment lock's gate.
    {"l6_place5", place("hitstobj5", "use5", 60, 59, nullptr)},
    // The exit lock: its cover stays until the level is gone, and it never replays.
    {"l6_place6", place("hitstobj6", "", 34, 0, jump("zoom18"))},
    {"l6_wall", PropClass{}.add(1, wallState())},
    {"l6_cu1", PropClass{}.add(1, stop()).add(2, all({offer("thing12"), offer("thing9")}))},
    {"l6_cu2", PropClass{}.add(1, stop()).add(2, all({stop(), offer("thing3"), offer("thing4")}))},
    {"l6_cu3", PropClass{}.add(1, stop()).add(2, offer("thing6"))},
    {"l6_holder",
     PropClass{}.add(1, all({stop(), when("open3", toFrame(2))})).add(2, all({offer("thing2"), offer("thing8")}))},
    {"l6_door", props::exitFrame(PropClass{}.add(1, all({stop(), when("use6", toFrame(5))})), 5, kEndDelayMs)},
    // Nothing opens the cupboard: the soldier inside is never offered.
    {"l6_cupboard", PropClass{}.add(1, stop())},
    {"l6_content1", examined(1)},
    {"l6_content2", examined(2)},
    {"l6_content3", examined(3)},
    {"l6_content4", puzzleHolder(4, "thing5")},
    {"l6_content5", examined(5, {"thing11"})},
    {"l6_content6", puzzleHolder(6, "thing7")},
    {"l6_panel7", PropClass{}.add(1, hotspot("hitstobj7"))},
    // The jar's lid comes off under the opener; the panel's own cover is already shown.
    {"l6_content7",
     props::playedAnimation({}, {.rest = 20, .coverFrom = 0}, {.atRest = all({offer("thing13"), icon(7, 4)})})},
    // The swap board's buttons: their press face plays back to frame 1.
    {"l6_button", PropClass{}.add(1, stop())},
};

}  // namespace

}  // namespace level6
