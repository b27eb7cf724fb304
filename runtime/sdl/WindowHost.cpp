#include "runtime/sdl/WindowHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "runtime/render/Renderer.h"
#include "runtime/render/SceneSignature.h"
#include "runtime/sdl/EventRouter.h"
#include "runtime/sdl/SdlStartup.h"

namespace tr {
namespace {

constexpr std::int64_t kLongestSleepMs = 1000;
constexpr int kAheadSliceMs = 4;  // idle work between two looks at the input

struct VideoSession {
  bool ok = start();
  ~VideoSession() {
    std::lock_guard lock(sdlSubsystemLock());
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  static bool start() {
    std::lock_guard lock(sdlSubsystemLock());
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
};

// True when the renderer draws through an OpenGL that is itself a software rasteriser (a display
// without a GPU, such as a bare X server or a virtual machine).
bool drawsThroughSoftwareGl(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  // Its context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, soft)) return true;
  return false;
}

}  // namespace

SDL_Renderer* makeWindowRenderer(SDL_Window* w) {
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
  if (r && (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !drawsThroughSoftwareGl(r))) return r;
  const bool hadAccelerated = r != nullptr;
  if (r) SDL_DestroyRenderer(r);
  // The window's pixels go straight to the display: SDL would otherwise probe OpenGL once more
  // to choose how.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_Renderer* soft = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE)) return soft;
  return hadAccelerated ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
}

namespace {

ScreenSize sizeOf(SDL_Window* w, SDL_Renderer* r) {
  ScreenSize s;
  SDL_GetWindowSize(w, &s.windowW, &s.windowH);
  if (SDL_GetRendererOutputSize(r, &s.pixelW, &s.pixelH) != 0) s.pixelW = s.windowW, s.pixelH = s.windowH;
  return s;
}

// Full screen and keep-awake, as the game asked for them; true when something changed.
struct DisplayState {
  bool fullScreen = false, keepAwake = false;
  bool apply(const DisplayRequests& asked, bool windowed, SDL_Window* w) {
    bool changed = false;
    bool wantFull = asked.fullScreen && !windowed;
    if (wantFull != fullScreen) {
      // Covering the display first makes it full screen even where no window manager acts on
      // the request (a bare X server, as in CI).
      SDL_Rect bounds;
      if (wantFull && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &bounds) == 0) {
        SDL_SetWindowPosition(w, bounds.x, bounds.y);
        SDL_SetWindowSize(w, bounds.w, bounds.h);
      }
      SDL_SetWindowFullscreen(w, wantFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      fullScreen = wantFull;
      changed = true;
    }
    if (asked.keepAwake != keepAwake) {
      if (asked.keepAwake)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
      keepAwake = asked.keepAwake;
      changed = true;
    }
    return changed;
  }
};

// How long the loop may sleep: until the next display frame while something moves, else until
// the next timer, and never long.
int sleepMs(const Runtime& rt, std::int64_t wallNow) {
  std::int64_t next = wallNow + kLongestSleepMs;
  if (rt.animating()) next = std::min(next, rt.nextFrameTime());
  if (auto timer = rt.nextTimerTime()) next = std::min(next, *timer);
  return static_cast<int>(std::clamp<std::int64_t>(next - wallNow, 0, kLongestSleepMs));
}

}  // namespace

bool windowShowable() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string chosen = driver;
  if (chosen != "offscreen" && chosen != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && chosen == asked;
}

namespace {

bool exitRequested(Runtime& rt) { return rt.services().app && rt.services().app->exitRequested(); }

}  // namespace

int runWindow(Runtime& rt, const WindowOptions& options) {
  // The screen may sleep until the game asks to keep it awake (SDL keeps it awake by default).
  if (!SDL_GetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER)) SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  VideoSession video;
  if (!video.ok) {
    std::fprintf(stderr, "twelve-rooms: cannot open a window: %s\n", SDL_GetError());
    return 2;
  }
  // With no display SDL falls back to drawing nowhere; a window nobody sees would run for ever.
  if (!windowShowable()) {
    std::fprintf(stderr,
                 "twelve-rooms: no display to open the window on (SDL video driver \"%s\"); set DISPLAY, or "
                 "play with --headless\n",
                 SDL_GetCurrentVideoDriver());
    return 2;
  }
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      &SDL_DestroyWindow);
  if (!window) {
    std::fprintf(stderr, "twelve-rooms: cannot open a window: %s\n", SDL_GetError());
    return 2;
  }
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl(makeWindowRenderer(window.get()),
                                                                    &SDL_DestroyRenderer);
  if (!sdl) {
    std::fprintf(stderr, "twelve-rooms: cannot draw in the window: %s\n", SDL_GetError());
    return 2;
  }
  std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
                                                              &SDL_FreeCursor);
  std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> arrow(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW),
                                                               &SDL_FreeCursor);
  bool handShown = false;

  Renderer renderer(sdl.get(), rt.assetsDir());
  EventRouter router(rt);
  DisplayState display;
  // The virtual clock runs with the wall clock from here on.
  const std::int64_t offset = rt.now() - static_cast<std::int64_t>(SDL_GetTicks64());
  auto wallNow = [&] { return static_cast<std::int64_t>(SDL_GetTicks64()) + offset; };

  // The picture is drawn again when what it shows changed, or the window needs it.
  bool exposed = true, firstShown = false;
  std::uint64_t shown = 0;
  while (!exitRequested(rt)) {
    exposed = display.apply(rt.display(), options.windowed, window.get()) || exposed;
    ScreenSize screen = sizeOf(window.get(), sdl.get());
    std::uint64_t now = sceneSignature(rt);
    if (exposed || now != shown) {
      renderer.drawFrame(rt, screen);
      SDL_RenderPresent(sdl.get());
      if (!firstShown) {
        firstShown = true;
        firstFrameShown();
        trace("first frame shown");
      }
      exposed = false;
      shown = now;
    }
    bool wantHand = router.overPressable(screen);
    if (wantHand != handShown && hand && arrow) SDL_SetCursor(wantHand ? hand.get() : arrow.get());
    handShown = wantHand;

    // Time to spare goes to text the next views will show; while some is left, the loop only
    // looks at the input before going on with it.
    int sleep = sleepMs(rt, wallNow());
    if (sleep > 1 && renderer.prepareAhead(rt, std::min(sleep - 1, kAheadSliceMs))) sleep = 0;
    SDL_Event e;
    bool got = SDL_WaitEventTimeout(&e, sleep) != 0;

    // The clock first, so that what the player did happens at its time.
    std::int64_t target = wallNow();
    if (target > rt.now()) rt.advance(target - rt.now());
    screen = sizeOf(window.get(), sdl.get());
    for (; got; got = SDL_PollEvent(&e) != 0) {
      if (!router.handle(e, screen)) return 0;
      if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
        exposed = true;
    }
  }
  return 0;
}

}  // namespace tr
