/*
 * Plays the game's music on mixer channels while a HeadlessMusic does the logging and numbering,
 * so the game gets a channel number whether or not a device exists. Until openDevice, on its own
 * thread, settles the outcome, play queues requests in wanted_; that thread then starts the queue,
 * and later plays start at once. mutex_ guards this handover, and start and chunk expect it held
 * and the device open.
 */
#include "runtime/services/SdlMusic.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "runtime/sdl/LateSdlLibraries.h"
#include "runtime/sdl/SdlStartup.h"

namespace tr {

SdlMusic::SdlMusic(std::shared_ptr<ServiceLog> log, std::string soundDir, bool afterFirstFrame)
    : record_(std::move(log)), soundDir_(std::move(soundDir)) {
  if (afterFirstFrame)
    firstFrameWork_ = tr::afterFirstFrame([this] { startOpening(); });
  else
    startOpening();
}

void SdlMusic::startOpening() {
  std::lock_guard lock(opening_.mutex);
  // A valid future means the opening has begun, so later calls do nothing.
  if (!opening_.done.valid()) opening_.done = std::async(std::launch::async, [this] { openDevice(); });
}

void SdlMusic::waitOpened() {
  startOpening();
  std::lock_guard lock(opening_.mutex);
  opening_.done.wait();
}

void SdlMusic::openDevice() {
  MixerLibrary& mix = mixerLibrary();
  bool ok = false;
  if (!mix.open()) {
    std::fprintf(stderr, "twelve-rooms: no sound (%s); the game runs silently\n", mix.error().c_str());
  } else {
    std::lock_guard sdl(sdlSubsystemLock());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "twelve-rooms: no audio device (%s); the game runs silently\n", SDL_GetError());
    } else if (mix.openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
      std::fprintf(stderr, "twelve-rooms: no audio device (%s); the game runs silently\n", SDL_GetError());
      // Undone here because the destructor returns early when open_ is false.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      ok = true;
    }
  }
  // Taken only after the slow device probe, so play and stop do not block on it. Settling and
  // emptying the queue happen under one lock, so a play cannot slip in between and be lost.
  std::lock_guard lock(mutex_);
  settled_ = true;
  open_ = ok;
  // The music asked for meanwhile starts now, from where it was asked to start.
  if (ok)
    for (const auto& [channel, w] : wanted_) start(channel, w);
  wanted_.clear();
}

SdlMusic::~SdlMusic() {
  cancelFirstFrameWork(firstFrameWork_);
  {
    std::lock_guard lock(opening_.mutex);
    // Once this wait ends the opening thread is done with open_, which is why it is read below
    // without mutex_.
    if (opening_.done.valid()) opening_.done.wait();
  }
  if (!open_) return;
  MixerLibrary& mix = mixerLibrary();
  mix.haltChannel(-1);
  for (auto& [key, c] : fromOffset_) mix.freeChunk(c);  // views: the samples belong to the whole sound
  for (auto& [name, c] : sounds_)
    if (c) mix.freeChunk(c);
  mix.closeAudio();
  std::lock_guard sdl(sdlSubsystemLock());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMusic::audible() {
  // Waiting with mutex_ held would deadlock, as openDevice needs it to finish.
  waitOpened();
  std::lock_guard lock(mutex_);
  return open_;
}

Mix_Chunk* SdlMusic::chunk(const std::string& sound, double startMs) {
  MixerLibrary& mix = mixerLibrary();
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) {
    std::string path = soundDir_ + "/" + sound + ".ogg";
    Mix_Chunk* whole = mix.loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!whole) std::fprintf(stderr, "twelve-rooms: cannot play the sound %s: %s\n", path.c_str(), SDL_GetError());
    // A failed load is stored as null, so it is tried and reported once per name.
    it = sounds_.emplace(sound, whole).first;
  }
  Mix_Chunk* whole = it->second;
  if (!whole || startMs <= 0) return whole;
  auto key = std::make_pair(sound, static_cast<int>(startMs));
  if (auto v = fromOffset_.find(key); v != fromOffset_.end()) return v->second;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  mix.querySpec(&freq, &format, &channels);
  Uint32 frame = static_cast<Uint32>(channels * (SDL_AUDIO_BITSIZE(format) / 8));
  // Cut to whole frames so that the channels stay aligned: 1500 ms at 44100 Hz in 16-bit stereo is
  // 66150 frames of 4 bytes, offset 264600.
  Uint32 offset = static_cast<Uint32>(startMs * freq / 1000) * frame;
  if (offset >= whole->alen) return nullptr;
  Mix_Chunk* view = mix.quickLoadRaw(whole->abuf + offset, whole->alen - offset);
  fromOffset_[key] = view;
  return view;
}

int SdlMusic::play(const std::string& sound, double startMs, int loops) {
  int channel = record_.play(sound, startMs, loops);
  std::lock_guard lock(mutex_);
  if (!settled_)
    wanted_[channel] = {sound, startMs, loops};
  else if (open_)
    start(channel, {sound, startMs, loops});
  return channel;
}

// Loops of 3 become 2 repeats, and 0 or less still plays once.
void SdlMusic::start(int channel, const Wanted& w) {
  Mix_Chunk* c = chunk(w.sound, w.startMs);
  if (!c) return;
  // The mixer counts the plays after the first; the game's largest count means for ever.
  int again = w.loops == INT_MAX ? -1 : std::max(w.loops, 1) - 1;
  int mixer = mixerLibrary().playChannelTimed(-1, c, again, -1);
  if (mixer < 0) return;
  // The mixer reuses channels whose sound has ended; a stale entry left here would let stop on the
  // old game channel halt the new sound.
  std::erase_if(mixerChannel_, [&](const auto& kv) { return kv.second == mixer; });
  mixerChannel_[channel] = mixer;
}

void SdlMusic::stop(int channel) {
  record_.stop(channel);
  std::lock_guard lock(mutex_);
  wanted_.erase(channel);
  auto it = mixerChannel_.find(channel);
  if (it == mixerChannel_.end()) return;
  mixerLibrary().haltChannel(it->second);
  mixerChannel_.erase(it);
}

void SdlMusic::stopAll() {
  record_.stopAll();
  std::lock_guard lock(mutex_);
  wanted_.clear();
  if (open_) mixerLibrary().haltChannel(-1);
  mixerChannel_.clear();
}

std::vector<int> SdlMusic::playingChannels() const {
  std::lock_guard lock(mutex_);
  // Without a device nothing reports an end, so a channel counts as playing until it is stopped.
  if (!open_) return record_.playingChannels();
  std::vector<int> out;
  for (const auto& [channel, mixer] : mixerChannel_)
    if (mixerLibrary().playing(mixer)) out.push_back(channel);
  return out;
}

}  // namespace tr
