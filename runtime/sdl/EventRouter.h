#pragma once
// SDL's events as the runtime's: the mouse or the first finger down becomes the one pointer, the
// device back key and Escape the back key, focus and the trip to the background activation.
#include <SDL2/SDL.h>

#include <optional>

#include "runtime/Runtime.h"
#include "runtime/sdl/StageView.h"
#include "runtime/services/SdlAdOverlay.h"

namespace tr {

class EventRouter {
 public:
  explicit EventRouter(Runtime& rt) : rt_(rt) {}

  // False when the player closed the window.
  bool handle(const SDL_Event& e, const ScreenSize& screen);
  // Whether the mouse is over something to tap (the hand cursor).
  bool overPressable(const ScreenSize& screen) const;

 private:
  enum class Pointer { Down, Up, Move };
  void pointer(Pointer what, Point pixel, const ScreenSize& screen);
  void setActive(bool active);

  Runtime& rt_;
  AdPointer adPointer_;
  std::optional<SDL_FingerID> finger_;  // the finger that is the pointer; others are ignored
  std::optional<Point> mouse_;          // pixels, while the mouse is over the window
  bool active_ = true;
};

}  // namespace tr
