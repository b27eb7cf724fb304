// Level 1's three wheel locks, as rows of the shared dial lock: the digit lock `puzzle` ("s14",
// behind the painting), the letter lock `puzzle1` (the clip `berow1` inside the cabinet of
// "s12", whose open frame holds thing 16) and the colour lock `coloring` ("s3", beside the
// lamp). Level 1's form: the wheels answer clicks and are armed as soon as the lock is built; the click that brings
// every wheel onto its target disarms the lock and asks for an advert whatever the clue, and the success step 100 ms
// later opens only if the lock's clue has been met by then.
#include "levels/level1framework/Framework.h"
#include "levels/puzzles/DialLock.h"
#include "levels/room/PuzzleHooks.h"
#include "levels/room/Room.h"

namespace level1 {

using level1framework::kInput;

namespace {
constexpr int kSuccessDelayMs = 100;

struct Success {
  const char* clue;     // the gate, read only in the success step
  const char* opened;   // the success flag
  int clueItem;         // removed from the strip (0: none)
  const char* display;  // sent on, in the view shown then
  int frame;
};

// `offers`: a thing the open lock (its frame 3) holds as its own child.
puzzles::DialLockRows wheelLock(const char* wheels, int states, std::vector<int> targets, Success success,
                                const char* offers = nullptr) {
  puzzles::DialLockRows rows;
  rows.pieces = wheels;
  rows.states = states;
  rows.targets = std::move(targets);
  rows.armDelayMs = -1;
  rows.successDelayMs = kSuccessDelayMs;
  rows.input = kInput;
  rows.success = [s = success](tr::Node& lock) {
    auto* r = room::roomOf(lock, "a wheel lock");
    if (!r || !r->flag(s.clue)) return;
    r->flag(s.opened) = true;
    if (s.clueItem) r->removeItem(s.clueItem);
    r->levelClip().clip(s.display)->gotoAndStop(s.frame);
  };
  if (offers) rows.frames[3] = room::offerThing(offers);
  return rows;
}

// Item 1's panel complete: the digits open the painting on item 19.
const Success kDigits{"a16", "p1", 1, "paint.paint_mc", 3};
// Item 15's note seen: the letters open the cabinet on item 16.
const Success kLetters{"p4", "c2", 15, "berow_mc.berow1", 3};
// The clue view "s2" seen through hit area 1: the colours light the lamp.
const Success kColours{"a17", "p2", 0, "lamp_mc", 2};

const puzzles::DialLockRegistration kLocks[] = {
    {"l1_puzzle", wheelLock("n", 10, {9, 6, 2}, kDigits)},
    {"l1_puzzle1", wheelLock("num", 26, {2, 12, 21, 5}, kLetters, "thinks16")},
    {"l1_coloring", wheelLock("n", 4, {3, 3, 4}, kColours)},
};
}  // namespace

}  // namespace level1
