#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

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

// What the window draws with, against what an accelerated renderer would draw with on this
// display: SDL's software renderer exactly where that one rasterises in software (or none can be
// made), and a picture that reaches the window either way.
TEST_F(Window, DrawsInSoftwareWhereOpenGlWouldRasteriseInSoftware) {
  using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
  using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
  auto nameOf = [](SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 ? std::string(info.name) : std::string();
  };
  bool software = true;
  {
    WindowPtr w(SDL_CreateWindow("probe", 0, 0, 64, 48, SDL_WINDOW_HIDDEN), &SDL_DestroyWindow);
    ASSERT_TRUE(w);
    RendererPtr r(SDL_CreateRenderer(w.get(), -1, SDL_RENDERER_ACCELERATED), &SDL_DestroyRenderer);
    if (r) software = false;
    if (r && nameOf(r.get()).rfind("opengl", 0) == 0) {
      auto getString = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
      const char* gl = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : "";
      software = std::strstr(gl, "llvmpipe") || std::strstr(gl, "softpipe");
    }
  }
  WindowPtr w(SDL_CreateWindow("drawn", 0, 0, 64, 48, 0), &SDL_DestroyWindow);
  ASSERT_TRUE(w);
  RendererPtr r(makeWindowRenderer(w.get()), &SDL_DestroyRenderer);
  ASSERT_TRUE(r) << SDL_GetError();
  EXPECT_EQ(nameOf(r.get()) == "software", software) << "drawn with " << nameOf(r.get());
  SDL_SetRenderDrawColor(r.get(), 10, 200, 30, 255);
  SDL_RenderClear(r.get());
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(r.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
  EXPECT_EQ(pixel, 0xFF0AC81Eu);
  SDL_RenderPresent(r.get());
}

}  // namespace
}  // namespace tr
