#include "runtime/services/SdlMusic.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "runtime/sdl/SdlStartup.h"

namespace tr {

namespace {
// How long the device waits for a window's first frame before it opens all the same.
constexpr std::chrono::milliseconds kFirstFrameWait{2000};
}  // namespace

SdlMusic::SdlMusic(std::shared_ptr<ServiceLog> log, std::string soundDir, bool afterFirstFrame)
    : record_(std::move(log)), soundDir_(std::move(soundDir)) {
  opening_ = std::async(std::launch::async, [this, afterFirstFrame] { openDevice(afterFirstFrame); });
}

void SdlMusic::openDevice(bool afterFirstFrame) {
  if (afterFirstFrame) waitForFirstFrame(kFirstFrameWait);
  bool ok = false;
  {
    std::lock_guard sdl(sdlSubsystemLock());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "twelve-rooms: no audio device (%s); the game runs silently\n", SDL_GetError());
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
      std::fprintf(stderr, "twelve-rooms: no audio device (%s); the game runs silently\n", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      ok = true;
    }
  }
  std::lock_guard lock(mutex_);
  settled_ = true;
  open_ = ok;
  // The music asked for meanwhile starts now, from where it was asked to start.
  if (ok)
    for (const auto& [channel, w] : wanted_) start(channel, w);
  wanted_.clear();
}

SdlMusic::~SdlMusic() {
  opening_.wait();
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, c] : fromOffset_) Mix_FreeChunk(c);  // views: the samples belong to the whole sound
  for (auto& [name, c] : sounds_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  std::lock_guard sdl(sdlSubsystemLock());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMusic::audible() const {
  opening_.wait();
  std::lock_guard lock(mutex_);
  return open_;
}

Mix_Chunk* SdlMusic::chunk(const std::string& sound, double startMs) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) {
    std::string path = soundDir_ + "/" + sound + ".ogg";
    Mix_Chunk* whole = Mix_LoadWAV(path.c_str());
    if (!whole) std::fprintf(stderr, "twelve-rooms: cannot play the sound %s: %s\n", path.c_str(), Mix_GetError());
    it = sounds_.emplace(sound, whole).first;
  }
  Mix_Chunk* whole = it->second;
  if (!whole || startMs <= 0) return whole;
  auto key = std::make_pair(sound, static_cast<int>(startMs));
  if (auto v = fromOffset_.find(key); v != fromOffset_.end()) return v->second;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  Uint32 frame = static_cast<Uint32>(channels * (SDL_AUDIO_BITSIZE(format) / 8));
  Uint32 offset = static_cast<Uint32>(startMs * freq / 1000) * frame;
  if (offset >= whole->alen) return nullptr;
  Mix_Chunk* view = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
  fromOffset_[key] = view;
  return view;
}

int SdlMusic::play(const std::string& sound, double startMs, int loops) {
  int channel = record_.play(sound, startMs, loops);
  std::lock_guard lock(mutex_);
  if (!settled_) wanted_[channel] = {sound, startMs, loops};
  else if (open_) start(channel, {sound, startMs, loops});
  return channel;
}

void SdlMusic::start(int channel, const Wanted& w) {
  Mix_Chunk* c = chunk(w.sound, w.startMs);
  if (!c) return;
  // The mixer counts the plays after the first; the game's largest count means for ever.
  int again = w.loops == INT_MAX ? -1 : std::max(w.loops, 1) - 1;
  int mixer = Mix_PlayChannel(-1, c, again);
  if (mixer < 0) return;
  std::erase_if(mixerChannel_, [&](const auto& kv) { return kv.second == mixer; });
  mixerChannel_[channel] = mixer;
}

void SdlMusic::stop(int channel) {
  record_.stop(channel);
  std::lock_guard lock(mutex_);
  wanted_.erase(channel);
  auto it = mixerChannel_.find(channel);
  if (it == mixerChannel_.end()) return;
  Mix_HaltChannel(it->second);
  mixerChannel_.erase(it);
}

void SdlMusic::stopAll() {
  record_.stopAll();
  std::lock_guard lock(mutex_);
  wanted_.clear();
  if (open_) Mix_HaltChannel(-1);
  mixerChannel_.clear();
}

std::vector<int> SdlMusic::playingChannels() const {
  std::lock_guard lock(mutex_);
  if (!open_) return record_.playingChannels();
  std::vector<int> out;
  for (const auto& [channel, mixer] : mixerChannel_)
    if (Mix_Playing(mixer)) out.push_back(channel);
  return out;
}

}  // namespace tr
