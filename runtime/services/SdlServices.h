#pragma once
// The platform services of the game in a window: real music, the system browser and the device's
// lifecycle. Each still records what it is asked in the services' log, as the headless ones do.
#include <string>

#include "runtime/services/HeadlessApp.h"
#include "runtime/services/Services.h"

namespace tr {

// Opens pages with SDL_OpenURL; a page that cannot be opened changes nothing in the game.
class SdlBrowser : public BrowserService {
 public:
  explicit SdlBrowser(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}
  void open(const std::string& url) override;

 private:
  std::shared_ptr<ServiceLog> log_;
};

// Keep-awake reaches the screen saver; exit ends the window's loop.
class SdlApp : public HeadlessApp {
 public:
  using HeadlessApp::HeadlessApp;
  void keepAwake() override;
};

// The given services with music, browser and lifecycle made real; the store, the advert
// stand-in and the random source stay as they are. Sounds are read from `assetsDir`/sound.
Services withSdlServices(Services services, const std::string& assetsDir);

}  // namespace tr
