/*
 * Moves a ball through a maze while an arrow is held. A press stores the direction and subscribes
 * a per-frame mover; a release or loss of focus unsubscribes it. Each frame moves the ball, then
 * tests the walls, then the goal. `direction` outlives the hold, so it is the subscription, not
 * the field, that keeps the ball moving.
 */
#include "levels/puzzles/BallMaze.h"

#include "levels/room/Names.h"
#include "runtime/Runtime.h"

namespace puzzles {

namespace {
constexpr int kArrows = 4;
}  // namespace

BallMaze::BallMaze(const tr::Symbol* symbol, std::shared_ptr<const BallMazeRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  fields().expose("direction", direction);
  after(rows_->armDelayMs, [this] { startfun(); });
}

// Ends a hold still in progress, so the stage and app keep no handler that points at this object.
BallMaze::~BallMaze() { hold(false); }

void BallMaze::startfun() {
  if (rows_->solvedAlready && rows_->solvedAlready(*this)) return;
  armArrows(true);
}

void BallMaze::armArrows(bool armed) {
  auto layer = clip(rows_->layer);
  for (int i = 1; i <= kArrows; ++i) {
    auto arrow = layer->node(rows_->arrows + std::to_string(i));
    arrow->buttonMode = armed;
    if (armed)
      arrow->on(tr::Ev::Press, this, &BallMaze::press);
    else
      arrow->off(tr::Ev::Press, this, &BallMaze::press);
  }
}

// The mover and the release handler, subscribed once each while an arrow is held.
void BallMaze::hold(bool held) {
  // Weak references taken at the start let the end of the hold find the same two objects without
  // asking the runtime again. Before the first hold they are empty, and hold(false) does nothing.
  if (held) {
    auto& rt = tr::Runtime::current();
    stage_ = rt.stage().weak_from_this();
    app_ = rt.app().weak_from_this();
  }
  if (auto stage = stage_.lock()) {
    if (held) {
      stage->on(tr::Ev::EnterFrame, this, &BallMaze::moveBall);
      stage->on(tr::Ev::Release, this, &BallMaze::release);
    } else {
      stage->off(tr::Ev::EnterFrame, this, &BallMaze::moveBall);
      stage->off(tr::Ev::Release, this, &BallMaze::release);
    }
  }
  if (auto app = app_.lock()) {
    if (held)
      app->on(tr::Ev::Deactivate, this, &BallMaze::release);
    else
      app->off(tr::Ev::Deactivate, this, &BallMaze::release);
  }
}

void BallMaze::press(tr::Event& e) {
  auto d = room::numberAfter(e.currentTarget->name, rows_->arrows);
  if (!d || *d < 1 || *d > kArrows) return;
  hold(true);
  direction = *d;
}

void BallMaze::release() { hold(false); }

bool BallMaze::touches(const std::string& hitPoint, const std::string& wall) {
  auto point = clip(rows_->layer)->node(rows_->ball + "." + hitPoint);
  auto w = node(wall);
  return point && w && point->overlaps(*w);
}

void BallMaze::moveBall() {
  // The maze left the screen with the arrow held: its hold ends with it.
  if (!onStage()) return hold(false);
  auto ball = clip(rows_->layer)->node(rows_->ball);
  switch (direction) {
    case 1: ball->y -= rows_->step; break;
    case 2: ball->x += rows_->step; break;
    case 3: ball->y += rows_->step; break;
    case 4: ball->x -= rows_->step; break;
    default: return;
  }
  for (const auto& w : rows_->walls) {
    // Hit point 1 rules out the second test and 2 the first, so 0 tries both.
    bool hit = (w.hitPoint != 2 && touches(rows_->hit1, w.name)) || (w.hitPoint != 1 && touches(rows_->hit2, w.name));
    if (!hit) continue;
    // The hold goes on after a reset: with the arrow still down, the ball sets off again from here
    // on the next frame.
    ball->x = rows_->reset.x;
    ball->y = rows_->reset.y;
  }
  if (!touches(rows_->hit1, rows_->goal) || !touches(rows_->hit2, rows_->goal)) return;
  // Arrows and mover both stop before success is scheduled; otherwise the next frame could find
  // the ball still on the goal and schedule it again.
  armArrows(false);
  hold(false);
  scheduleSuccess(*this, rows_->successDelayMs, rows_->reach, [success = rows_->success](tr::Node& maze) {
    if (success) success(maze);
    askInterstitial();
  });
}

}  // namespace puzzles
