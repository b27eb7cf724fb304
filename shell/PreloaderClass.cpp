/*
 * Counts loadedval up by one a frame towards the loaded percentage, then hands over to the shell
 * through preloaderDone. Here both byte counts are the same sum, so the percentage is 100 from the
 * first frame and the count takes a hundred frames.
 */
#include "shell/PreloaderClass.h"

#include <cmath>

#include "runtime/ClassRegistry.h"
#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"
#include "shell/texts/LanguageTexts.h"

namespace shell {

TR_REGISTER_CLASS(PreloaderClass);

PreloaderClass::PreloaderClass(const tr::Symbol* symbol) : tr::Clip(symbol) {
  fields().expose("loadedval", loadedval);
  fields().expose("txtPerct", txtPerct);
  fields().expose("loadingVar", loadingVar);
  on(tr::Ev::EnterFrame, this, &PreloaderClass::onFrame);
}

LoadProgress PreloaderClass::progress() const {
  double size = 0;
  for (int i = 1; i <= kLanguageCount; ++i) size += static_cast<double>(languageText(i).size());
  return {size, size};
}

double loadedPercent(LoadProgress p) {
  if (p.bytesTotal <= 0) return 100;
  return std::floor(p.bytesLoaded / p.bytesTotal * 100 + 0.5);
}

void PreloaderClass::onFrame() {
  txtPerct = loadedPercent(progress());
  if (txtPerct > loadedval) loadedval += 1;
  if (loadedval <= 100 && txtPerct >= 100 && !loadingVar && loadedval >= 100) {
    loadingVar = true;
    // The handler comes off before the one-second wait, so the hand-over is scheduled once.
    off(tr::Ev::EnterFrame, this, &PreloaderClass::onFrame);
    after(1000, [this] {
      if (auto* shell = shellOf(*this)) shell->preloaderDone();
    });
  }
}

}  // namespace shell
