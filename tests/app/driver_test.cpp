/*
 * Plays short headless games on a small scene file and checks what the driver's text commands
 * answer, refuse and change, then how command lines are parsed. A Driver acts on the Game it is
 * given, so the tests send commands through run, runRepl or runScript and read the game's own
 * clock to see whether a command acted. The command-line cases need no game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver/Driver.h"
#include "app/driver/GameOptions.h"
#include "tests/support/CaseNames.h"

namespace {

// The fixed seed keeps runs repeatable. The store folder is the same for each game built here, so
// the case that expects store.strloc to be null relies on no test leaving a value under that key.
app::GameOptions sceneOptions() {
  app::GameOptions o;
  o.headless = true;
  o.repl = true;
  o.sceneFile = std::string(TR_TESTS_DIR) + "/scenes/driver.json";
  o.storeDir = (std::filesystem::temp_directory_path() / "twelve-rooms-driver-test").string();
  o.seed = 1;
  return o;
}

// Plays the input on a fresh game and returns the printed answers, one entry per line. A final
// newline adds no entry, so "ok\nok\n" gives two, but an empty answer between others still counts.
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

// Answers are matched to input by position, so comments and blank lines must be answered too, and
// an error must not end the session. The whole listing of tree has to fit on one line.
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
  // With position 0, rfind can only match at the very start, so this tests a prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(lines[7].rfind("error: no node at 'nothing'", 0), 0u);
  EXPECT_EQ(lines[8], "true");
  EXPECT_EQ(lines[9], "error: press under: a finger there touches cover instead");
  EXPECT_EQ(lines[10], "ok");
}

// holds is the expected ok of the command. False covers a comparison that does not hold as well as
// a command that cannot be evaluated, such as one with the operator ~ or the missing node ghost.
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

// Frame 1 equals 1.0 only as a number, since the texts differ. An unquoted right side may contain
// spaces. The index keeps the test names unique, as gtest requires, even if two commands give the
// same caseName.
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
                      Comparison{"expect store.strloc == null", true}),
    [](const auto& info) { return testsupport::caseName(info.param.command) + "_" + std::to_string(info.index); });

TEST(HeadlessDriver, CommandsWithBadArgumentsFailWithoutActing) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  for (const char* bad : {"wait", "wait -5", "wait soon", "frames x", "press", "key home", "focus sideways",
                          "ads ready banner", "ads close", "shot", "monkey many", "tap 1", "wait 1 2", "tree a b"}) {
    auto r = driver.run(bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_FALSE(r.text.empty()) << bad;
  }
  // All the commands ran on one game, so one look at the clock is enough: a wait or frames that
  // was carried out would have moved it off 0.
  EXPECT_EQ(game.runtime().now(), 0);
}

// Numbers past what a command takes are refused whole, never cut to fit or left to run for ever.
TEST(HeadlessDriver, NumbersPastTheirBoundAreErrors) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  ASSERT_TRUE(driver.run("wait 4500").ok);
  // 86400001 is one past the longest wait. 4294967296 is 2 to the 32nd and would become 0 if cut
  // to 32 bits, a count monkey accepts below; 3000000000 would turn negative as a signed 32-bit
  // number.
  for (const char* bad : {"wait 9223372036854775807", "wait 99999999999999999999", "wait 86400001", "wait 10000000000",
                          "frames 3000000000", "frames 2592001", "monkey 4294967296", "monkey 3000000000",
                          "monkey 100000001"}) {
    auto r = driver.run(bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_NE(r.text.find("at most"), std::string::npos) << bad << ": " << r.text;
  }
  EXPECT_EQ(game.runtime().now(), 4500);
  EXPECT_TRUE(driver.run("monkey 0").ok);
  ASSERT_TRUE(driver.run("wait 86400000").ok);  // a whole day is still a wait
  // The bound is for one command, not for the clock, which now stands at 86404500. The sum also
  // shows that monkey 0 took no time.
  EXPECT_EQ(game.runtime().now(), 4500 + 86400000);
}

// Every command that names a node fails the same way when nothing is there, and a path with an
// empty part names nothing.
TEST(HeadlessDriver, AMissingNodeOrAnEmptyPathPartFailsEveryCommand) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  for (const char* bad : {"tree ghost", "tree play_btn.ghost", "get ghost.x", "press ghost", "tap ghost",
                          "press play_btn.", "get play_btn.", "get .play_btn", "get play_btn..x", "tree play_btn.",
                          "expect play_btn..x == 100"}) {
    auto r = driver.run(bad);
    EXPECT_FALSE(r.ok) << bad;
  }
  EXPECT_NE(driver.run("press play_btn.").text.find("empty part"), std::string::npos);
  EXPECT_NE(driver.run("tree ghost").text.find("nothing named 'ghost'"), std::string::npos);
  EXPECT_TRUE(driver.run("tree play_btn").ok);
  auto repl = replAnswers("tree ghost\ntree play_btn\n");
  ASSERT_EQ(repl.size(), 2u);
  EXPECT_EQ(repl[0].rfind("error: tree ghost: no such node", 0), 0u) << repl[0];
  EXPECT_EQ(repl[1].rfind("play_btn", 0), 0u) << repl[1];
}

TEST(HeadlessDriver, AScriptThatIsAFolderOrMissingFails) {
  app::Game game(sceneOptions());
  app::Driver driver(game);
  std::ostringstream out, err;
  // A folder needs its own check because on Linux a file stream can open one and then read
  // nothing, which would look like an empty script.
  EXPECT_EQ(driver.runScript(TR_TESTS_DIR, out, err), 1);
  EXPECT_NE(err.str().find("it is a folder"), std::string::npos) << err.str();
  EXPECT_EQ(driver.runScript(std::string(TR_TESTS_DIR) + "/no-such-script.txt", out, err), 1);
}

// name becomes part of the test name, so it must be unique and a valid gtest name. error is a
// piece of the expected message, not all of it.
struct CommandLine {
  const char* name;
  std::vector<std::string> args;
  const char* error;  // empty: accepted
};

class CommandLines : public ::testing::TestWithParam<CommandLine> {};

TEST_P(CommandLines, AreReadOrRefused) {
  std::string error;
  auto options = app::parseCommandLine(GetParam().args, error);
  if (std::string(GetParam().error).empty()) {
    EXPECT_TRUE(options) << error;
  } else {
    EXPECT_FALSE(options);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  }
}

// Both orders of --script and --repl are tried, because the refusal must not depend on which comes
// first.
INSTANTIATE_TEST_SUITE_P(
    Driver, CommandLines,
    ::testing::Values(CommandLine{"Script", {"--headless", "--script", "a.txt"}, ""},
                      CommandLine{"Repl", {"--headless", "--repl", "--store", "/tmp/s"}, ""},
                      CommandLine{"ScriptAndRepl", {"--headless", "--repl", "--script", "a.txt"}, "cannot go together"},
                      CommandLine{"ReplAndScript", {"--headless", "--script", "a.txt", "--repl"}, "cannot go together"},
                      CommandLine{"EmptyStore", {"--headless", "--repl", "--store", ""}, "--store needs a folder"},
                      CommandLine{"StoreWithoutValue", {"--store"}, "needs a value"},
                      CommandLine{"HeadlessAlone", {"--headless"}, "needs --script FILE, --repl or --soak"},
                      CommandLine{"Soak", {"--headless", "--soak", "500", "--soak-level", "3"}, ""},
                      CommandLine{"SoakWithScript", {"--headless", "--soak", "5", "--script", "a.txt"}, "cannot go together"},
                      CommandLine{"SoakOfNoEvents", {"--headless", "--soak", "0"}, "--soak needs a number"},
                      CommandLine{"SoakPastItsBound", {"--headless", "--soak", "4294967296000"}, "--soak needs a number"},
                      CommandLine{"SoakLevelAlone", {"--headless", "--repl", "--soak-level", "3"}, "goes with --soak"},
                      CommandLine{"ReplInAWindow", {"--repl"}, "go with --headless"}),
    [](const ::testing::TestParamInfo<CommandLine>& info) { return std::string(info.param.name); });

// Frame 3 after 1000 ms must be back at 1, as in a new game. The same Driver answers after the
// restart, so it has to follow the game into its new run.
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
