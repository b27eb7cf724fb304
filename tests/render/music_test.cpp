#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "runtime/sdl/SdlStartup.h"
#include "runtime/services/SdlMusic.h"

namespace tr {
namespace {

const std::string kSounds = std::string(TR_ASSETS_DIR) + "/sound";

struct AudioDriver {
  explicit AudioDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
  ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST(Music, PlaysTheShippedLoopOnItsOwnChannelUntilStopped) {
  AudioDriver driver("dummy");
  auto log = std::make_shared<ServiceLog>();
  SdlMusic music(log, kSounds);
  ASSERT_TRUE(music.audible());

  int forever = music.play("bgSound", 0, INT_MAX);
  int once = music.play("bgSound", 1500, 1);  // from an offset
  EXPECT_EQ(music.playingChannels(), (std::vector<int>{forever, once}));
  music.stop(forever);
  EXPECT_EQ(music.playingChannels(), std::vector<int>{once});
  music.stopAll();
  EXPECT_TRUE(music.playingChannels().empty());
  int missing = music.play("noSuchSound", 0, 1);
  EXPECT_TRUE(music.playingChannels().empty()) << "a sound that is not there plays nothing";
  EXPECT_NE(missing, once);
  EXPECT_EQ(log->take(),
            "music.play(bgSound,0,2147483647); music.play(bgSound,1500,1); music.stop(1); music.stopAll(); "
            "music.play(noSuchSound,0,1)");

  // The loop itself: a few seconds of Ogg Vorbis, small enough to ship.
  std::string file = kSounds + "/bgSound.ogg";
  EXPECT_LT(std::filesystem::file_size(file), 100u * 1024);
  std::ifstream in(file, std::ios::binary);
  std::string head(64, '\0');
  in.read(head.data(), 64);
  EXPECT_EQ(head.substr(0, 4), "OggS");
  EXPECT_NE(head.find("vorbis"), std::string::npos);
  Mix_Chunk* decoded = Mix_LoadWAV(file.c_str());
  ASSERT_NE(decoded, nullptr) << Mix_GetError();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  double seconds = decoded->alen / double(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  EXPECT_GT(seconds, 3);
  EXPECT_LT(seconds, 15);
  Mix_FreeChunk(decoded);
}

TEST(Music, RunsSilentlyWithAWarningWhenThereIsNoAudioDevice) {
  AudioDriver driver("no-such-device");
  auto log = std::make_shared<ServiceLog>();
  ::testing::internal::CaptureStderr();
  SdlMusic music(log, kSounds);
  bool audible = music.audible();  // the device is looked for on a thread of its own
  std::string warning = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(audible);
  EXPECT_NE(warning.find("runs silently"), std::string::npos) << warning;

  int channel = music.play("bgSound", 0, INT_MAX);
  EXPECT_EQ(music.playingChannels(), std::vector<int>{channel}) << "the game still sees its music start";
  music.stopAll();
  EXPECT_TRUE(music.playingChannels().empty());
  EXPECT_EQ(log->take(), "music.play(bgSound,0,2147483647); music.stopAll()");
}

// The window's first frame is not held up by the audio device: what the game plays before the
// device is open starts once it is, unless the game stopped it meanwhile.
TEST(Music, WhatPlaysBeforeTheDeviceOpensStartsOnceItIsOpen) {
  AudioDriver driver("dummy");
  auto log = std::make_shared<ServiceLog>();
  SdlMusic music(log, kSounds, /*afterFirstFrame=*/true);
  int loop = music.play("bgSound", 0, INT_MAX);
  int stopped = music.play("bgSound", 1500, 1);
  music.stop(stopped);
  EXPECT_EQ(music.playingChannels(), std::vector<int>{loop}) << "the game sees its music start at once";
  firstFrameShown();
  ASSERT_TRUE(music.audible());
  EXPECT_EQ(music.playingChannels(), std::vector<int>{loop});
  EXPECT_EQ(log->take(), "music.play(bgSound,0,2147483647); music.play(bgSound,1500,1); music.stop(2)");
}

// Start-up work held for the window's first frame: it waits for the frame, work cancelled
// meanwhile never runs, and work asked for afterwards runs at once.
TEST(FirstFrame, WorkWaitsForItUnlessCancelledAndRunsAtOnceAfterIt) {
  int ran = 0;
  const int kept = afterFirstFrame([&] { ran += 1; });
  const int dropped = afterFirstFrame([&] { ran += 10; });
  if (kept == 0) GTEST_SKIP() << "the first frame was shown earlier in this process";
  EXPECT_EQ(ran, 0);
  cancelFirstFrameWork(dropped);
  firstFrameShown();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(afterFirstFrame([&] { ran += 100; }), 0);
  EXPECT_EQ(ran, 101);
}

}  // namespace
}  // namespace tr
