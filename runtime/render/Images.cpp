#include "runtime/render/Images.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/Node.h"
#include "runtime/sdl/LateSdlLibraries.h"

namespace tr {
namespace {

bool isSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

}  // namespace

SDL_Texture* ImageCache::get(const std::string& file, int w, int h) {
  if (failed_.count(file)) return nullptr;
  bool svg = isSvg(file);
  auto it = loaded_.find(file);
  // A bitmap is read once; a vector picture is drawn again when its size changes much, so it
  // stays sharp without a new drawing on every frame of a tween.
  auto near = [](int a, int b) { return std::abs(a - b) * 8 <= b; };
  if (it != loaded_.end() && (!svg || (near(it->second.w, w) && near(it->second.h, h))))
    return it->second.texture.get();
  std::string path = assetsDir_ + "/" + file;
  ImageLibrary& img = imageLibrary();
  if (!img.open()) {
    trace("cannot draw the picture " + path + ": " + img.error());
    failed_.insert(file);
    return nullptr;
  }
  SDL_Surface* surface = nullptr;
  if (svg) {
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
      surface = img.loadSizedSvgRw(rw, std::max(w, 1), std::max(h, 1));
      SDL_RWclose(rw);
    }
  } else {
    surface = img.load(path.c_str());
  }
  TexturePtr tex = textureFrom(renderer_, surface);
  if (!tex) {
    trace("cannot draw the picture " + path + ": " + SDL_GetError());
    failed_.insert(file);
    return nullptr;
  }
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  Loaded& slot = loaded_[file];
  slot = {std::move(tex), w, h};
  return slot.texture.get();
}

}  // namespace tr
