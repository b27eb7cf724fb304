// Level 5's props: what each frame's script does, in their close-up views and their copies.
// Steps are 400 ms; a prop's delay does nothing once the prop has left the level's display.
#include "levels/generation1/Generation.h"
#include "levels/level5/Codes.h"
#include "levels/props/Patterns.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/room/PropActions.h"

namespace level5 {

namespace {

using namespace room;
using props::all;
using props::button;
using props::PropClass;
using props::Script;
using props::stepAnimation;
using props::toFrame;

constexpr int kStep = generation1::kStepMs;
constexpr int kButtonFaceMs = 300;  // a pressed button of the colour locker's dial lock
constexpr auto kReach = puzzles::StepReach::OnlyWhileShown;
constexpr int kKeyCounter = 1, kCoinCounter = 2;
constexpr int kTool = 1, kKeys = 8, kCoins = 16;

// A delay of the prop, lost once the prop is no longer shown.
Script whileShown(int ms, Script then) { return props::later(ms, std::move(then), kReach); }

props::Steps steps(int first, int last) { return {first, last, kStep, kReach}; }

// A child of the prop itself to a frame (skipped where the frame holds no such child).
Script child(std::string name, int frame) {
  return [name = std::move(name), frame](props::Prop& p) { p.clip(name)->gotoAndStop(frame); };
}

// A key in the wall: freed in two steps behind the cover, it is counted into item 2 and gives
// the tool back, unless this was the last key.
PropClass key() {
  return stepAnimation({}, steps(2, 4), showCover(),
                       all({hideCover(), countPiece(kKeyCounter), unlessCount("gcout", kKeys, showItem(kTool))}));
}

// Locks 1 to 8: turned in three steps behind the cover.
PropClass lock() { return stepAnimation({}, steps(2, 5), showCover(), hideCover()); }

// Locker N with its locks firstLock.. (hot spots 8 + lock): the active copy arms them and shows
// the turned ones; opened, it slides out its drawer 400 ms later.
PropClass locker(int n, int firstLock, int locks) {
  std::vector<Script> arm;
  for (int lock = firstLock; lock < firstLock + locks; ++lock) {
    std::string name = "lock" + std::to_string(lock);
    std::string spot = std::to_string(kKeys + lock);
    arm.push_back(hotspot(name + ".hitstobj" + spot));
    arm.push_back(when("use" + spot, child(name, 5)));
  }
  return PropClass{}.add(1, all(std::move(arm))).add(2, whileShown(kStep, send("draw" + std::to_string(n), 2)));
}

// The room view's copy shows the turned locks and takes nothing.
PropClass lockerCopy(int firstLock, int locks) {
  std::vector<Script> shown;
  for (int lock = firstLock; lock < firstLock + locks; ++lock)
    shown.push_back(when("use" + std::to_string(kKeys + lock), child("lock" + std::to_string(lock), 5)));
  return PropClass{}.add(1, all(std::move(shown)));
}

// Drawer N opens with its four coins, pieces of item 3.
PropClass drawer(int n) {
  std::vector<Script> open{setFlag("open" + std::to_string(n + 1))};
  for (int k = 4 * n - 3; k <= 4 * n; ++k) open.push_back(counterPiece("coins" + std::to_string(k), kCoinCounter));
  return PropClass{}.add(2, all(std::move(open)));
}

// The coin slot: frame N + 1 holds N coins; the full slot offers hot spot 18.
PropClass coinSlot() {
  PropClass rows;
  for (int n = 1; n <= kCoins; ++n) rows.add(n + 1, setFlag("ts" + std::to_string(n)));
  return rows.add(kCoins + 1, hotspot("hitstobj18"));
}

// The colour locker's open frame: the compartment and the dial lock show their solved look once
// the compartment was opened.
Script colorLockerOpen() {
  return all(
      {hideCover(), setFlag("open20"), when("open25", all({child("key", 4), pieces("puz", kColourCode, "gg")}))});
}

const props::PropRegistration registrations[] = {
    // The chair moves aside to show the way to item 1; the room's copy leads there too.
    {"l5_chair", PropClass{}.add(1, button("ag", toFrame(2))).add(2, all({setFlag("open1"), viewLink("zs", "zoom2")}))},
    {"l5_chairCopy", PropClass{}.add(2, all({setFlag("open1"), viewLink("zs", "zoom2")}))},
    {"l5_key", key()},
    {"l5_lock", lock()},
    {"l5_locker1", locker(1, 1, 3)},
    {"l5_locker2", locker(2, 4, 2)},
    {"l5_locker3", locker(3, 6, 2)},
    {"l5_locker4", locker(4, 8, 1)},
    {"l5_locker1Copy", lockerCopy(1, 3)},
    {"l5_locker2Copy", lockerCopy(4, 2)},
    {"l5_locker3Copy", lockerCopy(6, 2)},
    {"l5_locker4Copy", lockerCopy(8, 1)},
    {"l5_drawer1", drawer(1)},
    {"l5_drawer2", drawer(2)},
    {"l5_drawer3", drawer(3)},
    {"l5_drawer4", drawer(4)},
    // The fifth drawer has a lock of its own; its open frame lifts the lock's cover.
    {"l5_draw5", PropClass{}
                     .add(1, all({hotspot("lock9.hitstobj20"), when("use20", child("lock9", 3))}))
                     .add(2, all({setFlag("open13"), hideCover(), offer("thing7")}))},
    {"l5_lock9", stepAnimation({}, steps(2, 3), showCover(), whileShown(kStep, send("draw5", 2)))},
    {"l5_draw5Copy", PropClass{}.add(2, hideTaken("thing7"))},
    // The box shows the coins put in, its stage of the thread puzzle, then item 5.
    {"l5_box", PropClass{}.add(1, replaySteps("boxx.box2", "ts", kCoins)).add(3, offer("thing5"))},
    {"l5_coinSlot", coinSlot()},
    {"l5_greenbox", PropClass{}
                        .add(1, hotspot("handle.hitstobj19"))
                        .add(2, all({hideCover(), viewLink("fg", "zoom18"), when("open12", child("cot", 2))}))},
    {"l5_handle",
     stepAnimation({}, steps(2, 5), showCover(), all({setFlag("open11"), whileShown(kStep, send("greenbox", 2))}))},
    {"l5_cotCopy", PropClass{}.add(2, hideTaken("thing6"))},
    {"l5_cot", PropClass{}.add(2, offer("thing6"))},
    // The paint in item 8's panel: item 8 shows it painted, and it gives item 11.
    {"l5_paint", stepAnimation(PropClass{}.add(1, hotspot("hitstobj21")), steps(2, 5), showCover(),
                               all({hideCover(), icon(8, 5), offer("thing11")}))},
    {"l5_paintclue", stepAnimation({}, steps(2, 7), showCover(), all({hideCover(), setFlag("open15")}))},
    {"l5_jump", PropClass{}.add(1, viewLink("al", "zoom23"))},
    {"l5_bag", PropClass{}.add(1, viewLink("vb", "zoom24")).add(2, offer("thing9"))},
    {"l5_bagCopy", PropClass{}.add(2, offer("thing9"))},
    {"l5_colorlocker",
     PropClass{}.add(1, hotspot("colorlockey.hitstobj23")).add(2, all({colorLockerOpen(), child("keyy", 3)}))},
    {"l5_colorlockerKeyLock", PropClass{}.add(1, hotspot("colorlockey.hitstobj23")).add(2, colorLockerOpen())},
    {"l5_colorlockerCopy", PropClass{}.add(2, colorLockerOpen())},
    {"l5_colorlockey", stepAnimation({}, steps(2, 3), showCover(), whileShown(kStep, send("colorlocker", 2)))},
    {"l5_keyCompartment",
     stepAnimation({}, steps(2, 4), showCover(), all({hideCover(), setFlag("open25"), offer("thing10")}))},
    {"l5_dialButton", PropClass{}.add(2, whileShown(kButtonFaceMs, toFrame(1)))},
    {"l5_doorCloseUp", PropClass{}.add(1, hotspot("doorkey.hitstobj24"))},
    {"l5_doorkey",
     stepAnimation({}, steps(2, 5), showCover(), all({setFlag("open26"), whileShown(kStep, jump("zoom30"))}))},
    // The exit door: its open frame keeps the cover shown to the end.
    {"l5_exitDoor", props::exitFrame(PropClass{}.add(1, viewLink("vj", "zoom29")).add(2, showCover()), 2, kStep)},
};

}  // namespace

}  // namespace level5
