// The language picker, the text lookup of the shell and the label props in 33 languages.
#include <gtest/gtest.h>

#include "shell/texts/LanguageTexts.h"
#include "shell/texts/TextLookup.h"
#include "tests/support/ShellGame.h"
#include "tests/support/CaseNames.h"

namespace {

using testsupport::ShellGame;

// The expected captions come from the same lookup the shell is built on. These tests therefore
// check which key and language a field shows; the lookup's own rules are tested in
// TextLookup_test.cpp. The key must include its closing "=".
std::string value(int language, const std::string& key) {
  return shell::lookupText(shell::languageText(language), key);
}

// Opens the list as a pointer does: by moving onto the picker.
void openPicker(ShellGame& g) {
  // The assertion below ends only this helper when it fails; the calling test goes on and reports
  // its own failures too.
  g.run("move combobox");
  ASSERT_TRUE(g.shell().node("langbox")->visible);
}

// The parameter is appended to the entry's path: "" presses langbox.lb8 itself and ".flag" the
// flag inside it.
class PickingLanguage : public ::testing::TestWithParam<const char*> {};

// Touching an entry's name or its flag picks the language just the same.
TEST_P(PickingLanguage, ChangesTheMenuAndDialogAtOnceAndIsSaved) {
  ShellGame g;
  g.toMenu();
  g.wait(100);
  openPicker(g);
  g.run(std::string("press langbox.lb8") + GetParam());
  auto& s = g.shell();
  // The number in the entry's name is the language number, so lb8 sets strloc to 8, and that is
  // also the frame of the rate button's face.
  EXPECT_EQ(s.strloc, 8);
  EXPECT_FALSE(s.node("langbox")->visible);
  g.run("expect combobox.txt.text == français");
  g.run("expect combobox.flag.label == fr");
  g.run("expect Rate_mc.Rate.frame == 8");
  // The menu is not entered again between the press and these checks, so picking must itself
  // refresh the captions of the menu and of the exit dialog.
  g.run("expect play_btn.txt.text == " + value(8, "IDS_TR_PLAY="));
  g.run("expect title1.txt.text == " + value(8, "IDS_TR_Title="));
  g.run("expect gamesClose_mc.aru.txt.text == " + value(8, "IDS_TR_ARE_YOU_SURE="));
  g.run("expect gamesClose_mc.yes_btn.txt.text == " + value(8, "IDS_TR_YES="));
  g.run("expect gamesClose_mc.no_btn.txt.text == " + value(8, "IDS_TR_NO="));
  // The choice is stored as a number and as the picker's caption, and flushed at once, so it
  // doesn't depend on a later save.
  g.run("expect store.strloc == 8");
  g.run("expect store.loc1 == français");
  g.run("expect store.loc2 == 8");
  EXPECT_NE(g.log().find("store.flush(Vorrik)"), std::string::npos);
}

// The empty parameter would give no usable test name, so it gets a fixed one; the other passes
// through caseName.
INSTANTIATE_TEST_SUITE_P(Shell, PickingLanguage, ::testing::Values("", ".flag"),
    [](const auto& info) { return std::string(info.param).empty() ? std::string("by_name") : testsupport::caseName(std::string("by") + info.param); });

TEST(Language, APickedLanguageSurvivesARestart) {
  ShellGame g;
  g.toMenu();
  openPicker(g);
  g.run("press langbox.lb25");
  // Nothing is set by hand after the restart: the language, the picker's caption and its flag must
  // come back from the store.
  g.restart();
  g.toMenu();
  g.wait(100);
  EXPECT_EQ(g.shell().strloc, 25);
  g.run("expect combobox.txt.text == Ελληνικά");
  g.run("expect combobox.flag.label == gk");
  g.run("expect play_btn.txt.text == " + value(25, "IDS_TR_PLAY="));
  g.run("expect title1.txt.text == " + value(25, "IDS_TR_Title="));
}

// An entry near the top and one near the end of the list are tried, so the list must hold while
// the pointer is anywhere between them, and hide once it is off both picker and list.
TEST(Language, TheListStaysWhileThePointerGoesFromThePickerOntoItAndHidesOffBoth) {
  ShellGame g;
  g.toMenu();
  EXPECT_FALSE(g.shell().node("langbox")->visible);
  openPicker(g);
  g.run("move langbox.lb3");
  EXPECT_TRUE(g.shell().node("langbox")->visible);
  g.run("move langbox.lb30");
  EXPECT_TRUE(g.shell().node("langbox")->visible);
  g.run("move 60 60");
  EXPECT_FALSE(g.shell().node("langbox")->visible);
}

TEST(Language, CaptionsOfOtherPagesChangeWhenTheyAreNextEntered) {
  ShellGame g;
  g.toMenu();
  // The level page is visited in English first. Its heading then holds an old caption, and the
  // last check can pass only if entering the page again refreshes it.
  g.shell().gotoAndStop("levelpage");
  g.wait(10);
  g.run("expect heading.txt.text == " + value(1, "IDS_TR_LEVEL_SELECT="));
  g.shell().gotoAndStop("playPage");
  openPicker(g);
  g.run("press langbox.lb3");
  g.run("press play_btn");
  g.wait(10);
  g.run("expect heading.txt.text == " + value(3, "IDS_TR_LEVEL_SELECT="));
}

// Every label prop, in a language other than English, on its page, shows the value of its key.
struct Label {
  // The page to be on, the path of the label without its ".txt" field, and the key whose value it
  // must show.
  std::string page, path, key;
};

class LabelProps : public ::testing::TestWithParam<int> {};

TEST_P(LabelProps, ShowTheValueOfTheirKeyInTheCurrentLanguage) {
  int language = GetParam();
  // The language is put in the store before the game starts, so this covers the captions a page
  // gets when entered, without the picker.
  ShellGame g({{"strloc", tr::StoreValue(language)}});
  g.toMenu();
  std::vector<Label> labels = {
      {"playPage", "play_btn", "IDS_TR_PLAY="},
      {"playPage", "title1", "IDS_TR_Title="},
      {"levelpage", "heading", "IDS_TR_LEVEL_SELECT="},
      {"levelpage", "coml.comlevel.soon", "IDS_TR_COMING_SOON="},
      {"levelpage", "more_btn", "IDS_TR_MORE_GAMES="},
      {"addlevel", "options", "IDS_TR_OPTION="},
      {"addlevel", "optionsPanel.menuBtn", "IDS_TR_MENU="},
      {"addlevel", "optionsPanel.walk_mc", "IDS_TR_WALKTHROUGH="},
      {"addlevel", "optionsPanel.sound", "IDS_TR_SOUND_OFF="},
      {"escapepage", "nextbtnn", "IDS_TR_NEXT="},
      {"escapepage", "headline", "IDS_TR_LEVELCOM_11="},
      {"escapepage", "scoreCaption", "IDS_TR_LEVEL_SCORE="},
      {"escapepage", "more_btn", "IDS_TR_MORE_GAMES="},
      {"scorepage", "headline", "IDS_TR_CONGRATULATION="},
      {"scorepage", "timeCaption", "IDS_TR_OVER_ALL_TIME="},
      {"scorepage", "scoreCaption", "IDS_TR_GAME_SCORE="},
      {"scorepage", "Again_btn", "IDS_TR_REPLAY="},
  };
  // Tile 10 shows its own key's value, never that of "IDS_TR_LEVEL_1=".
  for (int n = 1; n <= 14; ++n)
    labels.push_back({"levelpage", "coml.comlevel.levl" + std::to_string(n) + ".caption",
                      "IDS_TR_LEVEL_" + std::to_string(n) + "="});
  // The exit dialog's captions, over any page.
  labels.push_back({"playPage", "gamesClose_mc.aru", "IDS_TR_ARE_YOU_SURE="});
  // Each caption of the dialog is checked over a different page, since the dialog is available on
  // all of them.
  labels.push_back({"levelpage", "gamesClose_mc.yes_btn", "IDS_TR_YES="});
  labels.push_back({"scorepage", "gamesClose_mc.no_btn", "IDS_TR_NO="});

  // The result page's headline depends on the level just played; 11 makes it use LEVELCOM_11, the
  // key the table expects.
  g.shell().lev = 11;
  for (const auto& l : labels) {
    // Labels in a row on the same page share one visit. Passing through playPage makes each change
    // a new entry, and the 30 ms exceed the 10 ms the totals page needs to arm its buttons.
    if (g.shell().currentLabel() != l.page) {
      g.shell().gotoAndStop("playPage");
      g.shell().gotoAndStop(l.page);
      g.wait(30);
    }
    // Without this, a key missing from the text would compare "" with an empty field and pass.
    ASSERT_FALSE(value(language, l.key).empty()) << l.key;
    EXPECT_EQ(g.shell().textField(l.path + ".txt")->text, value(language, l.key))
        << "language " << language << ", " << l.page << ": " << l.path;
  }
}

// English, a right-to-left text, a text with Devanagari, one with a decoy line, Ukrainian.
INSTANTIATE_TEST_SUITE_P(Shell, LabelProps, ::testing::Values(1, 10, 13, 20, 33),
    [](const auto& info) { return "language" + std::to_string(info.param); });

// The caption names the action, not the state: with sound on it reads SOUND_OFF.
TEST(Language, TheSoundToggleNamesWhatAPressWouldDo) {
  ShellGame g;
  ASSERT_TRUE(g.playLevel(1));
  g.run("click options");
  g.wait(600);
  g.run("expect optionsPanel.sound.txt.text == " + value(1, "IDS_TR_SOUND_OFF="));
  g.run("click optionsPanel.sound");
  g.wait(10);
  g.run("expect optionsPanel.sound.txt.text == " + value(1, "IDS_TR_SOUND_ON="));
  // Leaves the level with the sound off and starts it anew. The panel must then open on frame 2
  // with the SOUND_ON caption, so the setting outlives the level.
  g.run("click optionsPanel.levelSelectBtn");
  ASSERT_TRUE(g.playLevel(1));
  g.run("click options");
  g.wait(600);
  g.run("expect optionsPanel.sound.frame == 2");
  g.run("expect optionsPanel.sound.txt.text == " + value(1, "IDS_TR_SOUND_ON="));
  // The toggle must also work back from a panel that opened in the off state, not just from one
  // switched while open.
  g.run("click optionsPanel.sound");
  g.wait(10);
  g.run("expect optionsPanel.sound.txt.text == " + value(1, "IDS_TR_SOUND_OFF="));
}

TEST(Language, AValueEndingInBlanksIsShownWithThem) {
  ShellGame g;
  g.toMenu();
  g.shell().gotoAndStop("scorepage");
  g.wait(10);
  std::string caption = g.shell().textField("timeCaption.txt")->text;
  // back() on an empty string is undefined, so the test has to stop here if the caption is
  // missing.
  ASSERT_FALSE(caption.empty());
  EXPECT_EQ(caption, value(1, "IDS_TR_OVER_ALL_TIME="));
  // The comparison above would also hold if the text file lost its blank; this line makes sure
  // that there is one to keep.
  EXPECT_EQ(caption.back(), ' ');
}

// The shell's lookup protocol: a key that no line holds leaves the last line's value part.
TEST(Language, AKeyNoTextHoldsGivesTheLookupsLeftover) {
  ShellGame g;
  g.toMenu();
  // commanString1 takes the key, getLanguage() does the lookup in the current language, and
  // commanString2 receives the result. Here the English text ends with a line feed, so the
  // leftover is the empty string.
  g.shell().commanString1 = "IDS_TR_NOTHING_LIKE_THIS=";
  g.shell().getLanguage();
  EXPECT_EQ(g.shell().commanString2, value(1, "IDS_TR_NOTHING_LIKE_THIS="));
  // The menu's own keys are refreshed by every lookup there, and cleared elsewhere.
  g.shell().textField("play_btn.txt")->text = "stale";
  // The key asked for is still the unknown one, yet the play button's caption must come back: on
  // the menu a lookup refreshes the menu's captions whatever key it is for.
  g.shell().getLanguage();
  g.run("expect play_btn.txt.text == " + value(1, "IDS_TR_PLAY="));
  EXPECT_EQ(g.shell().getstring1, "IDS_TR_PLAY=");
  // Leaves the menu for the level page, where the menu's keys must be emptied so that later
  // lookups don't write to its captions.
  g.run("press play_btn");
  EXPECT_EQ(g.shell().getstring1, "");
  EXPECT_EQ(g.shell().getstring7, "");
}

}  // namespace
