// Clip runtime benchmarks on a level of 40 views whose room view holds N props (20 is a room of
// the game; 60, 240 and 1000 show how a goto grows with the props it builds).
//   BM_GotoRoundTrip/N: the room view (N props) and back to a close-up, each entry syncing its
//   props.
//   BM_GotoGrowth: round trips at 20 and at 1000 props taken in turns within one run, so the
//   machine's other work falls on both alike; `ratio` is the median 1000-prop trip over the
//   median 20-prop trip (linear growth would be 50).
//   HitTestFullView: hit tests across the stage over the room view and the inventory bar.
//   VirtualHour: one hour of virtual time with the level clock, step delays, played
//   animations, a pulse and a frame listener running.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/Median.h"
#include "tests/support/RuntimeFixture.h"

namespace tr::bench {
namespace {

constexpr int kViews = 40;
constexpr int kRoomProps = 20;
constexpr int kCloseUpProps = 40;

// A prop as the levels write them: it answers presses, and its last frame has a script.
class BenchProp : public Clip {
 public:
  explicit BenchProp(const Symbol* s) : Clip(s) {
    addFrameScript(3, [this] { ++shown; });
    on(Ev::Press, this, &BenchProp::pressed);
  }
  void pressed(Event&) { ++presses; }
  int presses = 0, shown = 0;
};
TR_REGISTER_CLASS(BenchProp);

// The level: every view's entry script re-arms its props and shows them as the flags say.
class BenchLevel : public Clip {
 public:
  explicit BenchLevel(const Symbol* s) : Clip(s), open(s ? s->placements.size() + 1 : 1, false) {
    markAsOwner();
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { syncView(); });
  }
  void syncView() {
    for (const auto& child : children()) {
      if (child->name.rfind("thing", 0) != 0) continue;
      auto* prop = static_cast<Clip*>(child.get());
      int n = numberAfterPrefix(prop->name, 5).value_or(0);
      prop->gotoAndStop(open[static_cast<std::size_t>(n)] ? 3 : 1);
      prop->on(Ev::Press, this, &BenchLevel::thingPressed);
    }
    clip("stop_mc")->visible = false;
  }
  void thingPressed(Event& e) {
    open[static_cast<std::size_t>(numberAfterPrefix(e.target->name, 5).value_or(0))] = true;
  }
  std::vector<bool> open;
};
TR_REGISTER_CLASS(BenchLevel);

struct BenchWorld : test::World {
  std::shared_ptr<Clip> root, level;

  explicit BenchWorld(int roomProps = kRoomProps) {
    Symbol& item = book.add("item", 2, 60, 60);
    item.className.clear();
    Symbol& slot = book.add("slot", 1, 80, 80);
    slot.className.clear();
    Symbol& bar = book.add("bar", 1);
    bar.className.clear();
    test::place(slot, "stobj", "item", 1, 1, 10, 10);
    for (int i = 1; i <= 8; ++i) test::place(bar, "pos" + std::to_string(i), "slot", 1, 1, 90.0 * (i - 1), 0);
    Symbol& prop = book.add("prop", 3, 100, 100);
    prop.className = "BenchProp";
    test::place(prop, "shine", "item", 1, 3, 20, 20);
    Placement caption;
    caption.kind = PlacementKind::Text;
    caption.name = "caption";
    caption.text = "drawer";
    caption.from = 1;
    caption.to = 3;
    caption.width = 100.0;
    caption.height = 20.0;
    prop.placements.push_back(caption);
    Symbol& cover = book.add("cover", 1, 1280, 720);
    cover.className.clear();

    Symbol& lv = book.add("level", kViews);
    lv.className = "BenchLevel";
    lv.frames[0].label = "bg1";
    for (int f = 2; f <= kViews; ++f) lv.frames[static_cast<std::size_t>(f - 1)].label = "zoom" + std::to_string(f);
    const int props = roomProps + kCloseUpProps;
    for (int n = 1; n <= props; ++n) {
      // The room view holds the first props; the close-ups share the other 40, zoom2 holding two.
      int view = n <= roomProps ? 1 : std::min(2 + (n - roomProps - 1), kViews);
      if (n == props) view = 2;
      int k = n <= roomProps ? (n - 1) % 50 : 0;  // large rooms stack their props
      test::place(lv, "thing" + std::to_string(n), "prop", view, view, 110.0 * (k % 10) + 60, 120.0 * (k / 10) + 80);
    }
    test::place(lv, "back", "item", 2, kViews, 20, 640);
    test::place(lv, "nhit", "item", 1, kViews, 1200, 320);
    test::place(lv, "phit", "item", 1, kViews, 20, 320);
    test::place(lv, "storagedevice", "bar", 1, kViews, 280, 620);
    Placement& stop = test::place(lv, "stop_mc", "cover", 1, kViews);
    stop.visible = false;

    Symbol& shell = book.add("shell", 1);
    shell.className.clear();
    book.add("holder").className.clear();
    test::place(shell, "cont", "holder", 1, 1);
    root = showRoot("shell");
    level = rt.instantiate("level");
    level->name = "bgClip";
    root->clip("cont")->addChild(level);
  }
};

void BM_GotoRoundTrip(benchmark::State& state) {
  BenchWorld w(static_cast<int>(state.range(0)));
  w.level->gotoAndStop(2);
  for (auto _ : state) {
    w.level->gotoAndStop(1);  // rebuilds the room view: N props, each with its own children
    w.level->gotoAndStop(2);
  }
  state.SetLabel("two gotos per iteration");
}
BENCHMARK(BM_GotoRoundTrip)->Arg(20)->Arg(60)->Arg(240)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each turn times a run of round trips in a 20-prop room and a few in a 1000-prop room, each room
// built afresh (only one runtime may run at a time) and warmed by a trip first.
void BM_GotoGrowth(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto trips = [](int props, int count, std::vector<double>& times) {
    BenchWorld w(props);
    w.level->gotoAndStop(2);
    for (int i = 0; i <= count; ++i) {
      auto t = Clock::now();
      w.level->gotoAndStop(1);
      w.level->gotoAndStop(2);
      if (i > 0) times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
    }
  };
  std::vector<double> small, large;
  for (auto _ : state) {
    trips(20, 50, small);
    trips(1000, 2, large);
  }
  state.counters["us_20"] = ::bench::median(small);
  state.counters["us_1000"] = ::bench::median(large);
  state.counters["ratio"] = ::bench::median(large) / ::bench::median(small);
}
BENCHMARK(BM_GotoGrowth)->Unit(benchmark::kMillisecond);

void HitTestFullView(benchmark::State& state) {
  BenchWorld w;
  std::vector<Point> points;
  for (int y = 0; y < 720; y += 40)
    for (int x = 0; x < 1280; x += 40) points.push_back({x + 5.0, y + 5.0});
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    Point p = points[i++ % points.size()];
    hits += w.rt.hitTest(p.x, p.y) != nullptr;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(HitTestFullView)->Unit(benchmark::kNanosecond);

void VirtualHour(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<BenchWorld>();
    int seconds = 0;
    w->rt.every(w->level.get(), 1000, [&] { ++seconds; });  // the level clock
    // A step animation that starts again each time it ends: 300 ms steps.
    std::function<void()> step = [&] {
      auto thing = w->level->clip("thing3");
      thing->gotoAndStop(thing->currentFrame() % 3 + 1);
      thing->after(300, step);
    };
    w->level->after(300, step);
    for (int n = 1; n <= 4; ++n) w->level->clip("thing" + std::to_string(n))->play();
    w->level->clip("nhit")->pulse({{TweenProp::Alpha, 0.3}}, 500, 200);
    int frames = 0;
    w->level->on(Ev::EnterFrame, [&](Event&) { ++frames; });
    state.ResumeTiming();

    w->rt.advance(3600 * 1000);

    state.PauseTiming();
    if (seconds != 3600 || frames != 3600 * Runtime::kFrameRate) state.SkipWithError("the clock drifted");
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(VirtualHour)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tr::bench
