#pragma once
// Music through SDL_mixer: a named sound is assets/sound/NAME.ogg, decoded once and played on a
// mixer channel. The audio device opens on a thread of its own, so a slow probe for a sound card
// never holds up the window; what the game plays meanwhile starts once the device is open.
// Without an audio device the game runs silently, after one warning.
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "runtime/services/HeadlessMusic.h"

namespace tr {

class SdlMusic : public MusicService {
 public:
  // With `afterFirstFrame` the device waits for the window's first frame before it opens.
  SdlMusic(std::shared_ptr<ServiceLog> log, std::string soundDir, bool afterFirstFrame = false);
  ~SdlMusic() override;
  SdlMusic(const SdlMusic&) = delete;
  SdlMusic& operator=(const SdlMusic&) = delete;

  // Plays `loops` times over (at least once) from `startMs`; the loops start there again.
  int play(const std::string& sound, double startMs, int loops) override;
  void stop(int channel) override;
  void stopAll() override;
  // Until the device is open, the channels the game started and has not stopped.
  std::vector<int> playingChannels() const override;
  // Whether sound is heard: waits for the device to be open or found missing (it opens now if
  // it was waiting for the first frame).
  bool audible();

 private:
  struct Wanted {
    std::string sound;
    double startMs;
    int loops;
  };
  void startOpening();  // the opening thread, once
  void waitOpened();    // until the device is open or found missing, starting now if need be
  void openDevice();    // on the opening thread
  void start(int channel, const Wanted& w);
  Mix_Chunk* chunk(const std::string& sound, double startMs);

  HeadlessMusic record_;  // the log and the channel numbers the game sees
  std::string soundDir_;
  mutable std::mutex mutex_;  // what follows, shared with the opening thread
  bool settled_ = false;      // the device is open, or there is none
  bool open_ = false;
  std::map<int, Wanted> wanted_;                                  // asked before the device settled
  std::map<std::string, Mix_Chunk*> sounds_;                      // whole sounds, by name
  std::map<std::pair<std::string, int>, Mix_Chunk*> fromOffset_;  // views into them from an offset
  std::map<int, int> mixerChannel_;                               // game channel -> mixer channel
  struct Opening {
    std::mutex mutex;
    std::future<void> done;
  };
  Opening opening_;
  int firstFrameWork_ = 0;
};

}  // namespace tr
