// Real views of the game, drawn as the window draws them (software renderer, 1280 x 720), for
// every level built:
//   BM_ViewCached/levelN: a frame of the level's busiest view (the most drawing calls), its text
//   laid out already.
//   BM_SdlReplay/levelN: a bare replay of exactly the SDL calls of that frame, with nothing of
//   the game around them: the floor for that picture.
//   BM_CachedVsReplay/levelN: the two above taken in turns within one run, so the machine's other
//   work falls on both alike; `ratio` is the median game frame over the median replay.
//   BM_ViewFirstVisit/levelN: the first frame of that view in a game playing the level, its
//   renderer new at the level's first view and given the idle time a player leaves.
//   BM_ViewColdCaches/levelN: the same frame drawn by a renderer that has drawn nothing yet.
//   BM_EveryViewFirstVisit/levelN: every view's first frame so; the slowest one.
//   BM_AheadWhenReady/levelN: the idle look over the tree after a frame, once all is laid out.
//   BM_RoomViewByPress/level2: a press on the back button of a close-up, which rebuilds the
//   room view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "bench/DrawRecorder.h"
#include "bench/GameViews.h"
#include "bench/Median.h"

namespace bench {
namespace {

// The busiest view of each level, found once.
int busiestViewOf(int level) {
  static std::map<int, int> found;
  auto it = found.find(level);
  if (it == found.end()) it = found.emplace(level, LevelPlaying(level).busiestView()).first;
  return it->second;
}

void drawOnce(tr::Renderer& renderer, tr::Runtime& rt, SDL_Renderer* sdl) {
  renderer.drawFrame(rt, tr::ScreenSize{});
  SDL_RenderPresent(sdl);
}

// The level's busiest view drawn once, its text laid out, and the SDL calls of its next frame
// recorded; the renderer owns the textures a replay draws.
struct RecordedView {
  explicit RecordedView(int level) : game(level) {
    game.show(busiestViewOf(level));
    draw();
    calls.start();
    draw();
    calls.stop();
  }
  void draw() { drawOnce(renderer, game.rt(), screen.renderer); }
  void replay() {
    calls.replay();
    SDL_RenderPresent(screen.renderer);
  }

  LevelPlaying game;
  SoftwareScreen screen;
  tr::Renderer renderer{screen.renderer, game.rt().assetsDir()};
  DrawRecording calls;
};

void viewCached(benchmark::State& state, int level) {
  RecordedView v(level);
  for (auto _ : state) v.draw();
  state.counters["draw_calls"] = static_cast<double>(v.calls.drawing());
  state.counters["view"] = busiestViewOf(level);
}

void cachedVsReplay(benchmark::State& state, int level) {
  RecordedView v(level);
  std::vector<double> frames, replays;
  for (auto _ : state) {
    auto t = std::chrono::steady_clock::now();
    v.draw();
    auto u = std::chrono::steady_clock::now();
    v.replay();
    auto w = std::chrono::steady_clock::now();
    frames.push_back(std::chrono::duration<double, std::milli>(u - t).count());
    replays.push_back(std::chrono::duration<double, std::milli>(w - u).count());
  }
  if (frames.empty()) return;
  state.counters["frame_ms"] = median(frames);
  state.counters["replay_ms"] = median(replays);
  state.counters["ratio"] = median(frames) / median(replays);
}

// What idle time costs once every text is ready: the look over the tree after a frame.
void aheadWhenReady(benchmark::State& state, int level) {
  LevelPlaying game(level);
  game.show(busiestViewOf(level));
  SoftwareScreen screen;
  tr::Renderer renderer(screen.renderer, game.rt().assetsDir());
  drawOnce(renderer, game.rt(), screen.renderer);
  while (renderer.prepareAhead(game.rt(), 1000)) {
  }
  for (auto _ : state) {
    state.PauseTiming();
    drawOnce(renderer, game.rt(), screen.renderer);
    state.ResumeTiming();
    if (renderer.prepareAhead(game.rt(), 1000)) return state.SkipWithError("text was left to lay out");
  }
}

void sdlReplay(benchmark::State& state, int level) {
  RecordedView v(level);
  for (auto _ : state) v.replay();
  state.counters["draw_calls"] = static_cast<double>(v.calls.drawing());
}

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// A renderer new at the level's first view, which it draws; then, when `idleFirst`, the idle
// time the window gives it before the player moves on. Returns how long that took, in ms.
double newRendererAtStart(LevelPlaying& game, tr::Renderer& renderer, SDL_Renderer* sdl, int avoid, bool idleFirst) {
  int start = game.startView() == avoid ? avoid % game.level().totalFrames() + 1 : game.startView();
  game.show(start);
  drawOnce(renderer, game.rt(), sdl);
  auto t = std::chrono::steady_clock::now();
  if (idleFirst)
    while (renderer.prepareAhead(game.rt(), 1000)) {
    }
  return msSince(t);
}

void viewFirstVisit(benchmark::State& state, int level, bool idleFirst) {
  LevelPlaying game(level);
  const int view = busiestViewOf(level);
  SoftwareScreen screen;
  double idleMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto renderer = std::make_unique<tr::Renderer>(screen.renderer, game.rt().assetsDir());
    if (idleFirst) idleMs = newRendererAtStart(game, *renderer, screen.renderer, view, true);
    game.show(view);
    state.ResumeTiming();
    drawOnce(*renderer, game.rt(), screen.renderer);
    state.PauseTiming();
    renderer.reset();
    state.ResumeTiming();
  }
  state.counters["view"] = view;
  if (idleFirst) state.counters["idle_ms"] = idleMs;
}

// Every view of the level visited first, each by a renderer that met the level at its first
// view: the slowest of those first frames.
void everyViewFirstVisit(benchmark::State& state, int level) {
  LevelPlaying game(level);
  SoftwareScreen screen;
  double worst = 0;
  int worstView = 0;
  for (auto _ : state) {
    for (int v = 1; v <= game.level().totalFrames(); ++v) {
      tr::Renderer renderer(screen.renderer, game.rt().assetsDir());
      newRendererAtStart(game, renderer, screen.renderer, v, true);
      game.show(v);
      auto t = std::chrono::steady_clock::now();
      drawOnce(renderer, game.rt(), screen.renderer);
      if (double ms = msSince(t); ms > worst) worst = ms, worstView = v;
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["worst_view"] = worstView;
}

void roomViewByPress(benchmark::State& state, int level) {
  LevelPlaying game(level);
  tr::Runtime& rt = game.rt();
  auto centreOf = [&](const std::string& path) {
    tr::Point c = game.level().findPath(path)->boundsInStage().centre();
    return c;
  };
  auto press = [&](tr::Point p) {
    rt.pointerDown(p.x, p.y);
    rt.pointerUp(p.x, p.y);
  };
  game.show(1);
  const tr::Point hit = centreOf("hit1");
  press(hit);
  rt.advance(1000);
  const tr::Point back = centreOf("back_btn");
  if (game.level().currentLabel() == "bg1") return state.SkipWithError("hit1 leads nowhere");
  for (auto _ : state) {
    press(back);
    state.PauseTiming();
    if (game.level().currentLabel() != "bg1") return state.SkipWithError("the back button did not lead back");
    rt.advance(1000);
    press(hit);
    rt.advance(1000);
    state.ResumeTiming();
  }
}

void registerLevelBenches() {
  for (int n : builtLevels()) {
    std::string l = "/level" + std::to_string(n);
    benchmark::RegisterBenchmark(("BM_ViewFirstVisit" + l).c_str(), viewFirstVisit, n, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(("BM_ViewColdCaches" + l).c_str(), viewFirstVisit, n, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(("BM_EveryViewFirstVisit" + l).c_str(), everyViewFirstVisit, n)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("BM_ViewCached" + l).c_str(), viewCached, n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_SdlReplay" + l).c_str(), sdlReplay, n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_CachedVsReplay" + l).c_str(), cachedVsReplay, n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_AheadWhenReady" + l).c_str(), aheadWhenReady, n)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("BM_RoomViewByPress/level2", roomViewByPress, 2)->Unit(benchmark::kMicrosecond);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  bench::registerLevelBenches();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
