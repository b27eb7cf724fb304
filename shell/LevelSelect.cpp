// The level-select page: a strip of fourteen tiles, two per strip page, slid by two arrows.
#include <algorithm>
#include <array>

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {
// The strip's x on strip pages 1 to 7 (index 0 to 6); its y is always the same.
constexpr std::array<double, 7> kStripX{60, -1000, -2000, -3000, -4000, -5000, -6000};
constexpr double kStripY = -24.9;
constexpr int kStripMoveMs = 1000;

// The strip page shown exactly at this x, or -1 (between pages, during a move).
int stripPageAt(double x) {
  for (std::size_t i = 0; i < kStripX.size(); ++i)
    if (x == kStripX[i]) return static_cast<int>(i);
  return -1;
}
}  // namespace

void Mainclass::levelSelectPage() {
  enterPage();
  referstring();
  node("more_btn")->buttonMode = true;
  node("more_btn")->on(tr::Ev::Click, this, &Mainclass::decorefun);
  placeStrip();
  node("nextlevel")->buttonMode = true;
  node("prevlevel")->buttonMode = true;
  node("nextlevel")->on(tr::Ev::Press, this, &Mainclass::nextfunction);
  node("prevlevel")->on(tr::Ev::Press, this, &Mainclass::prevlevelfun);
  unlockTiles();
}

void Mainclass::placeStrip() {
  int page = (lev - 1) / 2;  // levels 1 and 2 on the first strip page
  auto strip = node("coml.comlevel");
  strip->x = kStripX[static_cast<std::size_t>(std::clamp(page, 0, 5))];
  strip->y = kStripY;
  node("nextlevel")->visible = page > 0;
  node("prevlevel")->visible = true;
}

void Mainclass::unlockTiles() {
  auto strip = node("coml.comlevel");
  for (int n = 1; n <= kTileCount && n <= selectCnt; ++n) {
    auto tile = strip->clip("levl" + std::to_string(n));
    tile->gotoAndStop(2);
    tile->buttonMode = true;
    tile->on(tr::Ev::Press, this, &Mainclass::levelSelected);
  }
  if (selectCnt == 1) node("nextlevel")->visible = false;
}

namespace {
// Slides the strip to a strip page; the arrows change at once, not at the end of the move.
void moveStrip(tr::Node& strip, tr::Node& nextArrow, tr::Node& prevArrow, int page) {
  strip.tween({{tr::TweenProp::X, kStripX[static_cast<std::size_t>(page)]}, {tr::TweenProp::Y, kStripY}}, kStripMoveMs);
  nextArrow.visible = page > 0;
  prevArrow.visible = page < static_cast<int>(kStripX.size()) - 1;
}
}  // namespace

// `nextlevel` slides toward strip page 1, `prevlevel` toward strip page 7.
void Mainclass::nextfunction() {
  auto strip = node("coml.comlevel");
  int page = stripPageAt(strip->x);
  if (page >= 1) moveStrip(*strip, *node("nextlevel"), *node("prevlevel"), page - 1);
}

void Mainclass::prevlevelfun() {
  auto strip = node("coml.comlevel");
  int page = stripPageAt(strip->x);
  if (page >= 0 && page < static_cast<int>(kStripX.size()) - 1)
    moveStrip(*strip, *node("nextlevel"), *node("prevlevel"), page + 1);
}

void Mainclass::levelSelected(tr::Event& e) {
  auto number = tr::numberAfterPrefix(e.currentTarget->name, 4);
  if (!number) return;
  lev = *number;
  gotoAndStop(kLevelPage);
}

}  // namespace shell
