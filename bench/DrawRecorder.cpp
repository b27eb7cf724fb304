/*
 * Stands in for SDL's drawing functions by defining functions of the same names, which note each
 * call while a recording runs and then hand it to the real SDL function. One global pointer links
 * the two halves: start() aims it at the recording's own list and stop() clears it. Rectangles are
 * stored by value but renderers and textures as bare pointers, so those must still exist when
 * replay() runs.
 */
#include "bench/DrawRecorder.h"

#include <dlfcn.h>

namespace bench {
namespace {

// Points into the running DrawRecording, or is null. That object must stay in place until stop().
std::vector<DrawCall>* g_recording = nullptr;

// SDL's own function of that name, behind the one defined here.
template <class F>
F real(const char* name) {
  static_assert(sizeof(F) == sizeof(void*));
  // RTLD_NEXT searches the libraries loaded after this one; an ordinary lookup could find the
  // function defined here, which would then call itself.
  void* p = dlsym(RTLD_NEXT, name);
  F f;
  // dlsym returns a data pointer, so its bytes are copied into the function pointer instead of
  // cast; the assertion above guarantees equal sizes.
  __builtin_memcpy(&f, &p, sizeof f);
  return f;
}

void record(DrawCall c) {
  // SDL_RenderSetClipRect calls this without checking first, so the test is needed here too.
  if (g_recording) g_recording->push_back(std::move(c));
}

}  // namespace

void DrawRecording::start() {
  calls_.clear();
  g_recording = &calls_;
}

// The calls stay in the list for drawing() and replay().
void DrawRecording::stop() { g_recording = nullptr; }

std::size_t DrawRecording::drawing() const {
  std::size_t n = 0;
  // A FillRects call counts once however many rectangles it holds: a clear, a fill of 20 and a
  // copy make 3.
  for (const auto& c : calls_)
    if (c.kind == DrawCall::Clear || c.kind == DrawCall::FillRects || c.kind == DrawCall::Copy ||
        c.kind == DrawCall::CopyEx)
      ++n;
  return n;
}

void DrawRecording::replay() const {
  // Run this after stop(): the calls pass through the functions below, and this recording, if
  // still running, would append to the list being walked.
  for (const DrawCall& c : calls_) {
    switch (c.kind) {
      case DrawCall::Clear: SDL_RenderClear(c.renderer); break;
      case DrawCall::DrawColor: SDL_SetRenderDrawColor(c.renderer, c.r, c.g, c.b, c.a); break;
      case DrawCall::BlendMode: SDL_SetRenderDrawBlendMode(c.renderer, c.blend); break;
      // Null turns clipping off, which differs from an empty rectangle, so hasRect is kept beside
      // the rectangle.
      case DrawCall::ClipRect: SDL_RenderSetClipRect(c.renderer, c.hasRect ? &c.clip : nullptr); break;
      case DrawCall::FillRects:
        SDL_RenderFillRectsF(c.renderer, c.rects.data(), static_cast<int>(c.rects.size()));
        break;
      case DrawCall::Copy: SDL_RenderCopyF(c.renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst); break;
      case DrawCall::CopyEx:
        SDL_RenderCopyExF(c.renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, 0, nullptr, c.flip);
        break;
      case DrawCall::TextureAlpha: SDL_SetTextureAlphaMod(c.texture, c.a); break;
      case DrawCall::TextureColor: SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b); break;
    }
  }
}

}  // namespace bench

// ---- the functions standing in front of SDL's ------------------------------------------------

using bench::DrawCall;

extern "C" {

// C linkage and SDL's own signatures are needed for callers to link to these.
int SDL_RenderClear(SDL_Renderer* renderer) {
  // Looked up on the first call and kept for later ones.
  static auto f = bench::real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
  if (bench::g_recording) bench::record({.kind = DrawCall::Clear, .renderer = renderer});
  return f(renderer);
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  static auto f = bench::real<int (*)(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8)>("SDL_SetRenderDrawColor");
  if (bench::g_recording) bench::record({.kind = DrawCall::DrawColor, .renderer = renderer, .r = r, .g = g, .b = b, .a = a});
  return f(renderer, r, g, b, a);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
  static auto f = bench::real<int (*)(SDL_Renderer*, SDL_BlendMode)>("SDL_SetRenderDrawBlendMode");
  if (bench::g_recording) bench::record({.kind = DrawCall::BlendMode, .renderer = renderer, .blend = mode});
  return f(renderer, mode);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static auto f = bench::real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderSetClipRect");
  DrawCall c{.kind = DrawCall::ClipRect, .renderer = renderer, .hasRect = rect != nullptr};
  if (rect) c.clip = *rect;
  bench::record(std::move(c));
  return f(renderer, rect);
}

int SDL_RenderFillRectsF(SDL_Renderer* renderer, const SDL_FRect* rects, int count) {
  static auto f = bench::real<int (*)(SDL_Renderer*, const SDL_FRect*, int)>("SDL_RenderFillRectsF");
  // The rectangles are copied, since the caller's array need only last for this call.
  if (bench::g_recording)
    bench::record({.kind = DrawCall::FillRects, .renderer = renderer, .rects = {rects, rects + count}});
  return f(renderer, rects, count);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst) {
  static auto f = bench::real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
  if (bench::g_recording) {
    DrawCall c{.kind = DrawCall::Copy, .renderer = renderer, .texture = texture, .hasSrc = src != nullptr};
    if (src) c.src = *src;
    if (dst) c.dst = *dst;
    bench::record(std::move(c));
  }
  return f(renderer, texture, src, dst);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst,
                      const double angle, const SDL_FPoint* center, const SDL_RendererFlip flip) {
  static auto f = bench::real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                                      const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
  if (bench::g_recording) {
    DrawCall c{.kind = DrawCall::CopyEx, .renderer = renderer, .texture = texture, .hasSrc = src != nullptr};
    if (src) c.src = *src;
    if (dst) c.dst = *dst;
    c.flip = flip;
    bench::record(std::move(c));
  }
  return f(renderer, texture, src, dst, angle, center, flip);
}

int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
  static auto f = bench::real<int (*)(SDL_Texture*, Uint8)>("SDL_SetTextureAlphaMod");
  // Texture state names no renderer, so that field stays null here.
  if (bench::g_recording) bench::record({.kind = DrawCall::TextureAlpha, .texture = texture, .a = alpha});
  return f(texture, alpha);
}

int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
  static auto f = bench::real<int (*)(SDL_Texture*, Uint8, Uint8, Uint8)>("SDL_SetTextureColorMod");
  if (bench::g_recording) bench::record({.kind = DrawCall::TextureColor, .texture = texture, .r = r, .g = g, .b = b});
  return f(texture, r, g, b);
}

}  // extern "C"
