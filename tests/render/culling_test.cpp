// What cannot be seen is not drawn: a thing put away off the stage, and whatever lies under an
// opaque view that covers the whole stage. Each caption laid out is one the frame drew.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/render/Renderer.h"
#include "tests/support/RuntimeFixture.h"

namespace tr {
namespace {

constexpr Color kViewFill{90, 120, 150, 255};

struct CoveredRoom : test::World {
  std::shared_ptr<Clip> root;
  CoveredRoom() {
    Symbol& thing = book.add("thing", 1, 200, 100);
    thing.frames[0].look.fill = Color{200, 180, 150, 255};
    thing.frames[0].look.caption = "a drawer";
    Symbol& away = book.add("away", 1, 200, 100);
    away.frames[0].look.fill = Color{200, 180, 150, 255};
    away.frames[0].look.caption = "a key, put away";
    Symbol& view = book.add("view", 1, 1280, 720);
    view.frames[0].look.fill = kViewFill;
    Symbol& note = book.add("note", 1, 300, 80);
    note.frames[0].look.caption = "a note on the wall";
    Symbol& room = book.add("room", 1, 1280, 720);
    test::place(room, "under", "thing", 1, 1, 100, 100);
    test::place(room, "away", "away", 1, 1, 100, 1500);
    test::place(room, "view", "view", 1, 1);
    test::place(room, "note", "note", 1, 1, 500, 300);
    root = showRoot("room");
  }
};

struct CullCase {
  const char* name;
  std::function<void(Clip& root)> change;
  std::uint64_t captionsDrawn;  // "a note on the wall", and "a drawer" when it shows
  Color atDrawer;               // the pixel in the drawer's corner
};

class Culling : public ::testing::TestWithParam<CullCase> {};

TEST_P(Culling, LeavesOutOnlyWhatCannotBeSeen) {
  CoveredRoom room;
  GetParam().change(*room.root);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    Renderer renderer(sdl, room.rt.assetsDir());
    renderer.drawFrame(room.rt, ScreenSize{});
    EXPECT_EQ(renderer.painter().texts().rendered(), GetParam().captionsDrawn);
  }
  SDL_RenderPresent(sdl);
  Uint8 r, g, b, a;
  SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[110 * (surface->pitch / 4) + 110], surface->format, &r, &g,
              &b, &a);
  EXPECT_NEAR(r, GetParam().atDrawer.r, 2);
  EXPECT_NEAR(g, GetParam().atDrawer.g, 2);
  EXPECT_NEAR(b, GetParam().atDrawer.b, 2);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

constexpr Color kDrawer{200, 180, 150, 255};
constexpr Color kHalfway{145, 150, 150, 255};  // the view at half opacity over the drawer

INSTANTIATE_TEST_SUITE_P(
    Views, Culling,
    ::testing::Values(CullCase{"OpaqueViewCoversTheRoom", [](Clip&) {}, 1, kViewFill},
                      CullCase{"HalfSeenViewShowsTheRoomThrough", [](Clip& r) { r.clip("view")->setAlpha(0.5); }, 2,
                               kHalfway},
                      CullCase{"HiddenViewShowsTheRoom", [](Clip& r) { r.clip("view")->visible = false; }, 2, kDrawer},
                      CullCase{"ViewMovedAsideShowsTheRoom", [](Clip& r) { r.clip("view")->x = 400; }, 2, kDrawer},
                      CullCase{"ThingBroughtBackOnStageIsDrawn",
                               [](Clip& r) {
                                 r.clip("view")->visible = false;
                                 r.clip("away")->y = 400;
                               },
                               3, kDrawer}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tr
