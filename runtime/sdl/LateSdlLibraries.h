#pragma once
// SDL_mixer and SDL_image, opened when first needed (see LateLibrary): the functions of each
// that the game calls. Sound opens on the audio device's own thread after the first frame, and
// pictures when the first one is drawn or saved.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>

#include "runtime/sdl/LateLibrary.h"

namespace tr {

class MixerLibrary : public LateLibrary {
 public:
  MixerLibrary();
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;

 private:
  bool bindAll() override;
};

class ImageLibrary : public LateLibrary {
 public:
  ImageLibrary();
  decltype(&IMG_Load) load = nullptr;
  decltype(&IMG_LoadSizedSVG_RW) loadSizedSvgRw = nullptr;
  decltype(&IMG_SavePNG) savePng = nullptr;

 private:
  bool bindAll() override;
};

// The process's own; open() them before calling their functions.
MixerLibrary& mixerLibrary();
ImageLibrary& imageLibrary();

}  // namespace tr
