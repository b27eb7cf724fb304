/*
 * Composes a frame from letterbox, stage and adverts, and uses idle time to lay out texts that
 * later frames may need. Each drawn frame stores its view and marks a survey as due; the next
 * prepareAhead() call turns that into a queue, which it and later calls work off in slices. A
 * screenshot runs the same drawing on a software renderer over a surface in memory.
 */
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "runtime/render/Palette.h"
#include "runtime/render/SceneDrawer.h"
#include "runtime/sdl/LateSdlLibraries.h"
#include "runtime/services/SdlAdOverlay.h"

namespace tr {

void Renderer::drawFrame(Runtime& rt, const ScreenSize& screen) {
  SDL_Renderer* sdl = painter_.sdl();
  StageView view = fitStage(screen, rt.display());
  // Things put away below the stage (y 1500) stay out of the letterbox.
  Point a = view.toPixels({0, 0}), b = view.toPixels({kStageWidth, kStageHeight});
  SDL_Rect clip{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
  // The clear is needed only when the stage leaves part of the screen bare.
  if (clip.x > 0 || clip.y > 0 || clip.w < screen.pixelW || clip.h < screen.pixelH) {
    SDL_SetRenderDrawColor(sdl, palette::kLetterbox.r, palette::kLetterbox.g, palette::kLetterbox.b, 255);
    SDL_RenderClear(sdl);
  }
  SDL_RenderSetClipRect(sdl, &clip);
  SceneDrawer drawer(painter_, view);
  // This also stores the cover in the drawer, so draw() need not search for it again.
  if (!drawer.coversStage(rt.stage()))
    painter_.fill({static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                   static_cast<float>(clip.h)},
                  palette::kStage);
  drawer.draw(rt.stage(), &rt);
  // The adverts are laid out on the whole screen, so the stage's clip must be lifted first.
  SDL_RenderSetClipRect(sdl, nullptr);
  lastView_ = view;
  surveyDue_ = true;

  if (const AdService* ads = rt.services().ads.get())
    drawAdverts(painter_, *ads, adLayout(screen.pixelW, screen.pixelH, screen.density()));
  painter_.endFrame();
}

bool Renderer::prepareAhead(Runtime& rt, int budgetMs) {
  if (!lastView_) return false;
  // The deadline is set before the survey, so the survey's time counts against the budget. The
  // survey itself is not cut short; a long one just leaves no time for layout in this call.
  const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(budgetMs, 0));
  if (surveyDue_) {
    // What the picture may show next changes with what it shows now.
    surveyDue_ = false;
    std::vector<TextSurvey::Entry*> entries;
    std::vector<TextRequest> loose;
    SceneDrawer(painter_, *lastView_)
        .survey(
            rt.stage(), [&rt](const std::string& n) { return rt.symbol(n); }, survey_, entries, loose);
    // The queue is rebuilt from what the tree shows now, which drops texts wanted only by an
    // earlier picture.
    ahead_.clear();
    std::unordered_set<std::string> queued;
    TextCache& texts = painter_.texts();
    // True when the text is laid out already; else it joins the queue, once.
    auto ready = [&](const TextRequest& req) {
      if (texts.touch(req)) return true;
      if (queued.insert(TextCache::keyOf(req)).second) ahead_.push_back(req);
      return false;
    };
    // What was found all laid out is not looked at again until the cache forgets something.
    for (TextSurvey::Entry* e : entries) {
      if (e->readyAt == texts.generation()) continue;
      bool all = true;
      // ready() stands before `all` so that it runs for each text; the other way round, the first
      // miss would keep the rest out of the queue.
      for (const auto& req : e->texts) all = ready(req) && all;
      if (all) e->readyAt = texts.generation();
    }
    for (const auto& req : loose) ready(req);
  }
  // Input waiting ends the slice: the player comes first.
  while (!ahead_.empty() && SDL_GetTicks64() < until && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
    // Called only to fill the cache; the block returned is not needed here.
    painter_.texts().block(ahead_.front());
    ahead_.pop_front();
  }
  return !ahead_.empty();
}

bool writeScreenshot(Runtime& rt, const std::string& pngPath, std::string& error) {
  constexpr int kW = static_cast<int>(kStageWidth), kH = static_cast<int>(kStageHeight);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (!surface) return error = SDL_GetError(), false;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl(SDL_CreateSoftwareRenderer(surface.get()),
                                                                    &SDL_DestroyRenderer);
  if (!sdl) return error = SDL_GetError(), false;
  {
    // The inner scope destroys the painter's textures before the SDL renderer they belong to, and
    // the surface, declared first, outlives both.
    Renderer renderer(sdl.get(), rt.assetsDir());
    renderer.drawFrame(rt, ScreenSize{kW, kH, kW, kH});
    // Presenting carries out drawing SDL may still hold in its queue, so the surface is complete
    // before it is saved.
    SDL_RenderPresent(sdl.get());
  }
  ImageLibrary& img = imageLibrary();
  if (!img.open()) return error = img.error(), false;
  if (img.savePng(surface.get(), pngPath.c_str()) != 0) return error = SDL_GetError(), false;
  return true;
}

}  // namespace tr
