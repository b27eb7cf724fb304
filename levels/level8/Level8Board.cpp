// The cupboard of "Page11" is the five-tile swap board itself: the level's tiles m1 .. m5 in
// `mainclip`, clicked in pairs; the card (item 16) read in its panel opens the gate; solved, the
// cupboard unlocks at once and its opened door can be pressed.
#include "levels/puzzles/PairSwapBoard.h"
#include "levels/room/Operations.h"
#include "levels/room/PuzzleHooks.h"

namespace level8 {

namespace {

constexpr int kDealMs = 10;

const puzzles::PairSwapRegistration board("PuzzleSwap", {.tiles = "m",
                                                         .count = 5,
                                                         .gate = room::flagSet("i8"),
                                                         .success = room::steps({room::writeFlag("p1"),
                                                                                 room::sendTo("cubboard_mc", 2)}),
                                                         .holder = "mainclip",
                                                         .input = tr::Ev::Click,
                                                         .dealDelayMs = kDealMs,
                                                         .testsPairsOnly = true,
                                                         .targets = {1, 3, 2, 5, 4},
                                                         .solvedAtOnce = true,
                                                         .frames = {{2, room::operationStep("boardcallFun")}}});

}  // namespace

}  // namespace level8
