#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "runtime/sdl/WindowHost.h"
#include "tests/render/RoomScene.h"

namespace tr {
namespace {

// Video is started once for all the window tests and held, so every window opens on the display
// found first: closing and opening the display again can fail on a busy machine. Without a
// display SDL falls back to drawing nowhere, where no window runs.
class Window : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }
  static void TearDownTestSuite() {
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_ = false;
  }
  void SetUp() override {
    if (!video_ || !windowShowable()) GTEST_SKIP() << "no display to open a window on: " << SDL_GetError();
  }
  static inline bool video_ = false;
};

const WindowOptions kWindowed{.windowed = true};

TEST_F(Window, RunsTheClockWithTheWallClockUntilTheGameExits) {
  testing::RoomScene room;
  room.runtime.after(300, [&] { room.runtime.services().app->exit(); });
  Uint64 start = SDL_GetTicks64();
  EXPECT_EQ(runWindow(room.runtime, kWindowed), 0);
  EXPECT_GE(room.runtime.now(), 300);
  EXPECT_GE(SDL_GetTicks64() - start, 280u) << "virtual time follows the wall clock";
  EXPECT_LT(room.runtime.now(), 3000);
}

TEST_F(Window, TheBackKeyLeavesTheGameUnlessAHandlerKeepsIt) {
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
