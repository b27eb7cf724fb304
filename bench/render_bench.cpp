// Drawing a full view in software, and the idle cost of a running window.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <climits>
#include <map>
#include <memory>
#include <string>

#include "runtime/render/Renderer.h"
#include "runtime/sdl/WindowHost.h"
#include "runtime/services/HeadlessAds.h"
#include "runtime/services/SdlServices.h"

namespace {

using namespace tr;

Look filled(Color c) {
  Look look;
  look.fill = c;
  return look;
}

// A room view: 60 captioned things on the wall and an inventory bar of 5 items, the most a view
// of the game holds.
struct FullView {
  std::map<std::string, Symbol> symbols;
  std::unique_ptr<Runtime> runtime;

  explicit FullView(Services services = {}) {
    Symbol& view = symbols["view"];
    view.name = "view";
    view.width = 1280, view.height = 720;
    view.frames.push_back({{}, filled(Color{214, 202, 180, 255})});
    Symbol& thing = symbols["thing"];
    thing.name = "thing";
    thing.width = 110, thing.height = 80;
    for (const char* state : {"closed", "open"}) {
      Look look;
      look.fill = Color{142, 106, 68, 255};
      look.outline = Color{90, 63, 36, 255};
      look.corner = 6;
      look.caption = std::string("drawer: ") + state;
      thing.frames.push_back({{}, look});
    }
    Symbol& bar = symbols["bar"];
    bar.name = "bar";
    bar.width = 1280, bar.height = 80;
    bar.frames.push_back({{}, filled(Color{56, 60, 71, 255})});
    for (int i = 0; i < 5; ++i) {
      Symbol& item = symbols["item" + std::to_string(i)];
      item.name = "item" + std::to_string(i);
      item.width = 108, item.height = 52;
      Look look;
      look.fill = Color{239, 227, 198, 255};
      look.corner = 6;
      look.caption = std::array{"key", "coin", "screwdriver", "note", "battery"}[i];
      item.frames.push_back({{}, look});
      Placement p;
      p.name = "stobj" + std::to_string(i + 1);
      p.symbol = item.name;
      p.x = 26 + 130 * i, p.y = 14;
      p.order = i;
      bar.placements.push_back(p);
    }
    for (int i = 0; i < 60; ++i) {
      Placement p;
      p.name = "thing" + std::to_string(i + 1);
      p.symbol = "thing";
      p.x = 12 + (i % 10) * 126, p.y = 20 + (i / 10) * 100;
      p.order = i;
      view.placements.push_back(p);
    }
    Placement b;
    b.name = "storagedevice", b.symbol = "bar", b.y = 640, b.depth = 10, b.order = 60;
    view.placements.push_back(b);

    runtime = std::make_unique<Runtime>(std::move(services));
    runtime->setSymbolLookup([this](const std::string& n) -> const Symbol* {
      auto it = symbols.find(n);
      return it == symbols.end() ? nullptr : &it->second;
    });
    auto root = runtime->instantiate("view");
    runtime->setRoot(root);
    // Half the things stand open, and every thing takes a tap.
    for (int i = 1; i <= 60; ++i) {
      auto c = root->clip("thing" + std::to_string(i));
      if (i % 2 == 0) c->gotoAndStop(2);
      c->on(Ev::Click, [](Event&) {});
    }
    for (int i = 1; i <= 5; ++i) root->findPath("storagedevice.stobj" + std::to_string(i))->on(Ev::Click, [](Event&) {});
  }
};

struct SoftwareScreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareScreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// The frame the window draws after each change, once its text is cached.
void BM_DrawFullView(benchmark::State& state) {
  FullView view;
  SoftwareScreen screen;
  Renderer renderer(screen.renderer, view.runtime->assetsDir());
  renderer.drawFrame(*view.runtime, ScreenSize{});
  for (auto _ : state) {
    renderer.drawFrame(*view.runtime, ScreenSize{});
    SDL_RenderPresent(screen.renderer);
  }
}
BENCHMARK(BM_DrawFullView)->Unit(benchmark::kMillisecond);

// The first frame of a view: fonts opened, every caption laid out and rendered.
void BM_DrawFirstFrame(benchmark::State& state) {
  FullView view;
  SoftwareScreen screen;
  for (auto _ : state) {
    Renderer renderer(screen.renderer, view.runtime->assetsDir());
    renderer.drawFrame(*view.runtime, ScreenSize{});
  }
}
BENCHMARK(BM_DrawFirstFrame)->Unit(benchmark::kMillisecond);

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Ten seconds of a level waiting for the player: the window open, the music playing, the level
// clock ticking every second. Run under a display (Xvfb); reports the share of one core used.
void BM_IdleWindowCpu(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display");
    return;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  for (auto _ : state) {
    Services s;
    s.ads = std::make_unique<HeadlessAds>(s.log);
    s = withSdlServices(std::move(s), TR_ASSETS_DIR);
    FullView view(std::move(s));
    Runtime& rt = *view.runtime;
    rt.services().music->play("bgSound", 0, INT_MAX);
    int timeCount = 0;  // the level clock counts seconds; nothing shows them during play
    rt.every(1000, [&] { ++timeCount; });
    // The first second opens the window and draws it; the next ten are measured.
    double cpuAtStart = 0;
    rt.after(1000, [&] { cpuAtStart = cpuSeconds(); });
    rt.after(11000, [&] { rt.services().app->exit(); });
    runWindow(rt, WindowOptions{.windowed = true});
    state.counters["cpu_percent"] = (cpuSeconds() - cpuAtStart) / 10 * 100;
  }
}
BENCHMARK(BM_IdleWindowCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
