// Level 3's props: what each frame's script does. Steps are 400 ms, the
// candle's 500 ms after its first.
#include "levels/generation1/Generation.h"
#include "levels/props/Patterns.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/props/TapStepper.h"
#include "levels/room/PropActions.h"

namespace level3 {

namespace {

using namespace room;
using props::all;
using props::button;
using props::later;
using props::PropClass;
using props::stepAnimation;
using props::toFrame;

using generation1::kStepMs;
constexpr int kCandleStep = 500;
constexpr int kCoins = 1,
              kOranges = 2;  // the level's counters: addfun1, addfun2

// Pillow N opens in two steps behind the cover and offers its four coins.
// Pillow 1 arms its own hot spot wherever it stands; the others' are armed by
// their views.
PropClass pillow(int n) {
  std::vector<props::Script> coins{hideCover()};
  for (int k = 4 * n - 3; k <= 4 * n; ++k) coins.push_back(counterPiece("coins" + std::to_string(k), kCoins));
  PropClass rows;
  if (n == 1) rows.add(1, hotspot("hitstobj1"));
  return stepAnimation(std::move(rows), {2, 4, kStepMs}, showCover(), all(std::move(coins)));
}

// The coin slot: frame N+1 shows N coins placed and sets drN.
PropClass coinSlot() {
  PropClass rows;
  for (int n = 1; n <= 16; ++n) rows.add(n + 1, setFlag("dr" + std::to_string(n)));
  return rows;
}

// The orange bowl: frame N+1 shows N oranges and sets phN; the full bowl lifts
// the cover.
PropClass orangeBowl() {
  PropClass rows;
  for (int n = 1; n <= 4; ++n) rows.add(n + 1, setFlag("ph" + std::to_string(n)));
  return rows.add(5, hideCover());
}

// The coin box's display pieces show the coin lock's solved dials.
const std::vector<int> kCoinTargets = {4, 6, 7, 6, 7, 7, 4, 7, 4, 6, 7, 7, 5, 7, 5, 6};
const std::vector<int> kFlowerTargets = {2, 5, 6, 3, 4};
const std::vector<int> kJarTargets = {4, 3, 5, 2};

// The wire box arms the wire's hot spot; once used, the wire stands connected
// again.
const props::Script kWireBox = [](props::Prop& p) {
  hotspot("wire.hitstobj7")(p);
  when("use7", [](props::Prop& box) { box.clip("wire")->gotoAndStop(7); })(p);
};

const props::PropRegistration registrations[] = {
    {"l3_pillow1", pillow(1)},
    {"l3_pillow2", pillow(2)},
    {"l3_pillow3", pillow(3)},
    {"l3_pillow4", pillow(4)},
    {"l3_coinSlot", coinSlot()},
    {"l3_coinbox", PropClass{}.add(2, all({offer("thing4"), when("open2", pieces("", kCoinTargets))}))},
    // One step of 400 ms, then ten of 500 ms; the burnt-down candle shows the
    // way to "zoom8".
    {"l3_candle", stepAnimation(stepAnimation({}, {2, 3, kStepMs}, showCover(), nullptr), {3, 13, kCandleStep}, nullptr,
                                all({hideCover(), setFlag("open3"), viewLink("bd", "zoom8")}))},
    {"l3_wirebox", PropClass{}.add(1, kWireBox)},
    {"l3_wire",
     stepAnimation({}, {2, 7, kStepMs}, showCover(), all({setFlag("open5"), later(kStepMs, jump("zoom12"))}))},
    {"l3_box", PropClass{}
                   .add(1, viewLink("bh", "zoom11"))
                   .add(2, later(kStepMs, toFrame(3)))
                   .add(3, all({setFlag("open6"), hideCover(), offer("thing7")}))},
    {"l3_redbox", props::solvedDisplay({}, {"bf", "zoom9", "open4", "", kFlowerTargets, {"thing6"}})},
    {"l3_colorpuz", PropClass{}
                        .add(1, viewLink("bl", "zoom13"))
                        .add(2, all({setFlag("open7"), offer("thing8"), counterPiece("thing9", kOranges)}))},
    {"l3_door", PropClass{}.add(1, viewLink("bm", "zoom15"))},
    {"l3_door1", stepAnimation({}, {2, 4, kStepMs}, showCover(),
                               all({hideCover(), setFlag("open8"), later(kStepMs, jump("zoom16"))}))},
    {"l3_brownbox",
     stepAnimation(PropClass{}.add(1, button("cc", toFrame(2))), {2, 4, kStepMs}, showCover(),
                   all({hideCover(), setFlag("open10"), offer("thing10"), counterPiece("thing11", kOranges)}))},
    {"l3_greenbox", stepAnimation({}, {2, 8, kStepMs}, showCover(), all({hideCover(), offer("thing12")}))},
    // The pink box at "zoom22" leads to the jar lock and opens on its solved
    // dials.
    {"l3_orange", PropClass{}
                      .add(1, viewLink("cb2", "zoom21"))
                      .add(2, all({when("open11", pieces("", kJarTargets)), offer("thing15")}))},
    {"l3_orangepuz", orangeBowl()},
    {"l3_redboxx", stepAnimation({}, {2, 6, kStepMs}, showCover(), all({hideCover(), offer("thing16")}))},
    {"l3_handle",
     stepAnimation({}, {2, 3, kStepMs}, showCover(), all({setFlag("open13"), later(kStepMs, jump("zoom25"))}))},
    {"l3_place1", stepAnimation({}, {3, 7, kStepMs}, showCover(), all({hideCover(), offer("thing18")}))},
    // The exit lock's cover stays shown until the level is gone.
    {"l3_exitLock",
     stepAnimation({}, {2, 3, kStepMs}, showCover(), all({setFlag("open15"), later(kStepMs, jump("zoom29"))}))},
    {"l3_exitDoor", props::exitFrame(PropClass{}.add(1, viewLink("jc", "zoom28")), 4, kStepMs)},
};

}  // namespace

}  // namespace level3
