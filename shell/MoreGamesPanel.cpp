/*
 * Drives a scrolling list of links: a frame script copies the addresses from the shell's settings
 * and attaches the press handlers. The two arrows share one tween helper, and movePanVar, set when
 * a slide starts and cleared by its callback, keeps a second slide from starting in between. A
 * pressed button is traced back to its address through the number in its instance name.
 */
#include "shell/MoreGamesPanel.h"

#include "runtime/ClassRegistry.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace shell {

TR_REGISTER_CLASS(MoreGamesPanel);

namespace {
constexpr double kRow = 162;  // one scroll step
constexpr int kScrollMs = 500;
}  // namespace

MoreGamesPanel::MoreGamesPanel(const tr::Symbol* symbol) : tr::Clip(symbol) {
  fields().expose("movePanVar", movePanVar);
  fields().expose("lk", lk);
  addFrameScript(1, [this] { setUp(); });
}

void MoreGamesPanel::setUp() {
  movePanVar = false;
  if (auto* shell = shellOf(*this)) linkArray = shell->settings.moreGames;
  auto up = node("up_mc"), down = node("down_mc");
  up->on(tr::Ev::Press, this, &MoreGamesPanel::scrollUp);
  down->on(tr::Ev::Press, this, &MoreGamesPanel::scrollDown);
  for (auto* arrow : {up.get(), down.get()})
    if (arrow) arrow->pulse({{tr::TweenProp::ScaleX, 1.2}, {tr::TweenProp::ScaleY, 1.2}}, 500, 200);
  down->visible = false;
  // lk is the exposed field itself, so it is left at 18 once the seventeen buttons are wired.
  for (lk = 1; lk <= 17; ++lk)
    node("clip_mc.link" + std::to_string(lk))->on(tr::Ev::Press, this, &MoreGamesPanel::linkPressed);
  node("close_mc")->on(tr::Ev::Press, this, &MoreGamesPanel::closePanel);
}

void MoreGamesPanel::scrollTo(double y) {
  movePanVar = true;
  node("clip_mc")->tween({{tr::TweenProp::Y, y}}, kScrollMs, [this] { movePanVar = false; });
}

// The arrow tests look at the list's y from before the move.
void MoreGamesPanel::scrollUp() {
  double y0 = node("clip_mc")->y;
  // Only this test heeds movePanVar; the arrow switch below runs during a slide too. From y0 =
  // -910 the list still moves, to -1072, and the up arrow is hidden.
  if (y0 > -1000 && !movePanVar) {
    node("down_mc")->visible = true;
    scrollTo(y0 - kRow);
  }
  if (y0 < -900) {
    node("down_mc")->visible = true;
    node("up_mc")->visible = false;
  }
}

void MoreGamesPanel::scrollDown() {
  double y0 = node("clip_mc")->y;
  if (y0 < 1030 && !movePanVar) {
    node("up_mc")->visible = true;
    scrollTo(y0 + kRow);
  }
  if (y0 > 1000) {
    node("down_mc")->visible = false;
    node("up_mc")->visible = true;
  }
}

int linkNumber(const std::string& name) {
  std::string digits = name.size() == 5 ? name.substr(4) : name.size() >= 2 ? name.substr(name.size() - 2) : "";
  auto n = tr::numberAfterPrefix(digits, 0);
  return n ? *n : 0;
}

void MoreGamesPanel::linkPressed(tr::Event& e) {
  int n = linkNumber(e.currentTarget->name);
  // linkNumber gives 0 when it finds no number. The check must come before the cast, which would
  // turn a negative number into a huge index.
  if (n < 1 || n > 17) return;
  if (auto& browser = tr::Runtime::current().services().browser) browser->open(linkArray[static_cast<std::size_t>(n)]);
}

void MoreGamesPanel::closePanel() {
  if (auto* shell = shellOf(*this)) shell->node("gamesPanel_mc")->tween({{tr::TweenProp::Y, 1500}}, 700);
}

}  // namespace shell
