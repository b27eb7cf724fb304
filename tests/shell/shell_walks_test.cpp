// The walks under tests/shell/walks: headless-driver command files played through the test levels.
// Their `shot` pictures go to the tests' temporary directory, twelve-rooms-shots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "tests/support/ShellGame.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> walks() {
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(fs::path(TR_TESTS_DIR) / "shell" / "walks"))
    if (e.path().extension() == ".txt") files.push_back(e.path().stem().string());
  std::sort(files.begin(), files.end());
  return files;
}

class Walk : public ::testing::TestWithParam<std::string> {};

TEST_P(Walk, PlaysThroughEveryCommand) {
  testsupport::ShellGame g;
  app::Driver driver(g.game(), testsupport::ShellGame::shooter());
  std::ostringstream out, err;
  std::string file = std::string(TR_TESTS_DIR) + "/shell/walks/" + GetParam() + ".txt";
  EXPECT_EQ(driver.runScript(file, out, err), 0) << err.str();
  std::cout << "pictures in " << testsupport::shotsDirectory().string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shell, Walk, ::testing::ValuesIn(walks()), [](const auto& info) { return info.param; });

}  // namespace
