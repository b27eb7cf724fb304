#include "runtime/sdl/SdlStartup.h"

#include <condition_variable>

namespace tr {
namespace {

struct FirstFrame {
  std::mutex mutex;
  std::condition_variable shown;
  bool done = false;
};

FirstFrame& firstFrame() {
  static FirstFrame f;
  return f;
}

}  // namespace

std::mutex& sdlSubsystemLock() {
  static std::mutex lock;
  return lock;
}

void firstFrameShown() {
  FirstFrame& f = firstFrame();
  {
    std::lock_guard lock(f.mutex);
    f.done = true;
  }
  f.shown.notify_all();
}

void waitForFirstFrame(std::chrono::milliseconds timeout) {
  FirstFrame& f = firstFrame();
  std::unique_lock lock(f.mutex);
  f.shown.wait_for(lock, timeout, [&] { return f.done; });
}

}  // namespace tr
