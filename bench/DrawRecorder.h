#pragma once
// The SDL drawing calls of a stretch of code, recorded with their arguments so that a bare
// program can replay exactly the same calls. The recorder stands in front of SDL's own functions
// in the bench executable; outside a recording they pass straight through.
#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

namespace bench {

struct DrawCall {
  enum Kind { Clear, DrawColor, BlendMode, ClipRect, FillRects, Copy, CopyEx, TextureAlpha, TextureColor } kind = Clear;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool hasSrc = false, hasRect = false;
  SDL_Rect src{}, clip{};
  SDL_FRect dst{};
  std::vector<SDL_FRect> rects{};
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

class DrawRecording {
 public:
  // Records every drawing call made until stop(); one recording at a time.
  void start();
  void stop();
  const std::vector<DrawCall>& calls() const { return calls_; }
  // Calls that put pixels down (fills and copies), not state changes.
  std::size_t drawing() const;
  // Makes the same calls again, in order, straight to SDL.
  void replay() const;

 private:
  std::vector<DrawCall> calls_;
};

}  // namespace bench
