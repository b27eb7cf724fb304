/*
 * Checks that a library opened at run time reports why it failed, does not try again, and, for
 * sound and pictures, has its functions bound. `Probe` asks for one function of the caller's
 * choice and counts how often binding was reached.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/sdl/LateSdlLibraries.h"

namespace tr {
namespace {

// A library standing for one that is missing, or that lacks a function the game calls.
class Probe : public LateLibrary {
 public:
  Probe(std::vector<std::string> files, const char* wanted) : LateLibrary(std::move(files)), wanted_(wanted) {}
  int binds = 0;

 private:
  bool bindAll() override {
    ++binds;
    // Only whether the lookup succeeds matters; the pointer is never called.
    void (*f)() = nullptr;
    return bind(wanted_, f);
  }
  const char* wanted_;
};

TEST(LateLibrary, SaysWhatIsMissingAndTriesOnlyOnce) {
  struct Case {
    std::vector<std::string> files;
    const char* function;
    std::string error;  // what the message names
    int binds;
  };
  // With no file to open, binding is never reached, so binds is 0. In the second case the second
  // name opens but lacks the function: binds is 1, and stays 1 after the second `open`.
  const Case cases[] = {
      {{"libno-such-thing.so.9", "no-such-thing.dll"}, "Mix_OpenAudio", "cannot open libno-such-thing.so.9", 0},
      {{"libno-such-thing.so.9", "libSDL2_mixer-2.0.so.0"},
       "Mix_NoSuchFunction",
       "libSDL2_mixer-2.0.so.0 has no function Mix_NoSuchFunction",
       1},
  };
  for (const Case& c : cases) {
    Probe p(c.files, c.function);
    EXPECT_FALSE(p.open());
    EXPECT_FALSE(p.open()) << "a failure stays a failure";
    EXPECT_NE(p.error().find(c.error), std::string::npos) << p.error();
    EXPECT_EQ(p.binds, c.binds);
  }
}

TEST(LateLibrary, SoundAndPicturesOpenWithEveryFunctionTheGameCalls) {
  MixerLibrary& mix = mixerLibrary();
  // Stops here on failure, since the pointers below are only worth checking once the library is
  // open.
  ASSERT_TRUE(mix.open()) << mix.error();
  EXPECT_TRUE(mix.openAudio && mix.closeAudio && mix.querySpec && mix.loadWavRw && mix.quickLoadRaw && mix.freeChunk &&
              mix.playChannelTimed && mix.haltChannel && mix.playing);
  ImageLibrary& img = imageLibrary();
  ASSERT_TRUE(img.open()) << img.error();
  EXPECT_TRUE(img.load && img.loadSizedSvgRw && img.savePng);
}

}  // namespace
}  // namespace tr
