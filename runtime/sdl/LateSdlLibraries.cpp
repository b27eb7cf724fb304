/*
 * Gives the file names SDL_mixer and SDL_image may go by and fills in their function pointers,
 * which stay null until the base class's open() has loaded the library and run bindAll().
 */
#include "runtime/sdl/LateSdlLibraries.h"

namespace tr {

// The Linux and Android names first, then macOS's and Windows's.
MixerLibrary::MixerLibrary()
    : LateLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"}) {}

bool MixerLibrary::bindAll() {
  // The chain stops at the first missing function, so error() names that one and the pointers
  // after it stay null.
  return bind("Mix_OpenAudio", openAudio) && bind("Mix_CloseAudio", closeAudio) && bind("Mix_QuerySpec", querySpec) &&
         bind("Mix_LoadWAV_RW", loadWavRw) && bind("Mix_QuickLoad_RAW", quickLoadRaw) &&
         bind("Mix_FreeChunk", freeChunk) && bind("Mix_PlayChannelTimed", playChannelTimed) &&
         bind("Mix_HaltChannel", haltChannel) && bind("Mix_Playing", playing);
}

ImageLibrary::ImageLibrary()
    : LateLibrary({"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"}) {}

bool ImageLibrary::bindAll() {
  return bind("IMG_Load", load) && bind("IMG_LoadSizedSVG_RW", loadSizedSvgRw) && bind("IMG_SavePNG", savePng);
}

MixerLibrary& mixerLibrary() {
  // Built on the first call, which C++ makes thread-safe; building it only stores the names and
  // loads nothing.
  static MixerLibrary library;
  return library;
}

ImageLibrary& imageLibrary() {
  static ImageLibrary library;
  return library;
}

}  // namespace tr
