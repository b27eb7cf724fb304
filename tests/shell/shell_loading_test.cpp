// The loading page: it counts to 100 at one a frame, then waits a second before the menu.
#include <gtest/gtest.h>

#include "shell/PreloaderClass.h"
#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

// A fixed pair of loaded and total amounts, and whether the loading page ever gives way to the
// menu with it.
struct Loading {
  const char* what;
  shell::LoadProgress progress;
  bool reachesMenu;
};

std::ostream& operator<<(std::ostream& out, const Loading& l) { return out << l.what; }

// Reports the same progress at every call, so a half-loaded case stays half loaded however long
// the test waits.
class PreloaderWith : public shell::PreloaderClass {
 public:
  PreloaderWith(const tr::Symbol* s, shell::LoadProgress p) : PreloaderClass(s), p_(p) {}
  shell::LoadProgress progress() const override { return p_; }

 private:
  shell::LoadProgress p_;
};

class LoadingPage : public ::testing::TestWithParam<Loading> {};

TEST_P(LoadingPage, GivesWayToTheMenuOnlyWhenAllIsLoadedAndNeverBeforeTheMinimum) {
  shell::LoadProgress progress = GetParam().progress;
  // The replacement has to be registered before the game is built, because the game creates its
  // preloader on start-up. Declared first, it is also destroyed after the game.
  testsupport::ScopedClass preloader("PreloaderClass", [progress](const tr::Symbol* s) {
    return std::make_shared<PreloaderWith>(s, progress);
  });
  ShellGame g;
  // The count needs 100 frames, about 3333 ms, and the pause another 1000, so at 4332 ms even a
  // fully loaded game is still on frame 1.
  g.wait(4332);
  EXPECT_EQ(g.shell().currentFrame(), 1);
  // A further minute shows that an unfinished load never gets through. Frame 1 has no label, hence
  // the empty string.
  g.wait(60000);
  EXPECT_EQ(g.shell().currentLabel(), GetParam().reachesMenu ? "playPage" : "");
}

INSTANTIATE_TEST_SUITE_P(Shell, LoadingPage,
                         ::testing::Values(Loading{"everything from the start", {5000, 5000}, true},
                                           // Nothing to load counts as all loaded.
                                           Loading{"nothing to load", {0, 0}, true},
                                           Loading{"99.5 % rounds up to all", {995, 1000}, true},
                                           Loading{"half of it", {500, 1000}, false},
                                           Loading{"99.4 %", {994, 1000}, false}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST(LoadingPage, TheCountRisesAtMostOneAFrame) {
  EXPECT_EQ(shell::loadedPercent({1, 3}), 33);
  EXPECT_EQ(shell::loadedPercent({1, 2}), 50);
  ShellGame g;
  g.wait(1000);  // 30 frames
  // After 30 frames the count stands at 30 although the load is already at 100 percent: the count
  // trails the real figure by its one step a frame.
  g.run("expect preloader.loadedval == 30");
  g.run("expect preloader.txtPerct == 100");
  g.run("expect preloader.loadingVar == false");
}

}  // namespace
