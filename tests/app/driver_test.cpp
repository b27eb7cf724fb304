#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver/Driver.h"

namespace {

app::GameOptions sceneOptions() {
  app::GameOptions o;
  o.headless = true;
  o.repl = true;
  o.sceneFile = std::string(TR_TESTS_DIR) + "/scenes/driver.json";
  o.storeDir = (std::filesystem::temp_directory_path() / "twelve-rooms-driver-test").string();
  o.seed = 1;
  return o;
}

std::vector<std::string> replAnswers(const std::string& input) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  std::istringstream in(input);
  std::ostringstream out;
  driver.runRepl(in, out);
  std::vector<std::string> lines;
  std::istringstream read(out.str());
  for (std::string l; std::getline(read, l);) lines.push_back(l);
  return lines;
}

TEST(HeadlessRepl, AnswersEveryLineWithExactlyOneLine) {
  auto lines = replAnswers(
      "get title.text\n"
      "# a comment\n"
      "\n"
      "frobnicate\n"
      "tree\n"
      "get spinner.frame\n"
      "expect spinner.frame == 9\n"
      "get nothing.here\n"
      "get title.exists\n"
      "press under\n"
      "log\n");
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Twelve Rooms");
  EXPECT_EQ(lines[1], "ok");
  EXPECT_EQ(lines[2], "ok");
  EXPECT_EQ(lines[3], "error: unknown command 'frobnicate'");
  EXPECT_NE(lines[4].find("play_btn"), std::string::npos);
  EXPECT_EQ(lines[5], "1");
  EXPECT_EQ(lines[6], "error: expected spinner.frame == 9, found 1");
  EXPECT_EQ(lines[7].rfind("error: no node at 'nothing'", 0), 0u);
  EXPECT_EQ(lines[8], "true");
  EXPECT_EQ(lines[9], "error: press under: a finger there touches cover instead");
  EXPECT_EQ(lines[10], "ok");
}

struct Comparison {
  const char* command;
  bool holds;
};

std::ostream& operator<<(std::ostream& out, const Comparison& c) { return out << c.command; }

class ExpectComparisons : public ::testing::TestWithParam<Comparison> {};

// Both sides compare as numbers when both read as numbers, else as texts; quotes are dropped.
TEST_P(ExpectComparisons, HoldOrFail) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  EXPECT_EQ(driver.run(GetParam().command).ok, GetParam().holds) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(
    Driver, ExpectComparisons,
    ::testing::Values(Comparison{"expect spinner.frame == 1", true}, Comparison{"expect spinner.frame == 1.0", true},
                      Comparison{"expect spinner.frame != 1", false}, Comparison{"expect spinner.frame < 2", true},
                      Comparison{"expect spinner.frame <= 1", true}, Comparison{"expect spinner.frame > 1", false},
                      Comparison{"expect spinner.frame >= 1", true}, Comparison{"expect play_btn.x == 100", true},
                      Comparison{"expect title.text == \"Twelve Rooms\"", true},
                      Comparison{"expect title.text == Twelve Rooms", true},
                      Comparison{"expect title.text != \"\"", true}, Comparison{"expect spinner.label == \"\"", false},
                      Comparison{"expect spinner.label == north", true},
                      Comparison{"expect spinner.frame ~ 1", false}, Comparison{"expect ghost.visible == true", false},
                      Comparison{"expect store.strloc == null", true}));

TEST(HeadlessDriver, CommandsWithBadArgumentsFailWithoutActing) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  for (const char* bad : {"wait", "wait -5", "wait soon", "frames x", "press", "key home", "focus sideways",
                          "ads ready banner", "ads close", "shot", "monkey many", "tap 1"}) {
    auto r = driver.run(bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_FALSE(r.text.empty()) << bad;
  }
  EXPECT_EQ(game.runtime().now(), 0);
}

TEST(HeadlessDriver, RestartStartsAFreshRunOnTheSameOptions) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  ASSERT_TRUE(driver.run("wait 1000").ok);
  EXPECT_EQ(driver.run("get spinner.frame").text, "3");
  ASSERT_TRUE(driver.run("restart").ok);
  EXPECT_EQ(game.runtime().now(), 0);
  EXPECT_EQ(driver.run("get spinner.frame").text, "1");
}

}  // namespace
