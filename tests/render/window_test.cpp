#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "runtime/sdl/WindowHost.h"
#include "tests/render/RoomScene.h"

namespace tr {
namespace {

bool canOpenWindows() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

const WindowOptions kWindowed{.windowed = true};

TEST(Window, RunsTheClockWithTheWallClockUntilTheGameExits) {
  if (!canOpenWindows()) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  testing::RoomScene room;
  room.runtime.after(300, [&] { room.runtime.services().app->exit(); });
  Uint64 start = SDL_GetTicks64();
  EXPECT_EQ(runWindow(room.runtime, kWindowed), 0);
  EXPECT_GE(room.runtime.now(), 300);
  EXPECT_GE(SDL_GetTicks64() - start, 280u) << "virtual time follows the wall clock";
  EXPECT_LT(room.runtime.now(), 3000);
}

TEST(Window, TheBackKeyLeavesTheGameUnlessAHandlerKeepsIt) {
  if (!canOpenWindows()) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  testing::RoomScene room;
  auto pressEscape = [] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  };
  // The second press is sent only once the first has been handled: the window advances the clock
  // by however long a frame took, so two timers set apart could fire in one step on a busy machine
  // and both presses would arrive after the handler had gone.
  int backs = 0;
  bool keptAfterFirst = false;
  HandlerKey keep{};
  keep = room.runtime.app().on(Ev::KeyDown, [&](Event& e) {
    ++backs;
    e.preventDefault();
    room.runtime.after(50, [&] {
      keptAfterFirst = !room.runtime.services().app->exitRequested();
      room.runtime.app().off(Ev::KeyDown, keep);
      pressEscape();
    });
  });
  room.runtime.after(50, pressEscape);
  EXPECT_EQ(runWindow(room.runtime, kWindowed), 0);
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(keptAfterFirst) << "the first press was kept";
  EXPECT_TRUE(room.runtime.services().app->exitRequested()) << "the second left the game";
}

}  // namespace
}  // namespace tr
