// Level 10's puzzles: three dial locks (one of the button form, in item 4's panel), the socket
// box with its four sockets that turn into the ball maze, and the maze.
#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/Rows.h"
#include "levels/props/PlayedAnimation.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/puzzles/BallMaze.h"
#include "levels/puzzles/DialLock.h"
#include "levels/room/PropActions.h"
#include "levels/room/PuzzleHooks.h"

namespace {

using namespace props;
using lategeneration::kPuzzleStepMs;
using puzzles::StepReach;

const std::vector<std::string> kSockets{"use5", "use6", "use7", "use8"};

puzzles::Gate allSet(std::vector<std::string> flags) {
  std::vector<puzzles::Gate> gates;
  for (auto& f : flags) gates.push_back(room::flagSet(f));
  return [gates](tr::Node& puzzle) {
    for (const auto& g : gates)
      if (!g(puzzle)) return false;
    return true;
  };
}

puzzles::DialLockRows buttonLock() {
  auto rows = lategeneration::dialLock(
      {3, 4, 2}, 4, room::flagSet("gap13"),
      room::steps({room::writeFlag("open2"), room::dropClue(2), room::sendTo("panel4.obj4", 3)}));
  rows.displays = {"z1", "z2", "z3"};
  rows.buttonsPlay = true;
  return rows;
}

puzzles::BallMazeRows maze() {
  std::vector<puzzles::MazeWall> walls{{"m1", 1}, {"m2", 2}, {"m3", 1}, {"m4", 2}};
  for (int k = 1; k <= 12; ++k) walls.push_back({"w" + std::to_string(k), 0});
  walls.push_back({"z1", 0});
  walls.push_back({"z2", 0});
  return {.walls = walls,
          .step = 10,
          .reset = {-309.2, -210.85},
          .solvedAlready = room::flagSet("open3"),
          .armDelayMs = 0,
          .successDelayMs = kPuzzleStepMs,
          .success = room::steps({room::writeFlag("open3"), room::goTo("zoom6")})};
}

const puzzles::DialLockRegistration boy1("boy1", lategeneration::dialLock({7, 3, 6, 8}, 10, room::flagSet("th3"),
                                                                          room::steps({room::writeFlag("open1"),
                                                                                       room::goTo("zoom6")})));
const puzzles::DialLockRegistration boy2("boy2", buttonLock());
const puzzles::DialLockRegistration boy4(
    "boy4", lategeneration::dialLock({4, 3, 2, 1}, 4, allSet({"gap21", "gap22", "gap23", "gap24"}),
                                     room::steps({room::writeFlag("open4"), room::goTo("zoom6")})));
const puzzles::BallMazeRegistration boy3("boy3", maze());

// A button of the button lock: its press animation ends stopped on its frame 1.
const PropRegistration lockButton("l10_lockButton",
                                  playedAnimation({}, {.rest = 4, .coverFrom = 0}, {.atRest = toFrame(1)}));

// The sockets of `black`: the one filled last turns it into the maze, in the same press.
PropClass socket() { return PropClass{}.add(2, room::whenAll(kSockets, room::send("black", 2))); }
const PropRegistration socket1("Symbol5copy23_2882", socket());
const PropRegistration socket2("Symbol6copy12_2883", socket());
const PropRegistration socket3("Symbol7copy8_2884", socket());
const PropRegistration socket4("Symbol8copy8_2885", socket());

Script hideSpots() {
  std::vector<Script> s;
  for (int k = 5; k <= 8; ++k) s.push_back(room::showInLevel("hitstobj" + std::to_string(k), false));
  return all(s);
}
const PropRegistration black(
    "jnghjngh_2876",
    PropClass{}.add(1, room::whenAll(kSockets, toFrame(2))).add(2, all({room::setFlag("gap35"), hideSpots()})));

// The socket box, and its passive copy in the room view.
const PropRegistration socketBox("Symbol3copy25_2412", PropClass{}.add(2, room::offer("thing10")));
const PropRegistration socketBoxPlain("l10_socketBoxPlain", PropClass{}.add(2, room::hideTaken("thing10")));

}  // namespace
