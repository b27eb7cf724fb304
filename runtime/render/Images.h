#pragma once
// Artwork files named by the scene data (PNG, or SVG drawn at the size it is shown).
#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>

#include "runtime/render/Texture.h"

namespace tr {

class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, std::string assetsDir) : renderer_(renderer), assetsDir_(std::move(assetsDir)) {}
  // The picture of `file` (under the assets directory) for a `w` x `h` pixel box; null when it
  // cannot be read.
  SDL_Texture* get(const std::string& file, int w, int h);

 private:
  SDL_Renderer* renderer_;
  std::string assetsDir_;
  struct Loaded {
    TexturePtr texture;
    int w = 0, h = 0;  // the size an SVG was drawn at
  };
  std::map<std::string, Loaded> loaded_;
  std::set<std::string> failed_;
};

}  // namespace tr
