/*
 * Runs a bar-growing puzzle whose lengths live in the clips: a bar's frame minus one is its
 * length, read afresh on each press. A press grows the bar if it can, then tests every colour
 * group; a joined group sets its flag in `t` and is emptied after a delay. Neither the emptying
 * nor the reset button clears the flags, so the groups can be joined one after another.
 */
#include "levels/puzzles/ColourBarGrid.h"

#include <deque>
#include <set>

#include "levels/room/Names.h"

namespace puzzles {

namespace {
// The glow that marks a joined group's bars.
tr::Glow groupGlow() {
  tr::Glow g;
  g.color = {255, 255, 255, 255};
  g.alpha = 1;
  g.blurX = g.blurY = 7;
  g.strength = 5;
  g.quality = 5;
  return g;
}

std::string barName(int bar) { return "g" + std::to_string(bar); }
}  // namespace

// Numbers run on round the grid, so the right and top sides count backwards: bar 8 starts at (6,
// 2), bar 14 at (5, 6) and bar 20 at (1, 5).
std::pair<int, int> barCell(int bar, int k) {
  if (bar <= 6) return {bar, k};
  if (bar <= 12) return {kGridSide + 1 - k, bar - 6};
  if (bar <= 18) return {19 - bar, kGridSide + 1 - k};
  return {k, 25 - bar};
}

std::optional<int> BarLengths::coveredBy(int row, int column) const {
  for (int bar = 1; bar <= kBars; ++bar)
    for (int k = 1; k <= (*this)[bar]; ++k)
      if (barCell(bar, k) == std::pair{row, column}) return bar;
  return std::nullopt;
}

bool BarLengths::canGrow(int bar) const {
  int length = (*this)[bar];
  // Keeps barCell from being asked for a seventh cell. Below that limit, bar 1 at length 2 is
  // blocked at (1, 3) once bar 22 has length 1.
  if (length >= kGridSide) return false;
  auto [row, column] = barCell(bar, length + 1);
  return !coveredBy(row, column);
}

bool BarLengths::joined(const std::array<int, 4> &bars) const {
  std::set<std::pair<int, int>> cells;
  for (int bar : bars) {
    if ((*this)[bar] < 1) return false;
    for (int k = 1; k <= (*this)[bar]; ++k) cells.insert(barCell(bar, k));
  }
  // Flood fill from one cell; the length check above ensures the set is not empty. The group is
  // connected if the fill reaches every cell in it.
  std::set<std::pair<int, int>> reached{*cells.begin()};
  std::deque<std::pair<int, int>> todo{*cells.begin()};
  while (!todo.empty()) {
    auto [r, c] = todo.front();
    todo.pop_front();
    // Positions off the grid need no bounds test, as they are never in the set.
    for (auto next : {std::pair{r - 1, c}, std::pair{r + 1, c}, std::pair{r, c - 1}, std::pair{r, c + 1}})
      if (cells.count(next) && reached.insert(next).second) todo.push_back(next);
  }
  return reached.size() == cells.size();
}

ColourBarGrid::ColourBarGrid(const tr::Symbol *symbol, std::shared_ptr<const ColourBarGridRows> rows)
    : tr::Clip(symbol), rows_(std::move(rows)) {
  for (int n = 1; n <= 4; ++n) fields().expose("t" + std::to_string(n), t[static_cast<std::size_t>(n)]);
  fields().expose("st1", st1);
  after(rows_->armDelayMs, [this] { startfun(); });
}

void ColourBarGrid::startfun() {
  armPieces(*this, "g", kBars, tr::Ev::Press, &ColourBarGrid::click_fun, true);
  auto btn = node("btn");
  btn->buttonMode = true;
  btn->on(tr::Ev::Press, this, &ColourBarGrid::reset);
}

BarLengths ColourBarGrid::lengths() {
  BarLengths l;
  for (int bar = 1; bar <= kBars; ++bar) l[bar] = clip(barName(bar))->currentFrame() - 1;
  return l;
}

void ColourBarGrid::click_fun(tr::Event &e) {
  auto n = room::numberAfter(e.currentTarget->name, "g");
  if (!n || *n < 1 || *n > kBars) return;
  st1 = *n;
  BarLengths l = lengths();
  if (l.canGrow(st1)) {
    auto bar = clip(barName(st1));
    bar->gotoAndStop(bar->currentFrame() + 1);
    // Keeps the snapshot level with the clip, because the group tests below read `l`.
    ++l[st1];
  }
  // Every press tests every group, so a group still standing joined is stepped
  // again.
  for (std::size_t g = 0; g < rows_->groups.size(); ++g) {
    if (!l.joined(rows_->groups[g].bars)) continue;
    // Groups count from 0 and flags from 1, so `t` has room for four groups at most.
    t[g + 1] = true;
    after(rows_->groupStepMs, [this, g] { groupStep(g); });
  }
  if (t[1] && t[2] && t[3] && t[4])
    scheduleSuccess(*this, rows_->successDelayMs, StepReach::EvenWhenLeft, rows_->success);
}

void ColourBarGrid::groupStep(std::size_t group) {
  const ColourGroup &g = rows_->groups[group];
  for (int bar : g.bars) {
    auto clipOfBar = clip(barName(bar));
    // Empties the bar at whatever length it has when the delay ends, including cells added
    // meanwhile.
    clipOfBar->gotoAndStop(1);
    clipOfBar->setGlow(groupGlow());
  }
  if (g.asksInterstitial) askInterstitial(*this);
}

void ColourBarGrid::reset() {
  for (int bar = 1; bar <= kBars; ++bar) clip(barName(bar))->gotoAndStop(1);
}

}  // namespace puzzles
