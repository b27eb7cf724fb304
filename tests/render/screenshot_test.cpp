/*
 * Draws a prepared room scene to an image file, loads the file back and checks single pixels
 * against expected colours. Each test builds its own RoomScene, changes its state, and only then
 * calls takeShot, since a shot shows the scene as it stood at that call. Colours are compared with
 * a tolerance per channel, or by summed brightness where only lighter or darker matters.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/render/Renderer.h"
#include "tests/render/RoomScene.h"

namespace tr {
namespace {

struct Shot {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
  Color at(int x, int y) const {
    // pitch counts bytes per row and may include padding, so it is divided by the 4 bytes of an
    // ARGB8888 pixel rather than using the width.
    Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }
};

// Uses EXPECT because ASSERT cannot return from a function with a result; on a failed load the
// Shot comes back empty, so callers must test surface before at().
Shot takeShot(Runtime& rt, const std::string& name) {
  std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
  std::string error;
  EXPECT_TRUE(writeScreenshot(rt, path, error)) << error;
  Shot s;
  if (SDL_Surface* loaded = IMG_Load(path.c_str()))
    s.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)), SDL_FreeSurface(loaded);
  EXPECT_TRUE(s.surface) << "cannot read back " << path;
  if (s.surface) {
    EXPECT_EQ(s.surface->w, 1280);
    EXPECT_EQ(s.surface->h, 720);
  }
  return s;
}

::testing::AssertionResult near(Color got, Color want, int tolerance = 2) {
  // Alpha is left out of the comparison.
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure() << "got rgb(" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want rgb(" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << ")";
  return ::testing::AssertionSuccess();
}

int brightness(Color c) { return c.r + c.g + c.b; }

constexpr Color kWall{0xd6, 0xca, 0xb4, 255};
constexpr Color kSlot{0x4d, 0x53, 0x61, 255};

TEST(Screenshot, DrawsFillsHonoursAlphaSkipsHiddenClipsAndGlows) {
  testing::RoomScene room;
  Glow selected;  // the game's selection highlight: white, blur 5, strength 4
  selected.color = {255, 255, 255, 255};
  selected.blurX = selected.blurY = 5;
  selected.strength = 4;
  room.root->findPath("storagedevice.stobj2")->setGlow(selected);

  Shot shot = takeShot(room.runtime, "room.png");
  if (!shot.surface) return;
  EXPECT_TRUE(near(shot.at(900, 100), kWall)) << "the root's fill";
  EXPECT_TRUE(near(shot.at(70, 150), kWall)) << "the hidden red clip is not drawn";
  // Half of the wall's 214, 202, 180 is 107, 101, 90, which is 6b, 65, 5a.
  EXPECT_TRUE(near(shot.at(70, 70), {0x6b, 0x65, 0x5a, 255}, 3)) << "black at alpha 0.5 over the wall";
  // Two pixels left of the glowing coin, inside its slot, against the same place at the key.
  EXPECT_GT(brightness(shot.at(153, 680)), brightness(kSlot) + 200) << "halo around the selected item";
  EXPECT_TRUE(near(shot.at(23, 680), kSlot)) << "no halo around an item not selected";
  // The loose tolerance still excludes a halo: the channels may reach 116, 120 and 131, a sum of
  // 367, while the check at x 153 needs more than 257 + 200 = 457.
  EXPECT_TRUE(near(shot.at(145, 680), {0x38, 0x3c, 0x47, 255}, 60)) << "the halo fades within a few pixels";
}

TEST(Screenshot, DrawsAFramesPictureInsteadOfItsFillAndFallsBackWhenItCannotBeRead) {
  testing::RoomScene room;
  Shot shot = takeShot(room.runtime, "pictures.png");
  if (!shot.surface) return;
  EXPECT_TRUE(near(shot.at(640, 580), {0x2f, 0x6e, 0x57, 255}, 4)) << "the rug's SVG, drawn to its size";
  EXPECT_TRUE(near(shot.at(640, 562), {0xe8, 0xd9, 0xb5, 255}, 40)) << "its stripe, scaled up tenfold";
  EXPECT_TRUE(near(shot.at(150, 552), {0xc0, 0x30, 0x30, 255})) << "a missing picture leaves the fill";
}

TEST(Screenshot, ShowsTheBannerAndAFullScreenAdvert) {
  testing::RoomScene room;
  room.ads().showBanner("banner", 320, 50, "bottom-center");
  Shot banner = takeShot(room.runtime, "banner.png");
  if (!banner.surface) return;
  EXPECT_FALSE(near(banner.at(640, 700), {0xa5, 0x8a, 0x68, 255}, 20)) << "the strip covers the bottom centre";
  EXPECT_TRUE(near(banner.at(400, 700), {0x38, 0x3c, 0x47, 255}, 60)) << "and no more than 320 points";

  room.ads().makeReady(AdKind::Video);
  room.ads().show(AdKind::Video);
  Shot advert = takeShot(room.runtime, "advert.png");
  if (!advert.surface) return;
  // The bare wall at this same point sums to 214 + 202 + 180 = 596.
  EXPECT_LT(brightness(advert.at(900, 100)), 120) << "the game is shaded behind the advert";
}

}  // namespace
}  // namespace tr
