// The exit dialog that the device's back key opens over any page.
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {
constexpr double kDialogX = 647, kDialogY = 381, kPutAwayY = 1500;
constexpr int kFadeMs = 700;
}  // namespace

void Mainclass::handleKeys(tr::Event& e) {
  if (e.key != tr::Key::Back) return;
  auto dialog = node("gamesClose_mc");
  // A fade-out still under way would put away the dialog just asked for.
  dialog->stopTweens();
  dialog->setAlpha(1);
  dialog->visible = true;
  dialog->x = kDialogX;
  dialog->y = kDialogY;
  dialog->node("yes_btn")->on(tr::Ev::Press, this, &Mainclass::yesFunclose1);
  dialog->node("no_btn")->on(tr::Ev::Press, this, &Mainclass::noFunclose1);
  e.preventDefault();
}

void Mainclass::yesFunclose1() {
  stopAllSound();
  if (services().app) services().app->exit();
}

void Mainclass::noFunclose1() {
  auto dialog = node("gamesClose_mc");
  dialog->tween({{tr::TweenProp::Alpha, 0}}, kFadeMs, [this] {
    auto d = node("gamesClose_mc");
    d->visible = false;
    d->y = kPutAwayY;
  });
}

}  // namespace shell
