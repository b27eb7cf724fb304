#pragma once
// What the game is configured with rather than built with: the advert ids and the outside links
// (assets/settings.json).
#include <array>
#include <stdexcept>
#include <string>

namespace shell {

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Settings {
  std::string appID;                         // the advertising application id
  std::string bannerID;                      // banner unit
  std::string fullID;                        // interstitial unit
  std::string videoID;                       // video unit
  std::string storePage;                     // this game's page in the app store
  std::string developerPage;                 // the developer's page there
  std::array<std::string, 13> walkthroughs;  // index 1 to 12, one video per level
  std::array<std::string, 18> moreGames;     // index 1 to 17, the more-games panel's links
};

// Reads a settings file. Throws SettingsError naming the file and what is wrong with it.
Settings loadSettings(const std::string& path);
// The settings of the game being run: settings.json in the runtime's assets directory.
Settings gameSettings();

}  // namespace shell
