// Text laid out in idle time: once a level has been shown and the window had time to spare, a
// change to any view of the level, with its props on any of their frames, lays out no text.
#include <gtest/gtest.h>

#include "runtime/render/Renderer.h"
#include "tests/support/PlayedGame.h"

namespace {

struct SoftwareTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

class TextAhead : public ::testing::TestWithParam<int> {};

TEST_P(TextAhead, EveryViewOfTheLevelIsReadyBeforeItsFirstFrame) {
  testsupport::PlayedGame g;
  g.toMenu();
  g.shell().lev = GetParam();
  g.shell().gotoAndStop(shell::kLevelPage);
  g.wait(1000);
  tr::Clip& level = *g.shell().bgClip;
  ASSERT_GT(level.totalFrames(), 1);

  SoftwareTarget target;
  tr::Renderer renderer(target.renderer, g.rt().assetsDir());
  renderer.drawFrame(g.rt(), tr::ScreenSize{});
  int slices = 0;
  while (renderer.prepareAhead(g.rt(), 4)) ASSERT_LT(++slices, 10000);
  const auto laidOut = renderer.painter().texts().rendered();

  for (int view = 1; view <= level.totalFrames(); ++view) {
    level.gotoAndStop(view);
    g.wait(2000);  // entry steps and animations run
    renderer.drawFrame(g.rt(), tr::ScreenSize{});
    EXPECT_EQ(renderer.painter().texts().rendered(), laidOut) << "view " << view << " (" << level.currentLabel()
                                                              << ") laid out text on its first frame";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TextAhead, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
