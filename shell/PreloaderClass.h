#pragma once
// The loading page's clip: counts up to 100, at most one a frame, and a second after that moves
// the main timeline on to the menu.
#include "runtime/Clip.h"

namespace shell {

struct LoadProgress {
  double bytesLoaded = 0;
  double bytesTotal = 0;
};

class PreloaderClass : public tr::Clip {
 public:
  explicit PreloaderClass(const tr::Symbol* symbol);

  double loadedval = 0;     // the count
  double txtPerct = 0;      // percentage loaded
  bool loadingVar = false;  // done

  // How much of the game is loaded. Everything is built into the program, so all of it.
  virtual LoadProgress progress() const;

 private:
  void onFrame();
};

// Loaded bytes as a whole percentage, halves rounded up; nothing to load counts as all loaded.
double loadedPercent(LoadProgress p);

}  // namespace shell
