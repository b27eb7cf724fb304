/*
 * Queues work until the first frame is shown, and holds the lock for SDL's subsystems.
 */
#include "runtime/sdl/SdlStartup.h"

#include <map>

namespace tr {
namespace {

struct FirstFrame {
  std::mutex mutex;  // held while the waiting work runs, so that it cannot be cancelled midway
  bool shown = false;
  int lastKey = 0;
  std::map<int, std::function<void()>> waiting;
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
  std::lock_guard lock(f.mutex);
  f.shown = true;
  // Runs in order of registration, as the keys grow and the map is sorted. The mutex is held, so
  // work must not call these first-frame functions itself.
  for (auto& [key, work] : f.waiting) work();
  f.waiting.clear();
}

int afterFirstFrame(std::function<void()> work) {
  FirstFrame& f = firstFrame();
  {
    std::lock_guard lock(f.mutex);
    if (!f.shown) {
      // Keys start at 1, so the 0 returned for work run at once matches no entry.
      f.waiting.emplace(++f.lastKey, std::move(work));
      return f.lastKey;
    }
  }
  work();
  return 0;
}

void cancelFirstFrameWork(int key) {
  FirstFrame& f = firstFrame();
  std::lock_guard lock(f.mutex);
  f.waiting.erase(key);
}

}  // namespace tr
