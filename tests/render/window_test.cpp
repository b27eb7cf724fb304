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
  int backs = 0;
  HandlerKey keep = room.runtime.app().on(Ev::KeyDown, [&](Event& e) {
    ++backs;
    e.preventDefault();
  });
  auto pressEscape = [] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  };
  room.runtime.after(50, pressEscape);
  room.runtime.after(150, [&] {
    room.runtime.app().off(Ev::KeyDown, keep);
    pressEscape();
  });
  EXPECT_EQ(runWindow(room.runtime, kWindowed), 0);
  EXPECT_EQ(backs, 1) << "the first press was kept; the second left the game";
  EXPECT_TRUE(room.runtime.services().app->exitRequested());
}

}  // namespace
}  // namespace tr
