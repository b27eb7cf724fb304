/*
 * Loads a shared library through SDL on the first open() and has the derived class bind its
 * functions.
 */
#include "runtime/sdl/LateLibrary.h"

#include <SDL2/SDL.h>

namespace tr {

bool LateLibrary::open() {
  // Threads arriving meanwhile wait for this run; its outcome, failure included, is kept and not
  // retried.
  std::call_once(once_, [this] {
    for (const auto& file : files_)
      if ((handle_ = SDL_LoadObject(file.c_str()))) {
        opened_ = file;
        break;
      }
    if (!handle_) {
      error_ = "cannot open " + files_.front() + ": " + SDL_GetError();
      return;
    }
    ready_ = bindAll();
  });
  return ready_;
}

void* LateLibrary::function(const char* name) {
  void* f = SDL_LoadFunction(handle_, name);
  if (!f) error_ = opened_ + " has no function " + name;
  return f;
}

}  // namespace tr
