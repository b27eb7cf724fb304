/*
 * Hands out channel numbers and tracks which are started and not yet stopped; a sound never ends
 * by itself here.
 */
#include "runtime/services/HeadlessMusic.h"

#include <charconv>

namespace tr {
namespace {

// Shortest text that reads back as the same number: "0", "1500", "12.5".
std::string numberText(double value) {
  char buffer[32];
  // A double's shortest text is at most 24 characters, so the buffer always suffices; to_chars
  // adds no terminator, hence the end pointer.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

int HeadlessMusic::play(const std::string& sound, double startMs, int loops) {
  log_->add("music.play(" + sound + "," + numberText(startMs) + "," + std::to_string(loops) + ")");
  playing_.insert(nextChannel_);
  return nextChannel_++;
}

void HeadlessMusic::stop(int channel) {
  log_->add("music.stop(" + std::to_string(channel) + ")");
  playing_.erase(channel);
}

void HeadlessMusic::stopAll() {
  log_->add("music.stopAll()");
  playing_.clear();
}

std::vector<int> HeadlessMusic::playingChannels() const { return {playing_.begin(), playing_.end()}; }

}  // namespace tr
