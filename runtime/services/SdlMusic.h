#pragma once
// Music through SDL_mixer: a named sound is assets/sound/NAME.ogg, decoded once and played on a
// mixer channel. Without an audio device the game runs silently, after one warning.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>

#include "runtime/services/HeadlessMusic.h"

namespace tr {

class SdlMusic : public MusicService {
 public:
  SdlMusic(std::shared_ptr<ServiceLog> log, std::string soundDir);
  ~SdlMusic() override;
  SdlMusic(const SdlMusic&) = delete;
  SdlMusic& operator=(const SdlMusic&) = delete;

  // Plays `loops` times over (at least once) from `startMs`; the loops start there again.
  int play(const std::string& sound, double startMs, int loops) override;
  void stop(int channel) override;
  void stopAll() override;
  std::vector<int> playingChannels() const override;
  bool audible() const { return open_; }

 private:
  Mix_Chunk* chunk(const std::string& sound, double startMs);

  HeadlessMusic record_;  // the log and the channel numbers the game sees
  std::string soundDir_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> sounds_;                     // whole sounds, by name
  std::map<std::pair<std::string, int>, Mix_Chunk*> fromOffset_;  // views into them from an offset
  std::map<int, int> mixerChannel_;                               // game channel -> mixer channel
};

}  // namespace tr
