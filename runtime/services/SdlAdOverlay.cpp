/*
 * Places, paints and takes the pointer for the on-screen adverts. adLayout turns the window size
 * into pixel rectangles; drawAdverts paints them and AdPointer tests presses against them, so both
 * need the same layout for the button to work where it is seen. What is shown is asked of the
 * AdService at each call, and AdPointer::up is the one place here that changes it.
 */
#include "runtime/services/SdlAdOverlay.h"

#include <algorithm>

#include "runtime/render/Palette.h"

namespace tr {
namespace {

// The right and bottom edges are outside, so two rectangles that merely touch never both hold a
// point.
bool inside(const SDL_FRect& r, Point p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

SDL_FRect inset(const SDL_FRect& r, float d) { return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; }

}  // namespace

AdLayout adLayout(int pixelW, int pixelH, double density) {
  auto W = static_cast<float>(pixelW), H = static_cast<float>(pixelH), d = static_cast<float>(density);
  AdLayout l;
  l.screen = {0, 0, W, H};
  // At 1920 by 1080 and density 2 the banner is 640 by 100 at (640, 980); a smaller window caps it
  // at its own size.
  float bw = std::min(320 * d, W), bh = std::min(50 * d, H);
  l.banner = {(W - bw) / 2, H - bh, bw, bh};
  l.card = {W * 0.2f, H * 0.22f, W * 0.6f, H * 0.56f};
  // The larger of 44 points and 8.5% of the height: 91.8 pixels in that example, not 88.
  float ch = std::max(44 * d, H * 0.085f), cw = ch * 2.6f, margin = ch * 0.4f;
  l.close = {W - cw - margin, margin, cw, ch};
  return l;
}

void drawAdverts(Painter& p, const AdService& ads, const AdLayout& l) {
  if (ads.bannerShown()) {
    const SDL_FRect& b = l.banner;
    float r = b.h * 0.12f;
    p.fill(b, palette::kAdStrip, r);
    p.stroke(b, palette::kAdEdge, std::max(1.0f, b.h * 0.03f), r);
    SDL_FRect badge{b.x + b.h * 0.25f, b.y + b.h * 0.25f, b.h * 0.8f, b.h * 0.5f};
    p.fill(badge, palette::kAdBadge, b.h * 0.1f);
    p.text("AD", badge, b.h * 0.3, true, TextAlign::Center, palette::kAdStrip);
    SDL_FRect words{badge.x + badge.w, b.y, b.x + b.w - badge.x - badge.w, b.h};
    p.text("Advertisement", words, b.h * 0.36, false, TextAlign::Center, palette::kAdText);
  }
  if (!ads.showing()) return;
  p.fill(l.screen, palette::kAdShade);
  const SDL_FRect& c = l.card;
  p.fill(c, palette::kAdCard, c.h * 0.05f);
  p.stroke(c, palette::kAdEdge, std::max(1.0f, c.h * 0.008f), c.h * 0.05f);
  SDL_FRect badge{c.x + c.w / 2 - c.h * 0.14f, c.y + c.h * 0.12f, c.h * 0.28f, c.h * 0.16f};
  p.fill(badge, palette::kAdBadge, badge.h * 0.2f);
  p.text("AD", badge, badge.h * 0.6, true, TextAlign::Center, palette::kAdStrip);
  SDL_FRect title{c.x, c.y + c.h * 0.34f, c.w, c.h * 0.2f};
  p.text("Advertisement", title, c.h * 0.13, true, TextAlign::Center, palette::kAdText);
  bool video = ads.shownKind() == AdKind::Video;
  SDL_FRect kind{c.x, c.y + c.h * 0.56f, c.w, c.h * 0.14f};
  p.text(video ? "Video advert" : "Interstitial advert", kind, c.h * 0.075, false, TextAlign::Center, palette::kAdText);
  SDL_FRect hint{c.x, c.y + c.h * 0.72f, c.w, c.h * 0.14f};
  p.text("Close it to go back to the game", hint, c.h * 0.06, false, TextAlign::Center, palette::kAdEdge);
  p.fill(l.close, palette::kAdButton, l.close.h * 0.2f);
  p.text("Close  \u00D7", inset(l.close, l.close.h * 0.1f), l.close.h * 0.42, true, TextAlign::Center, palette::kPaper);
}

bool AdPointer::overClose(const AdService& ads, const AdLayout& l, Point px) const {
  return ads.showing() && inside(l.close, px);
}

bool AdPointer::down(AdService& ads, const AdLayout& l, Point px) {
  if (!ads.showing()) return false;
  holding_ = true;
  onClose_ = inside(l.close, px);
  return true;
}

bool AdPointer::up(AdService& ads, const AdLayout& l, Point px) {
  // A release whose press came before the advert did is still kept from the game while the advert
  // shows.
  if (!holding_) return ads.showing();
  holding_ = false;
  // Sliding off the button before letting go cancels the close.
  if (onClose_ && ads.showing() && inside(l.close, px)) ads.close();
  onClose_ = false;
  return true;
}

}  // namespace tr
