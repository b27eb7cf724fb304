#pragma once
// Music without a sound device: each start gets a new channel (from 1, never reused) and is
// recorded as "music.play(NAME,OFFSET_MS,LOOPS)".
#include <set>

#include "runtime/services/Services.h"

namespace tr {

class HeadlessMusic : public MusicService {
 public:
  explicit HeadlessMusic(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

  int play(const std::string& sound, double startMs, int loops) override;
  void stop(int channel) override;
  void stopAll() override;
  std::vector<int> playingChannels() const override;  // ascending

 private:
  std::shared_ptr<ServiceLog> log_;
  int nextChannel_ = 1;
  std::set<int> playing_;
};

}  // namespace tr
