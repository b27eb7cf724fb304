#pragma once
// The advertising stand-in on screen: the banner strip at the bottom centre, and a full-screen
// interstitial or video advert with a close button. Sizes are in device points, as real adverts
// are, so they do not stretch with the stage.
#include <SDL2/SDL.h>

#include "runtime/Node.h"
#include "runtime/render/Painter.h"
#include "runtime/services/Services.h"

namespace tr {

struct AdLayout {
  SDL_FRect screen, banner, card, close;  // pixels
};

// `density`: pixels per point.
AdLayout adLayout(int pixelW, int pixelH, double density);

void drawAdverts(Painter& painter, const AdService& ads, const AdLayout& layout);

// While a full-screen advert is shown it takes every press; a press and a release on its close
// button close it. The banner takes nothing: there is no advert behind it to open.
class AdPointer {
 public:
  // Each is true when the advert took the event, which the game then never sees.
  bool down(AdService& ads, const AdLayout& layout, Point pixel);
  bool up(AdService& ads, const AdLayout& layout, Point pixel);
  bool move(const AdService& ads) const { return ads.showing() || holding_; }
  bool overClose(const AdService& ads, const AdLayout& layout, Point pixel) const;

 private:
  bool holding_ = false;  // the advert took the press, so its release is the advert's too
  bool onClose_ = false;  // ... and it began on the close button
};

}  // namespace tr
