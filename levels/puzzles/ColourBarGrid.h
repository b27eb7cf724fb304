#pragma once
// Colour-bar grid: 24 bars enter a 6 x 6 grid, six from each side, and grow one
// cell a press into cells no other bar covers. Four colour groups of four bars
// (one from each side) are joined when their cells make one region connected
// through shared edges; each joined group empties and glows after a step of its
// own, and once all four were joined the success step follows. No gate flag,
// and the bars are never disarmed.
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "levels/puzzles/Protocol.h"
#include "levels/room/Registration.h"

namespace puzzles {

constexpr int kGridSide = 6;
constexpr int kBars = 24;

// Bar N's k-th cell (k = 1 at the grid's edge) as (row, column): g1..g6 from
// the left, g7..g12 from the bottom, g13..g18 from the right, g19..g24 from the
// top.
std::pair<int, int> barCell(int bar, int k);

// The bars' lengths (index 0 unused) and what they cover.
class BarLengths {
 public:
  int& operator[](int bar) { return length_[static_cast<std::size_t>(bar)]; }
  int operator[](int bar) const { return length_[static_cast<std::size_t>(bar)]; }
  // The bar that covers the cell, if any.
  std::optional<int> coveredBy(int row, int column) const;
  // The bar may grow: it is shorter than the grid and its next cell is free.
  bool canGrow(int bar) const;
  // Each bar at least one cell long, and their cells one edge-connected region.
  bool joined(const std::array<int, 4>& bars) const;

 private:
  std::array<int, kBars + 1> length_{};
};

struct ColourGroup {
  std::array<int, 4> bars{};  // left, bottom, right, top
  bool asksInterstitial = true;
};

struct ColourBarGridRows {
  std::vector<ColourGroup> groups{};
  int armDelayMs = 0;
  int groupStepMs = 0;
  int successDelayMs = 0;
  PuzzleStep success{};
};

class ColourBarGrid : public tr::Clip {
 public:
  ColourBarGrid(const tr::Symbol* symbol, std::shared_ptr<const ColourBarGridRows> rows);

  std::array<bool, 5> t{};  // t1 .. t4: group N joined (index 0 unused)
  int st1 = 0;              // the bar pressed last

  void startfun();
  void click_fun(tr::Event& e);
  void reset();

 private:
  BarLengths lengths();
  void groupStep(std::size_t group);
  std::shared_ptr<const ColourBarGridRows> rows_;
};

using ColourBarGridRegistration = room::Registration<ColourBarGrid, ColourBarGridRows>;

}  // namespace puzzles
