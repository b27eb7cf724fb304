// Random play over the shell and the test levels: after every press, move, back key, focus
// change and wait, at most one level clock runs, none runs off the level page, and the game is on
// one of its pages.
#include <gtest/gtest.h>

#include "tests/support/ShellGame.h"

namespace {

TEST(RandomPlay, KeepsTheShellsRulesForThreeThousandEvents) {
  testsupport::ShellGame g;
  g.wait(5000);
  EXPECT_TRUE(g.run("monkey 3000"));
}

}  // namespace
