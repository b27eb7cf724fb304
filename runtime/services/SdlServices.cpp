#include "runtime/services/SdlServices.h"

#include <SDL2/SDL.h>

#include "runtime/Node.h"
#include "runtime/services/SdlMusic.h"

namespace tr {

void SdlBrowser::open(const std::string& url) {
  log_->add("browser.open(" + url + ")");
  if (SDL_OpenURL(url.c_str()) != 0) trace("cannot open " + url + ": " + SDL_GetError());
}

void SdlApp::keepAwake() {
  HeadlessApp::keepAwake();
  // Before the window exists the hint carries the wish; afterwards the call does.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  SDL_DisableScreenSaver();
}

Services withSdlServices(Services s, const std::string& assetsDir) {
  s.music = std::make_unique<SdlMusic>(s.log, assetsDir + "/sound", /*afterFirstFrame=*/true);
  s.browser = std::make_unique<SdlBrowser>(s.log);
  s.app = std::make_unique<SdlApp>(s.log);
  return s;
}

}  // namespace tr
