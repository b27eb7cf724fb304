#pragma once
// Splitting a line of text into runs that one font shapes in one direction, in the order they
// appear on screen. The language picker shows Arabic, Hebrew, Devanagari, Thai, CJK and Latin
// names side by side, and a level number inside Arabic or Hebrew text must still read "12".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

enum class Script : std::uint8_t {
  Common,  // spaces, punctuation, digits, symbols: they take the script around them
  Latin,
  Greek,
  Cyrillic,
  Arabic,
  Hebrew,
  Devanagari,
  Thai,
  Han,
  Kana,
  Hangul,
};

Script scriptOf(char32_t c);
// The four-letter script tag the shaper wants ("Latn", "Arab", ...).
const char* scriptTag(Script s);

std::u32string decodeUtf8(std::string_view text);  // a bad byte becomes U+FFFD
std::string encodeUtf8(std::u32string_view text);

// Chooses the font for a character; `current` is the font of the run it would join (-1: none).
using FontPicker = std::function<int(Script script, char32_t c, int current)>;

struct TextRun {
  std::u32string text;  // in logical order; the shaper lays it out in `rtl` direction
  int font = 0;
  Script script = Script::Latin;
  bool rtl = false;
};

// True when the line reads right to left: its first letter is Arabic or Hebrew.
bool readsRightToLeft(std::u32string_view line);

// The runs of one line, left to right as drawn. Neutral characters between runs of one direction
// join them, else they follow the line's direction; digits always read left to right.
std::vector<TextRun> visualRuns(std::u32string_view line, const FontPicker& pick);

}  // namespace tr
