#pragma once
// Ball maze: while one of four arrows is held the ball moves a step a displayed frame in its
// direction; a wall touched by its hit point sends the ball back to the reset point; both hit
// points on the goal solve it. The control layer holds the arrows and the ball, whose position
// is the layer's local x and y; walls and goal stand in the maze itself. A touch is an overlap
// of the bounding rectangles on the stage.
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"
#include "levels/room/Registration.h"

namespace puzzles {

// A wall and the hit point tested against it: 1, 2, or 0 for either.
struct MazeWall {
  std::string name{};
  int hitPoint = 0;
};

struct BallMazeRows {
  std::string layer = "puvp";
  std::string arrows = "s";  // s1 up, s2 right, s3 down, s4 left
  std::string ball = "ball";
  std::string hit1 = "hit1", hit2 = "hit2";  // children of the ball
  std::vector<MazeWall> walls{};             // tested in this order
  std::string goal = "ed";
  double step = 0;      // px a displayed frame
  tr::Point reset{};    // in the layer's coordinates
  Gate solvedAlready{};  // read at arming: then the arrows stay inert
  int armDelayMs = 0;
  int successDelayMs = 0;
  PuzzleStep success{};  // the interstitial is asked for at its end
  StepReach reach = StepReach::OnlyWhileShown;
};

class BallMaze : public tr::Clip {
 public:
  BallMaze(const tr::Symbol* symbol, std::shared_ptr<const BallMazeRows> rows);
  ~BallMaze() override;

  int direction = 0;  // the arrow pressed last, 0 before the first

  void startfun();               // arms the arrows
  void press(tr::Event& e);      // an arrow pressed: the hold starts
  void moveBall();               // the per-frame mover
  void release();                // the pointer up anywhere, or the game losing focus

 private:
  void armArrows(bool armed);
  void hold(bool held);
  bool touches(const std::string& hitPoint, const std::string& wall);
  std::shared_ptr<const BallMazeRows> rows_;
  std::weak_ptr<tr::Node> stage_, app_;  // where the hold listens, while it lasts
};

using BallMazeRegistration = room::Registration<BallMaze, BallMazeRows>;

}  // namespace puzzles
