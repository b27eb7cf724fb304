/*
 * Checks text from script detection to drawing. Strings are decoded to code points and split by
 * visualRuns into runs, each carrying a font number from a picker and a reading direction. The
 * first tests use the picker of the font library and so depend on installed fonts, while the order
 * test supplies its own. The last one counts how often the renderer lays text out across frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/render/Fonts.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/TextRuns.h"
#include "tests/render/RoomScene.h"

namespace tr {
namespace {

// The language picker's names, as the game shows them all at once.
const char* const kLanguageNames[] = {
    "english", "português",  "русский", "Română",     "Deutsche",   "italiano",    "日本語",   "français", "中文",
    "العربية", "Indonesian", "Español", "हिंदी",       "Nederlands", "한국어",      "čeština",  "Polskie",  "svenska",
    "dansk",   "עִברִית",      "Türk",    "Tiếng Việt", "eesti",      "Pilipino",    "Ελληνικά", "Kurdî",    "Latvijas",
    "Malay",   "فارسی",      "Српски",  "slovenský",  "ไทย",        "український",
};

// The names must stay in the order of Face, because the run's font number indexes them directly.
const char* faceName(int f) {
  static const char* names[] = {"Sans", "Arabic", "Hebrew", "Devanagari", "Thai", "Japanese", "Korean", "Chinese"};
  return f >= 0 && f < static_cast<int>(Face::Count) ? names[f] : "?";
}

TEST(Text, EveryLanguageNameHasAGlyphForEachCharacterInTheFontChosenForIt) {
  FontLibrary fonts;
  ASSERT_NE(fonts.font(Face::Sans, 16), nullptr) << "install fonts-noto-core";
  for (const char* name : kLanguageNames) {
    std::u32string text = decodeUtf8(name);
    // The picker is built from the whole string, so a character's face can depend on its
    // neighbours.
    for (const TextRun& run : visualRuns(text, fonts.pickerFor(text)))
      for (char32_t c : run.text)
        EXPECT_TRUE(fonts.hasGlyph(static_cast<Face>(run.font), c))
            << name << ": U+" << std::hex << static_cast<unsigned>(c) << " missing in the " << faceName(run.font)
            << " face";
  }
}

TEST(Text, EachScriptGetsItsOwnFace) {
  FontLibrary fonts;
  struct Case {
    const char* text;
    Face face;
  };
  // Han characters alone take the Chinese face, so 日本語 does too; adding the kana です moves the
  // front run to the Japanese one.
  const Case cases[] = {
      {"русский", Face::Sans},        {"Ελληνικά", Face::Sans},   {"العربية", Face::Arabic}, {"فارسی", Face::Arabic},
      {"עִברִית", Face::Hebrew},        {"हिंदी", Face::Devanagari}, {"ไทย", Face::Thai},       {"日本語", Face::Chinese},
      {"日本語です", Face::Japanese}, {"한국어", Face::Korean},   {"中文", Face::Chinese},
  };
  for (const auto& c : cases) {
    std::u32string text = decodeUtf8(c.text);
    auto runs = visualRuns(text, fonts.pickerFor(text));
    ASSERT_FALSE(runs.empty()) << c.text;
    EXPECT_EQ(runs.front().font, static_cast<int>(c.face)) << c.text << " took " << faceName(runs.front().font);
  }
}

// Runs as drawn, left to right: "<" marks one read right to left.
std::string drawn(const char* utf8) {
  // Using the script itself as the font number makes runs split wherever the script changes,
  // whichever fonts are installed.
  auto pickByScript = [](Script s, char32_t, int) { return static_cast<int>(s); };
  std::string out;
  for (const auto& r : visualRuns(decodeUtf8(utf8), pickByScript)) {
    if (!out.empty()) out += "|";
    out += (r.rtl ? "<" : "") + encodeUtf8(r.text);
  }
  return out;
}

TEST(Text, RunsComeInTheOrderTheyAreDrawn) {
  struct Case {
    const char* text;
    const char* runs;
  };
  // Expected runs go from left to right on screen, while the text inside each stays in reading
  // order. In a right-to-left line the last part read is therefore listed first: "שלב 12" puts 12
  // at the left, as an unmarked run of its own.
  const Case cases[] = {
      {"english", "english"},
      {"Tiếng Việt", "Tiếng Việt"},  // accents stay with their letters
      {"العربية", "<العربية"},
      {"שלב 12", "12|<שלב "},  // a number inside Hebrew still reads 12
      {"المستوى 12 من 12", "12|< من |12|<المستوى "},
      {"abc العربية def", "abc |<العربية| def"},  // the spaces between follow the line
      {"日本語 english", "日本語 |english"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(c.text), c.runs) << c.text;
}

TEST(Text, UnchangedTextIsNotRenderedAgain) {
  testing::RoomScene room;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The enclosing block ends the Renderer's life before the SDL renderer it draws with is
    // destroyed below.
    Renderer renderer(sdl, room.runtime.assetsDir());
    ScreenSize screen;
    renderer.drawFrame(room.runtime, screen);
    auto first = renderer.painter().texts().rendered();
    EXPECT_GT(first, 10u) << "captions, the clock and the language names";
    renderer.drawFrame(room.runtime, screen);
    // The counter is cumulative, so an equal value means the second frame laid out nothing.
    EXPECT_EQ(renderer.painter().texts().rendered(), first);

    room.root->textField("clock")->text = "0:43";
    renderer.drawFrame(room.runtime, screen);
    EXPECT_EQ(renderer.painter().texts().rendered(), first + 1) << "only the clock changed";
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace tr
