// Every shipped language text keeps the format the shell's lookup relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/texts/LanguageTexts.h"
#include "tests/shell/LanguageTextLines.h"

namespace shell {
namespace {

using test::TextLine;
using Kind = TextLine::Kind;

// The keys every language holds.
std::set<std::string> commonKeys() {
  // 36 names stand in this list; the loops below add 30 level keys and 4 stage keys, 70 in all,
  // which is the lower bound HoldsExactlyItsKeys checks. Case and blanks count: the two range keys
  // end in a blank, because a key is the whole text before the first "=".
  std::set<std::string> keys = {"IDS_TR_PLAY",
                                "IDS_TR_MORE_GAMES",
                                "IDS_TR_NEXT",
                                "IDS_TR_SKIP",
                                "IDS_TR_PLAY_AGAIN",
                                "IDS_TR_BACK",
                                "IDS_TR_OPTION",
                                "IDS_TR_MENU",
                                "IDS_TR_LEVEL_SELECT",
                                "IDS_TR_WALKTHROUGH",
                                "IDS_TR_SOUND_ON",
                                "IDS_TR_SOUND_OFF",
                                "IDS_TR_RATE_THIS_GAME",
                                "IDS_TR_OVER_ALL_TIME",
                                "IDS_TR_OVER_ALL_SCORE",
                                "IDS_TR_GAME_SCORE",
                                "IDS_TR_NEW_LEVEL_COMING_SOON",
                                "IDS_TR_COMING_SOON",
                                "IDS_TR_ARE_YOU_SURE",
                                "IDS_TR_YES",
                                "IDS_TR_NO",
                                "IDS_TR_REPLAY",
                                "IDS_TR_CONGRATULATION",
                                "IDS_TR_HELP",
                                "IDS_TR_WELL_DONE",
                                "IDS_TR_LEVEL",
                                "IDS_TR_LEVEL_COMPLETED",
                                "IDS_TR_GAME_Title",
                                "IDS_TR_Dis",
                                "IDS_TR_RESET",
                                "IDS_TR_DONE",
                                "IDS_TR_SELECT",
                                "IDS_TR_Title",
                                "IDS_TR_LEVEL_SCORE",
                                "IDS_TR_LEVEL_1 - LEVEL_8 ",
                                "IDS_TR_LEVEL_9 - LEVEL_20 "};
  // The two range keys above are separate entries, so "IDS_TR_LEVEL_1" and "IDS_TR_LEVEL_1 -
  // LEVEL_8 " both have to be present in a text.
  for (int n = 1; n <= 15; ++n) {
    keys.insert("IDS_TR_LEVEL_" + std::to_string(n));
    keys.insert("IDS_TR_LEVELCOM_" + std::to_string(n));
  }
  for (int n = 1; n <= 4; ++n) keys.insert("IDS_TR_STAGE_" + std::to_string(n));
  return keys;
}

// Starts from the common keys and adds what a single text holds beyond them. A key added to one
// language's file has to be added here too, since HoldsExactlyItsKeys compares whole sets.
std::set<std::string> expectedKeys(std::string_view textName) {
  std::set<std::string> keys = commonKeys();
  // LEVEL_16 to LEVEL_20 bring this text to 75 keys, the upper bound in HoldsExactlyItsKeys.
  if (textName == "Mainclass_AR")
    for (int n = 16; n <= 20; ++n) keys.insert("IDS_TR_LEVEL_" + std::to_string(n));
  if (textName == "Mainclass_PT") keys.insert({"IDS_TR_PLAY_MORE", "IDS_TR_EXIT_THE_GAME"});
  return keys;
}

// Walks the text one sequence at a time: the lead byte gives the length, then each further byte
// must have the form 10xxxxxx. An empty text is valid.
bool isValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte choose the length: 0xD0 >> 5 is 0x6, so two bytes. A
    // continuation byte standing first, such as 0x80, fits no case and gets 0, which the next
    // check rejects.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // This has to come before the inner loop: it rejects a sequence cut off by the end of the text
    // and so keeps s[i + k] within bounds. A length of 0 would also leave i where it is and the
    // loop would not end.
    if (length == 0 || i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// Binary mode keeps the bytes as they are on disk, so the comparison with the embedded text also
// covers line ends and the byte-order mark. A file that can't be opened reads as an empty string,
// which is why the caller checks that it exists first.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parameter is a language number counted from 1, used alike as index into kLanguages and as
// argument of languageText(). The views from text() and the lines from lines() come from the same
// bytes.
class LanguageTextFormat : public ::testing::TestWithParam<int> {
 protected:
  std::string_view name() const { return kLanguages[GetParam()].textName; }
  std::string_view text() const { return test::asText(languageText(GetParam())); }
  std::vector<TextLine> lines() const { return test::readLines(languageText(GetParam())); }
};

// Ties three things together by one index: the table's text name, the embedded bytes and the file
// on disk. A changed asset that was not embedded again, or two texts swapped in the table, fails
// here.
TEST_P(LanguageTextFormat, EmbeddedBytesAreTheAssetFileOfTheSameIndex) {
  const auto path = std::filesystem::path(TR_ASSETS_DIR) / "lang" / (std::string(name()) + ".txt");
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(readFile(path), text());
}

TEST_P(LanguageTextFormat, EncodingAndLineEnds) {
  const std::string_view t = text();
  ASSERT_TRUE(t.starts_with(test::kByteOrderMark));
  // The search starts at 1 to pass over the mark at position 0 that the line above has asserted.
  EXPECT_EQ(t.find(test::kByteOrderMark, 1), t.npos) << "a second byte-order mark";
  EXPECT_TRUE(isValidUtf8(t));
  // Lines are split at the line feed alone, so a carriage return would stay at the end of each
  // value.
  EXPECT_EQ(t.find('\r'), t.npos);
  EXPECT_EQ(t.find('|'), t.npos) << "a '|' would cut a value short";
  // The closing line feed makes the lookup's last line an empty one, so that a missing key yields
  // "" and not a piece of the last caption.
  EXPECT_TRUE(t.ends_with('\n'));
}

TEST_P(LanguageTextFormat, LineCounts) {
  const auto all = lines();
  // Counts by projecting each line to its kind. Decoy lines are not limited here;
  // ExtrasAcrossTexts counts them over the whole set of languages.
  const auto count = [&](Kind kind) { return std::ranges::count(all, kind, &TextLine::kind); };
  EXPECT_GE(all.size(), 73u);
  EXPECT_LE(all.size(), 78u);
  EXPECT_EQ(count(Kind::Other), 0) << "every line is a key, a comment or a blank";
  EXPECT_GE(count(Kind::Comment), 1);
  EXPECT_LE(count(Kind::Comment), 2);
  EXPECT_GE(count(Kind::Blank), 1);
  EXPECT_LE(count(Kind::Blank), 5);
}

// The set folds repeated keys into one, so a second LEVEL_11 line doesn't matter here;
// RepeatedKeys looks at those. Decoy lines are left out by their kind.
TEST_P(LanguageTextFormat, HoldsExactlyItsKeys) {
  std::set<std::string> keys;
  for (const TextLine& line : lines())
    if (line.kind == Kind::Key) keys.insert(line.key);
  EXPECT_GE(keys.size(), 70u);
  EXPECT_LE(keys.size(), 75u);
  // The equality works both ways: a key missing from the text and a key unknown to expectedKeys()
  // both fail.
  EXPECT_EQ(keys, expectedKeys(name()));
}

// Only LEVEL_11 and LEVEL_12 come twice, both or neither, and the later line must differ
// so that the caption shows which one the lookup took.
TEST_P(LanguageTextFormat, RepeatedKeys) {
  // Each vector keeps its values in file order, so v[0] is the line a first-match lookup returns
  // and v[1] the later one.
  std::map<std::string, std::vector<std::string>> values;
  for (const TextLine& line : lines())
    if (line.kind == Kind::Key) values[line.key].push_back(line.value);
  std::set<std::string> repeated;
  for (const auto& [key, v] : values) {
    if (v.size() < 2) continue;
    repeated.insert(key);
    EXPECT_EQ(v.size(), 2u) << key;
    EXPECT_NE(v[0], v[1]) << key;
  }
  // A text without repeats is accepted. Once one key repeats, the set must hold both names, so
  // LEVEL_11 alone fails.
  if (!repeated.empty()) {
    EXPECT_EQ(repeated, (std::set<std::string>{"IDS_TR_LEVEL_11", "IDS_TR_LEVEL_12"}));
  }
}

// A line whose key lacks its first letter stands before the real line of that key.
TEST_P(LanguageTextFormat, DecoyPrecedesItsKey) {
  const auto all = lines();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].kind != Kind::Decoy) continue;
    // Gives "IDS_TR_NEXT" for a decoy with key "DS_TR_NEXT".
    const std::string real = "I" + all[i].key;
    // Finds the first line with the real key. Comments and blanks have an empty key and can't
    // match. The assertion after it must stop the test when nothing is found, because properLine
    // is dereferenced below.
    const auto properLine = std::ranges::find(all, real, &TextLine::key);
    ASSERT_NE(properLine, all.end()) << real;
    // As this is the first real line, being past i means that no real line of that key stands
    // before the decoy.
    EXPECT_GT(properLine - all.begin(), static_cast<std::ptrdiff_t>(i));
    EXPECT_NE(properLine->value, all[i].value);
  }
}

// Range leaves out its upper end, so the + 1 is needed to reach the last language. The text name
// becomes part of the test name, where gtest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTextFormat, ::testing::Range(1, kLanguageCount + 1),
                         [](const auto& info) { return std::string(kLanguages[info.param].textName); });

TEST(LanguageTexts, ThirtyThreeTextsOneAssetFileEach) {
  EXPECT_EQ(embeddedLanguageTextCount(), static_cast<std::size_t>(kLanguageCount));
  // Numbers outside 1 to kLanguageCount give an empty text; 0, -1 and the first number past the
  // end cover both sides.
  EXPECT_TRUE(languageText(0).empty());
  EXPECT_TRUE(languageText(-1).empty());
  EXPECT_TRUE(languageText(kLanguageCount + 1).empty());

  std::set<std::string> files;
  // Lists what is really in the folder, so a stray file fails the comparison just as a missing one
  // does.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TR_ASSETS_DIR) / "lang"))
    files.insert(entry.path().filename().string());
  std::set<std::string> named;
  for (int i = 1; i <= kLanguageCount; ++i) named.insert(std::string(kLanguages[i].textName) + ".txt");
  EXPECT_EQ(files, named);
}

TEST(LanguageTexts, ExtrasAcrossTexts) {
  int decoys = 0;
  int withRepeats = 0;
  for (int i = 1; i <= kLanguageCount; ++i) {
    const auto all = test::readLines(languageText(i));
    decoys += static_cast<int>(std::ranges::count(all, Kind::Decoy, &TextLine::kind));
    // Counts languages, not lines: a text adds 1 when it holds LEVEL_11 exactly twice.
    // RepeatedKeys already makes LEVEL_12 go along with it.
    withRepeats += std::ranges::count(all, std::string("IDS_TR_LEVEL_11"), &TextLine::key) == 2 ? 1 : 0;
  }
  EXPECT_EQ(decoys, 1);
  // With 33 languages the division gives 16, so at least 17 texts must carry the repeats.
  EXPECT_GT(withRepeats, kLanguageCount / 2) << "most texts carry the old LEVEL_11/LEVEL_12 lines";
}

TEST(LanguageTexts, PickerTables) {
  // Entry 0 is an empty placeholder, so a language number indexes both tables without an offset.
  // The size checks are assertions because the lines below index up to the last entry.
  ASSERT_EQ(larr.size(), static_cast<std::size_t>(kLanguageCount + 1));
  ASSERT_EQ(larr1.size(), larr.size());
  EXPECT_EQ(larr[0], "");
  EXPECT_EQ(larr1[0], "");
  EXPECT_EQ(larr[1], "english");
  EXPECT_EQ(larr1[1], "en");
  EXPECT_EQ(larr[33], "український");
  // The labels name flag frames and are not ISO language codes.
  EXPECT_EQ(larr1[33], "un");
  // A set drops duplicates, so its size reaches kLanguageCount only if no two languages share a
  // label.
  std::set<std::string_view> flags;
  for (int i = 1; i <= kLanguageCount; ++i) {
    EXPECT_FALSE(larr[i].empty()) << i;
    flags.insert(larr1[i]);
  }
  EXPECT_EQ(flags.size(), static_cast<std::size_t>(kLanguageCount)) << "each flag frame label names one language";
}

}  // namespace
}  // namespace shell
