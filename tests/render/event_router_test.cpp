/*
 * Feeds hand-built SDL events to the router and checks which presses, clicks, key and focus events
 * the game gets, and whether `handle` tells the loop to go on. Small builders fill in one SDL
 * event each. `Routed` adds listeners to the render tests' room that count or write down what
 * arrives, and the tests compare those records. The order of events matters, since a release, a
 * second finger or a focus change is judged by what came before it.
 */
#include <gtest/gtest.h>

#include "runtime/sdl/EventRouter.h"
#include "tests/render/RoomScene.h"

namespace tr {
namespace {

const ScreenSize kScreen{1280, 720, 1280, 720};
// SDL gives finger positions as fractions of the window, so these stand for the pixel 1085, 325
// that the mouse events use.
constexpr float kDoorX = 1085 / 1280.0f, kDoorY = 325 / 720.0f;  // the door's centre, as a touch reports it

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Passing SDL_TOUCH_MOUSEID as `which` marks the event as one SDL made from a touch, not one from
// a real mouse.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct Routed : testing::RoomScene {
  Routed() {
    root->findPath("door")->on(Ev::Press, [this](Event&) { ++presses; });
    // One letter a key press, B for the back key and o for another, so the string shows order as
    // well as number.
    runtime.app().on(Ev::KeyDown, [this](Event& e) { keys += e.key == Key::Back ? "B" : "o"; });
    runtime.app().on(Ev::Activate, [this](Event&) { focus += "+"; });
    runtime.app().on(Ev::Deactivate, [this](Event&) { focus += "-"; });
  }
  void send(std::initializer_list<SDL_Event> events) {
    // Fits only events that keep the loop running; the quit test calls `handle` itself because it
    // expects false.
    for (const auto& e : events) EXPECT_TRUE(router.handle(e, kScreen));
  }
  EventRouter router{runtime};
  int presses = 0;
  std::string keys, focus;
};

TEST(EventRouter, OneTapIsOnePressAndOneClick) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
  };
  const Case cases[] = {
      {"a finger, with the mouse events SDL makes of it",
       {finger(SDL_FINGERDOWN, 7, kDoorX, kDoorY), mouse(SDL_MOUSEBUTTONDOWN, 1085, 325, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 7, kDoorX, kDoorY), mouse(SDL_MOUSEBUTTONUP, 1085, 325, SDL_TOUCH_MOUSEID)}},
      {"a second finger meanwhile is ignored",
       {finger(SDL_FINGERDOWN, 7, kDoorX, kDoorY), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
        finger(SDL_FINGERUP, 8, 0.1f, 0.1f), finger(SDL_FINGERUP, 7, kDoorX, kDoorY)}},
      {"the mouse", {mouse(SDL_MOUSEBUTTONDOWN, 1085, 325), mouse(SDL_MOUSEBUTTONUP, 1085, 325)}},
  };
  for (const auto& c : cases) {
    // A new room for each case, so the counts start at zero.
    Routed r;
    for (const auto& e : c.events) r.router.handle(e, kScreen);
    EXPECT_EQ(r.presses, 1) << c.what;
    EXPECT_EQ(r.clicks, 1) << c.what;
  }
}

TEST(EventRouter, EscapeAndTheDeviceBackKeyAreTheBackKey) {
  Routed r;
  r.runtime.app().on(Ev::KeyDown, [](Event& e) { e.preventDefault(); });  // as the exit dialog does
  // Gives B, B, nothing for the repeat, then o.
  r.send({key(SDLK_AC_BACK), key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_a)});
  EXPECT_EQ(r.keys, "BBo") << "a held key repeats nothing";
  EXPECT_FALSE(r.runtime.services().app->exitRequested());

  Routed unkept;
  unkept.send({key(SDLK_ESCAPE)});
  EXPECT_TRUE(unkept.runtime.services().app->exitRequested()) << "the back key's own action: leave the game";
}

TEST(EventRouter, FocusAndTheBackgroundActivateOnceEachWay) {
  Routed r;
  // The first gain finds the game already active, the loss writes "-", going to the background
  // repeats it, coming back writes "+", and the last gain repeats that.
  r.send({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND),
          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(r.focus, "-+") << "the game starts active; the second report of each change adds nothing";
}

TEST(EventRouter, AShownAdvertTakesEveryPressUntilItsCloseButton) {
  Routed r;
  r.ads().makeReady(AdKind::Interstitial);
  r.ads().show(AdKind::Interstitial);
  r.send({mouse(SDL_MOUSEBUTTONDOWN, 1085, 325), mouse(SDL_MOUSEBUTTONUP, 1085, 325)});
  EXPECT_EQ(r.presses, 0);
  EXPECT_TRUE(r.ads().showing());

  // Laid out for the same 1280 x 720 as kScreen, so the centre of this button is where the router
  // looks for it.
  SDL_FRect close = adLayout(1280, 720, 1).close;
  int cx = static_cast<int>(close.x + close.w / 2), cy = static_cast<int>(close.y + close.h / 2);
  r.send({mouse(SDL_MOUSEBUTTONDOWN, cx, cy), mouse(SDL_MOUSEBUTTONUP, 10, 10)});
  EXPECT_TRUE(r.ads().showing()) << "a press that slides off the button closes nothing";
  r.send({mouse(SDL_MOUSEBUTTONDOWN, cx, cy), mouse(SDL_MOUSEBUTTONUP, cx, cy)});
  EXPECT_FALSE(r.ads().showing());
  EXPECT_EQ(r.clicks, 0) << "the release that closed it is not the game's";

  r.send({mouse(SDL_MOUSEBUTTONDOWN, 1085, 325), mouse(SDL_MOUSEBUTTONUP, 1085, 325)});
  EXPECT_EQ(r.clicks, 1) << "afterwards the game has the pointer again";
}

TEST(EventRouter, ClosingTheWindowEndsTheLoop) {
  Routed r;
  EXPECT_FALSE(r.router.handle(plain(SDL_QUIT), kScreen));
}

}  // namespace
}  // namespace tr
