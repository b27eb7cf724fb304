// Starting the game, as processes, beside bare SDL programs doing what the first frame needs:
//   BM_HeadlessStart: `twelve-rooms --headless` until its first display frame has run;
//   BM_BareSdlStart: SDL_ttf started, a font opened, a line drawn in software.
//   BM_WindowStart: `twelve-rooms --windowed` until its first frame is on the screen;
//   BM_BareSdlWindow: a window opened and one frame shown. The window benches need a display
//   (run them under Xvfb).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {
namespace {

namespace fs = std::filesystem;

fs::path scratch() {
  fs::path d = fs::temp_directory_path() / ("twelve-rooms-start-bench-" + std::to_string(getpid()));
  fs::create_directories(d);
  return d;
}

// Runs the program; with `untilLine`, only until it writes that line on standard error, then
// ends it. Returns false when it could not be run or failed.
bool run(std::vector<std::string> args, const std::string& untilLine = {}) {
  int err[2];
  if (pipe(err) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(err[1]);
  if (spawned != 0) {
    close(err[0]);
    return false;
  }
  bool seen = untilLine.empty();
  std::string got;
  char buf[512];
  for (ssize_t n; !seen && (n = read(err[0], buf, sizeof buf)) > 0;) {
    got.append(buf, static_cast<std::size_t>(n));
    seen = got.find(untilLine) != std::string::npos;
  }
  if (!untilLine.empty()) kill(pid, SIGTERM);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return seen && (!untilLine.empty() || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
}

void startTimes(benchmark::State& state, const std::vector<std::string>& args, const std::string& untilLine = {}) {
  for (auto _ : state)
    if (!run(args, untilLine)) return state.SkipWithError("the program did not start");
}

void BM_HeadlessStart(benchmark::State& state) {
  fs::path dir = scratch();
  std::ofstream(dir / "first-frame.txt") << "frames 1\n";
  startTimes(state, {TR_GAME_EXE, "--headless", "--store", (dir / "store").string(), "--script",
                     (dir / "first-frame.txt").string()});
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareSdlStart(benchmark::State& state) { startTimes(state, {TR_BARE_EXE, "text"}); }
BENCHMARK(BM_BareSdlStart)->Unit(benchmark::kMillisecond)->UseRealTime();

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

void BM_WindowStart(benchmark::State& state) {
  if (!haveDisplay()) return state.SkipWithError("no display");
  fs::path dir = scratch();
  setenv("TR_TRACE", "1", 1);  // the window says when its first frame is shown
  startTimes(state, {TR_GAME_EXE, "--windowed", "--store", (dir / "store").string()}, "first frame shown");
  unsetenv("TR_TRACE");
  fs::remove_all(dir);
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareSdlWindow(benchmark::State& state) {
  if (!haveDisplay()) return state.SkipWithError("no display");
  startTimes(state, {TR_BARE_EXE, "window"}, "first frame shown");
}
BENCHMARK(BM_BareSdlWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
