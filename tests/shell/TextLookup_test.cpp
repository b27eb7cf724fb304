// The text lookup behind every caption: key matching, first line wins, the byte-order
// mark, "|", and what a key that a text lacks yields.

#include "shell/texts/TextLookup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/texts/LanguageTexts.h"
#include "tests/shell/LanguageTextLines.h"

namespace shell {
namespace {

std::span<const unsigned char> bytesOf(std::string_view s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

constexpr std::string_view kFixture =
    "\xEF\xBB\xBFIDS_TR_PLAY=Play\n"
    "// IDS_TR_MENU=not a line of the text\n"
    "\n"
    "IDS_TR_LEVEL_1 - LEVEL_8 =Levels 1 - 8\n"
    "IDS_TR_LEVEL_10=Level 10\n"
    "IDS_TR_LEVEL_11= Level 11 \n"
    "IDS_TR_LEVEL_1=Level 1\n"
    "IDS_TR_LEVEL_11=LEVEL 11\n"
    "DS_TR_NEXT=decoy\n"
    "IDS_TR_NEXT=Next\n"
    "IDS_TR_HELP=Help|unused\n"
    "IDS_TR_BACK=as IDS_TR_BACK=\n"
    "IDS_TR_BACK=Back\n"
    "IDS_TR_WELL_DONE=Well done=!\n";

struct LookupCase {
  const char* name;
  std::string_view text;
  std::string_view key;
  std::string_view expected;
  friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

class TextLookupRules : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TextLookupRules, Finds) { EXPECT_EQ(lookupText(bytesOf(GetParam().text), GetParam().key), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Fixture, TextLookupRules,
    ::testing::Values(
        LookupCase{"ByteOrderMarkIsNotPartOfTheFirstLine", kFixture, "IDS_TR_PLAY=", "Play"},
        LookupCase{"TextWithoutByteOrderMark", "IDS_TR_PLAY=Play\n", "IDS_TR_PLAY=", "Play"},
        LookupCase{"EqualsSignKeepsLevel1OffLevel10AndTheRangeKey", kFixture, "IDS_TR_LEVEL_1=", "Level 1"},
        LookupCase{"LongerKeyAfterItsPrefix", kFixture, "IDS_TR_LEVEL_10=", "Level 10"},
        LookupCase{"KeyWithSpaces", kFixture, "IDS_TR_LEVEL_1 - LEVEL_8 =", "Levels 1 - 8"},
        LookupCase{"FirstOfTwoLinesWinsWithItsSpaces", kFixture, "IDS_TR_LEVEL_11=", " Level 11 "},
        LookupCase{"DecoyWithoutFirstLetterIsSkipped", kFixture, "IDS_TR_NEXT=", "Next"},
        LookupCase{"BarEndsTheValue", kFixture, "IDS_TR_HELP=", "Help"},
        LookupCase{"LineHoldingItsKeyTwiceDoesNotMatch", kFixture, "IDS_TR_BACK=", "Back"},
        LookupCase{"EqualsSignInsideTheValueStays", kFixture, "IDS_TR_WELL_DONE=", "Well done=!"},
        // A key the text lacks yields the last line's value part. After a final line feed
        // that line is empty, so a comment that mentions the key changes nothing.
        LookupCase{"MissingKeyAfterFinalLineFeedIsEmpty", kFixture, "IDS_TR_MENU=", ""},
        LookupCase{"MissingKeyCutsTheLastLineByTheKeyLength", "IDS_TR_YES=Yes\nIDS_TR_SOUND_OFF=Sound off",
                   "IDS_TR_MENU=", "_OFF=Sound off"},
        LookupCase{"MissingKeyLastLineShorterThanKey", "IDS_TR_YES=Yes\nIDS_TR_NO=No", "IDS_TR_CONGRATULATION=", ""},
        LookupCase{"MissingKeyCutsCharactersNotBytes",  // last line "// Τελος κειμένου"
                   "IDS_TR_YES=Yes\n// \xCE\xA4\xCE\xB5\xCE\xBB\xCE\xBF\xCF\x82 "
                   "\xCE\xBA\xCE\xB5\xCE\xB9\xCE\xBC\xCE\xAD\xCE\xBD\xCE\xBF\xCF\x85",
                   "IDS_TR_X=", "\xCE\xBA\xCE\xB5\xCE\xB9\xCE\xBC\xCE\xAD\xCE\xBD\xCE\xBF\xCF\x85"},
        LookupCase{"EmptyText", "", "IDS_TR_PLAY=", ""},
        LookupCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", "IDS_TR_PLAY=", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every key the game asks for, in every language.
std::vector<std::string> askedKeys() {
  std::vector<std::string> keys = {
      "IDS_TR_PLAY=",        "IDS_TR_Title=",          "IDS_TR_ARE_YOU_SURE=",  "IDS_TR_YES=",
      "IDS_TR_NO=",          "IDS_TR_MENU=",           "IDS_TR_NEXT=",          "IDS_TR_OPTION=",
      "IDS_TR_REPLAY=",      "IDS_TR_MORE_GAMES=",     "IDS_TR_LEVEL_SELECT=",  "IDS_TR_WALKTHROUGH=",
      "IDS_TR_SOUND_ON=",    "IDS_TR_SOUND_OFF=",      "IDS_TR_OVER_ALL_TIME=", "IDS_TR_GAME_SCORE=",
      "IDS_TR_LEVEL_SCORE=", "IDS_TR_CONGRATULATION=", "IDS_TR_COMING_SOON="};
  for (int n = 1; n <= 14; ++n) keys.push_back("IDS_TR_LEVEL_" + std::to_string(n) + "=");
  for (int n = 1; n <= 11; ++n) keys.push_back("IDS_TR_LEVELCOM_" + std::to_string(n) + "=");
  return keys;
}

// The digits of a caption such as "Level 10" or "第 10 关", run together.
std::string digitsOf(std::string_view value) {
  std::string digits;
  for (char c : value)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// "10" for "IDS_TR_LEVEL_10=" or "IDS_TR_LEVELCOM_10=", "" for any other key.
std::string levelNumberOf(std::string_view key) {
  for (std::string_view prefix : {"IDS_TR_LEVEL_", "IDS_TR_LEVELCOM_"}) {
    if (!key.starts_with(prefix) || !key.ends_with('=')) continue;
    const std::string_view number = key.substr(prefix.size(), key.size() - prefix.size() - 1);
    if (!number.empty() && digitsOf(number) == number) return std::string(number);
  }
  return "";
}

class ShippedTextLookup : public ::testing::TestWithParam<int> {};

TEST_P(ShippedTextLookup, EveryAskedKeyGivesItsFirstLine) {
  const auto text = languageText(GetParam());
  const auto lines = test::readLines(text);
  for (const std::string& key : askedKeys()) {
    SCOPED_TRACE(key);
    const std::string value = lookupText(text, key);
    const auto expected = test::firstValue(lines, std::string_view(key).substr(0, key.size() - 1));
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(value, *expected);
    EXPECT_FALSE(value.empty());
    // A level caption or result headline carries its own level's number, never a neighbour's.
    if (const std::string number = levelNumberOf(key); !number.empty()) {
      EXPECT_EQ(digitsOf(value), number);
    }
  }
}

TEST_P(ShippedTextLookup, MissingKeyIsEmpty) {
  // Every text ends with a line feed, so its last line is the empty one after it.
  EXPECT_EQ(lookupText(languageText(GetParam()), "IDS_TR_LEVELCOM_16="), "");
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedTextLookup, ::testing::Range(1, kLanguageCount + 1),
                         [](const auto& info) { return std::string(kLanguages[info.param].textName); });

struct ShippedCase {
  int language;
  std::string_view key;
  std::string_view expected;
};

TEST(ShippedTextLookup, KnownCaptions) {
  const ShippedCase cases[] = {
      {1, "IDS_TR_PLAY=", "Play"},
      {1, "IDS_TR_Title=", "Twelve Rooms"},
      {1, "IDS_TR_ARE_YOU_SURE=", "Do you want to exit the game?"},
      {1, "IDS_TR_SOUND_OFF=", "Turn sound off"},
      {1, "IDS_TR_LEVEL_1=", "Level 1"},
      {1, "IDS_TR_LEVEL_10=", "Level 10"},
      {1, "IDS_TR_LEVEL_11=", "Level 11"},  // not the old "LEVEL 11" line further down
      {1, "IDS_TR_LEVEL_12=", "Level 12"},
      {1, "IDS_TR_LEVELCOM_11=", "Level 11 completed!"},
      {1, "IDS_TR_LEVEL_SCORE=", "Level score: "},  // trailing blank kept
      {1, "IDS_TR_LEVEL_1 - LEVEL_8 =", "Levels 1 - 8"},
      {2, "IDS_TR_PLAY=", "Jogar"},  // first line of a text that starts with a key
      {2, "IDS_TR_EXIT_THE_GAME=", "Sair do jogo"},
      {10, "IDS_TR_LEVEL_20=", "المستوى 20"},
      {22, "IDS_TR_LEVEL_SCORE=", "Điểm màn chơi: "},  // the text with the decoy line
  };
  for (const ShippedCase& c : cases) {
    SCOPED_TRACE(std::string(kLanguages[c.language].textName) + " " + std::string(c.key));
    EXPECT_EQ(lookupText(languageText(c.language), c.key), c.expected);
  }
}

}  // namespace
}  // namespace shell
