// The save store "Vorrik": what a start restores, and what it refuses to restore.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

TEST(SaveStore, AFirstRunStartsWithEveryLevelOpenInEnglishAndNothingScored) {
  ShellGame g;
  g.toMenu();
  auto& s = g.shell();
  EXPECT_EQ(s.selectCnt, 12);
  EXPECT_EQ(s.strloc, 1);
  EXPECT_EQ(s.loc1, "");
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(s.gameScore[n] + s.timeCount[n], 0) << n;
  g.run("expect combobox.txt.text == english");
  g.run("expect combobox.flag.label == en");
  g.run("expect play_btn.txt.text == Play");
}

// One stored value and the field it restores: a value of the wrong type or outside what the game
// writes counts as not stored and leaves the field at its first-run value.
struct Restore {
  const char* what;
  ShellGame::StoreValues stored;
  const char* field;
  const char* value;
};

std::ostream& operator<<(std::ostream& out, const Restore& r) { return out << r.what; }

class Restoring : public ::testing::TestWithParam<Restore> {};

TEST_P(Restoring, TakesOnlyWhatTheGameCouldHaveWritten) {
  ShellGame g(GetParam().stored);
  // The value goes in quotes so that an empty one, as for loc1, still gives the comparison a
  // right-hand side.
  g.run(std::string("expect ") + GetParam().field + " == \"" + GetParam().value + "\"");
}

using V = tr::StoreValue;
// The type counts as much as the range: selectCnt is taken as the double 3.0 but refused as the
// int 3, and strloc the other way round. loc1 and loc2 are restored only as a pair beside a strloc
// of the same language; a refused pair leaves loc1 empty and loc2 at 0. A finish in t seconds
// scores 5000000 / t, as the 100 seconds worth 50000 further down show, so 5000001 is just over
// the one-second score. Two times of 2000000000 would already overflow a 32-bit total.
INSTANTIATE_TEST_SUITE_P(
    Shell, Restoring,
    ::testing::Values(
        Restore{"a language", {{"strloc", V(8)}}, "strloc", "8"},
        Restore{"language 0", {{"strloc", V(0)}}, "strloc", "1"},
        Restore{"language 34", {{"strloc", V(34)}}, "strloc", "1"},
        Restore{"a language as text", {{"strloc", V(std::string("8"))}}, "strloc", "1"},
        Restore{"a language as a double", {{"strloc", V(8.0)}}, "strloc", "1"},
        Restore{"a null language", {{"strloc", V()}}, "strloc", "1"},
        Restore{"a picked name and flag",
                {{"strloc", V(8)}, {"loc1", V(std::string("français"))}, {"loc2", V(8)}}, "loc1", "français"},
        Restore{"a name of another language than the texts",
                {{"strloc", V(12)}, {"loc1", V(std::string("français"))}, {"loc2", V(8)}}, "loc1", ""},
        Restore{"a name of no language", {{"strloc", V(12)}, {"loc1", V(std::string("Klingon"))}, {"loc2", V(12)}},
                "loc1", ""},
        Restore{"a name without its language", {{"loc1", V(std::string("français"))}, {"loc2", V(8)}}, "loc1", ""},
        Restore{"a name without a flag", {{"loc1", V(std::string("français"))}}, "loc1", ""},
        Restore{"a name with flag 0", {{"loc1", V(std::string("français"))}, {"loc2", V(0)}}, "loc1", ""},
        Restore{"a name with flag 40", {{"loc1", V(std::string("français"))}, {"loc2", V(40)}}, "loc2", "0"},
        Restore{"an empty name", {{"loc1", V(std::string())}, {"loc2", V(8)}}, "loc2", "0"},
        Restore{"three open tiles", {{"selectCnt", V(3.0)}}, "selectCnt", "3"},
        Restore{"thirteen open tiles", {{"selectCnt", V(13.0)}}, "selectCnt", "12"},
        Restore{"no open tile", {{"selectCnt", V(0.0)}}, "selectCnt", "12"},
        Restore{"open tiles as an int", {{"selectCnt", V(3)}}, "selectCnt", "12"},
        Restore{"open tiles not a number", {{"selectCnt", V(std::nan(""))}}, "selectCnt", "12"},
        Restore{"a score", {{"gameScore3", V(50000)}}, "gameScore3", "50000"},
        Restore{"a negative score", {{"gameScore3", V(-5)}}, "gameScore3", "0"},
        Restore{"a score past a one-second finish", {{"gameScore3", V(5000001)}}, "gameScore3", "0"},
        Restore{"a score as text", {{"gameScore3", V(std::string("50000"))}}, "gameScore3", "0"},
        Restore{"a time", {{"timeCount12", V(640)}}, "timeCount12", "640"},
        Restore{"a negative time", {{"timeCount12", V(-1)}}, "timeCount12", "0"},
        Restore{"a time too long to total", {{"timeCount12", V(2000000000)}}, "timeCount12", "0"}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST(SaveStore, ThreeOpenTilesOpenThreeAndTheStripShowsOnlyTheFirst) {
  ShellGame g({{"selectCnt", tr::StoreValue(3.0)}});
  g.toLevelSelect();
  // Frame 2 marks an open tile and frame 1 a locked one. The loop runs on to 14, so the tiles past
  // the twelve levels are checked as locked too.
  for (int n = 1; n <= 14; ++n)
    EXPECT_EQ(g.shell().clip("coml.comlevel.levl" + std::to_string(n))->currentFrame(), n <= 3 ? 2 : 1) << n;
  // Tile 2 is among the three open ones, so its press leads to addlevel; the press on tile 4 below
  // must leave the label at levelpage.
  app::CommandResult locked = app::Driver(g.game()).run("press coml.comlevel.levl2");
  EXPECT_TRUE(locked.ok);
  EXPECT_EQ(g.shell().currentLabel(), "addlevel");
  // Puts the shell back on the tile page, since the press above left it on addlevel.
  g.shell().gotoAndStop("levelpage");
  g.wait(100);
  g.run("press prevlevel");
  g.wait(1100);
  g.run("press coml.comlevel.levl4");
  EXPECT_EQ(g.shell().currentLabel(), "levelpage") << "a locked tile does not respond";
}

TEST(SaveStore, OneOpenTileHidesTheStripsArrowTowardTheFirstPage) {
  ShellGame g({{"selectCnt", tr::StoreValue(1.0)}});
  g.toLevelSelect();
  g.shell().lev = 5;
  // Leaving levelpage and entering it again makes the page set itself up for lev 5. With one tile
  // open, the strip must then stand at -2000 with nextlevel hidden.
  g.shell().gotoAndStop("addlevel");
  g.shell().gotoAndStop("levelpage");
  EXPECT_EQ(g.shell().node("coml.comlevel")->x, -2000);
  EXPECT_FALSE(g.shell().node("nextlevel")->visible);
}

// With fewer tiles stored, each first completion opens the next one.
TEST(SaveStore, AnExitOpensTheNextTileUpToTwelve) {
  ShellGame g({{"selectCnt", tr::StoreValue(2.0)}});
  // Level 2 is the last open tile here, so finishing it raises selectCnt from 2 to 3, in the store
  // and in the running shell alike.
  ASSERT_TRUE(g.complete(2, 3));
  g.run("expect store.selectCnt == 3");
  EXPECT_EQ(g.shell().selectCnt, 3);
}

// A stored score that cannot be right is replaced by the level's own at the next save.
TEST(SaveStore, AnExitOverwritesAStoredValueThatCannotBeRight) {
  // A negative number and a text both count as not stored, so neither stands in the way of the new
  // result: 100 seconds on level 4 give 5000000 / 100 = 50000.
  ShellGame g({{"gameScore4", tr::StoreValue(-7)}, {"timeCount4", tr::StoreValue(std::string("soon"))}});
  ASSERT_TRUE(g.complete(4, 100));
  g.run("expect store.gameScore4 == 50000");
  g.run("expect store.timeCount4 == 100");
}

TEST(SaveStore, AgainOnTheTotalsPageReloadsScoresAndTimesFromTheStore) {
  ShellGame g;
  ASSERT_TRUE(g.complete(1, 100));
  ASSERT_TRUE(g.complete(12, 50));
  // 100 seconds score 50000 and 50 seconds score 100000, together 150000; the times add up to 150
  // seconds, shown as 02:30.
  g.run("expect totalscore_mc.text == 150000");
  g.run("expect totaltime_mc.text == 02:30");
  g.run("press Again_btn");
  EXPECT_EQ(g.shell().currentLabel(), "playPage");
  EXPECT_EQ(g.shell().gameScore[1], 50000);
  // The reload changes only fields that have a stored value, so level 12's score stays in the
  // shell instead of dropping to 0.
  EXPECT_EQ(g.shell().gameScore[12], 100000) << "not stored, so kept";
}

// The picker shows the name and flag of the language the texts come from, whatever else the
// store holds beside it.
struct ShownLanguage {
  const char* what;
  ShellGame::StoreValues stored;
  const char* name;
  // Label of the frame the flag clip stands on, such as sp beside Español.
  const char* flag;
};

std::ostream& operator<<(std::ostream& out, const ShownLanguage& r) { return out << r.what; }

class PickerAfterRestore : public ::testing::TestWithParam<ShownLanguage> {};

TEST_P(PickerAfterRestore, ShowsTheLanguageOfTheTexts) {
  ShellGame g(GetParam().stored);
  g.toMenu();
  g.run(std::string("expect combobox.txt.text == \"") + GetParam().name + "\"");
  g.run(std::string("expect combobox.flag.label == ") + GetParam().flag);
}

// strloc alone decides. Where it is 12 the picker shows Español with sp, even beside the saved
// name english and flag 1; where it is absent, as in the row with flag 99, language 1 gives
// english and en. The last row has no saved name, so name and flag both have to come from 25.
INSTANTIATE_TEST_SUITE_P(
    Shell, PickerAfterRestore,
    ::testing::Values(
        ShownLanguage{"a saved pick", {{"strloc", V(12)}, {"loc1", V(std::string("Español"))}, {"loc2", V(12)}},
                      "Español", "sp"},
        ShownLanguage{"a made-up name", {{"strloc", V(12)}, {"loc1", V(std::string("Klingon"))}, {"loc2", V(12)}},
                      "Español", "sp"},
        ShownLanguage{"another language's name and flag",
                      {{"strloc", V(12)}, {"loc1", V(std::string("english"))}, {"loc2", V(1)}}, "Español", "sp"},
        ShownLanguage{"the right name with another flag",
                      {{"strloc", V(12)}, {"loc1", V(std::string("Español"))}, {"loc2", V(3)}}, "Español", "sp"},
        ShownLanguage{"a flag past the flags", {{"loc1", V(std::string("english"))}, {"loc2", V(99)}}, "english", "en"},
        ShownLanguage{"a language with no name saved", {{"strloc", V(25)}}, "Ελληνικά", "gk"}));

}  // namespace
