/*
 * Sorts SDL events by type and passes them to the runtime as pointer, key or activation calls.
 * Mouse and finger positions are first brought to screen pixels; pointer() offers those to the ad
 * layer, and only if it does not take them maps them to stage units for the game. finger_, mouse_
 * and active_ carry state from one event to the next, and overPressable() uses the last mouse
 * position between events.
 */
#include "runtime/sdl/EventRouter.h"

#include "runtime/render/Pressable.h"

namespace tr {

void EventRouter::pointer(Pointer what, Point pixel, const ScreenSize& screen) {
  if (AdService* ads = rt_.services().ads.get()) {
    AdLayout layout = adLayout(screen.pixelW, screen.pixelH, screen.density());
    bool taken = what == Pointer::Down ? adPointer_.down(*ads, layout, pixel)
                 : what == Pointer::Up ? adPointer_.up(*ads, layout, pixel)
                                       : adPointer_.move(*ads);
    if (taken) return;
  }
  Point p = fitStage(screen, rt_.display()).toStage(pixel);
  switch (what) {
    case Pointer::Down: rt_.pointerDown(p.x, p.y); break;
    case Pointer::Up: rt_.pointerUp(p.x, p.y); break;
    case Pointer::Move: rt_.pointerMove(p.x, p.y); break;
  }
}

void EventRouter::setActive(bool active) {
  if (active == active_) return;  // focus and foreground events come in pairs on some systems
  active_ = active;
  if (active)
    rt_.activate();
  else
    rt_.deactivate();
}

bool EventRouter::handle(const SDL_Event& e, const ScreenSize& screen) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return false;
    // Touches also arrive as mouse events, marked as such: the finger events are the ones taken.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = windowToPixels(screen, {double(e.button.x), double(e.button.y)});
      pointer(e.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up, *mouse_, screen);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = windowToPixels(screen, {double(e.motion.x), double(e.motion.y)});
      pointer(Pointer::Move, *mouse_, screen);
      break;
    case SDL_FINGERDOWN:
      // A mouse can also arrive as a touch, marked with SDL_MOUSE_TOUCHID; the mouse cases above
      // have dealt with it. While finger_ is set, a second finger is dropped.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) break;
      finger_ = e.tfinger.fingerId;
      pointer(Pointer::Down, touchToPixels(screen, e.tfinger.x, e.tfinger.y), screen);
      break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // An empty finger_ equals no id, so the moves and lift of a finger that never became the
      // pointer end here.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != e.tfinger.fingerId) break;
      // Once this is cleared the next finger put down becomes the pointer; one already resting on
      // the screen does not take over.
      if (e.type == SDL_FINGERUP) finger_.reset();
      pointer(e.type == SDL_FINGERUP ? Pointer::Up : Pointer::Move, touchToPixels(screen, e.tfinger.x, e.tfinger.y),
              screen);
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats; dropping them makes one long press of Escape a single Back.
      if (e.key.repeat) break;
      rt_.keyDown(e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Other);
      break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
      // With no position overPressable() answers false, until a mouse move or button sets one
      // again.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouse_.reset();
      break;
    default: break;
  }
  return true;
}

bool EventRouter::overPressable(const ScreenSize& screen) const {
  if (!mouse_) return false;
  // While an ad is showing, only adPointer_.overClose decides; the stage is not hit-tested.
  if (const AdService* ads = rt_.services().ads.get(); ads && ads->showing())
    return adPointer_.overClose(*ads, adLayout(screen.pixelW, screen.pixelH, screen.density()), *mouse_);
  Point p = fitStage(screen, rt_.display()).toStage(*mouse_);
  return pressableAt(rt_.hitTest(p.x, p.y)) != nullptr;
}

}  // namespace tr
