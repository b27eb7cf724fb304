// The options panel of the level page: it pauses the level's clock while open and offers sound on
// or off, the level's walkthrough, level select and the menu.
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {
constexpr double kPanelX = 600, kPanelOpenY = 350, kPanelClosedY = -350;
constexpr int kPanelMoveMs = 500;

void slidePanel(tr::Node& panel, double y) {
  panel.tween({{tr::TweenProp::X, kPanelX}, {tr::TweenProp::Y, y}}, kPanelMoveMs);
}

void armButton(tr::Node& button) { button.buttonMode = true; }
}  // namespace

void Mainclass::optionsFunc() {
  interAdFun();
  node("stopPanel")->visible = true;
  auto panel = node("optionsPanel");
  slidePanel(*panel, kPanelOpenY);
  armButton(*panel->node("closeOp"));
  panel->node("closeOp")->on(tr::Ev::Click, this, &Mainclass::closeOptionsPanel);
  stopLevelClock(lev);
  if (currentLabel() == kLevelPage) {
    armButton(*panel->node("menuBtn"));
    panel->node("menuBtn")->on(tr::Ev::Click, this, &Mainclass::menuFunc);
  }
  armButton(*panel->node("sound"));
  panel->node("sound")->on(tr::Ev::Click, this, &Mainclass::muteFunc);
  armButton(*panel->node("walk_mc"));
  panel->node("walk_mc")->on(tr::Ev::Click, this, &Mainclass::walkFun);
  armButton(*panel->node("levelSelectBtn"));
  panel->node("levelSelectBtn")->on(tr::Ev::Click, this, &Mainclass::optionsLevSel);
  panel->clip("sound")->gotoAndStop(soundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel() {
  // A second close during the slide replaces the clock again, so one clock runs.
  startLevelClock(lev);
  node("stopPanel")->visible = false;
  slidePanel(*node("optionsPanel"), kPanelClosedY);
}

void Mainclass::menuFunc() {
  node("stopPanel")->visible = false;
  stopAllSound();
  gotoAndStop(kMenuPage);
}

void Mainclass::optionsLevSel() {
  node("stopPanel")->visible = false;
  gotoAndStop(kLevelSelectPage);
}

void Mainclass::muteFunc() {
  auto toggle = clip("optionsPanel.sound");
  if (toggle->currentFrame() == 1) {
    pauseSoundVar = true;
    toggle->gotoAndStop(2);
    stopAllSound();
    soundVar = true;
  } else {
    pauseSoundVar = false;
    toggle->gotoAndStop(1);
    startMusic();
    soundVar = false;
  }
}

void Mainclass::walkFun() {
  if (lev >= 1 && lev <= kLevelCount) openLink(settings.walkthroughs[static_cast<std::size_t>(lev)]);
}

}  // namespace shell
