/*
 * Classifies characters by script, converts between UTF-8 and code points, and cuts a line into
 * runs in screen order. The cutting works on arrays parallel to the line: each character gets a
 * script and a direction, digits and neutrals are then resolved from their surroundings, and
 * directions become levels. Scripts spread only within a level, so they are filled in after the
 * levels. Neighbours with equal level, script and font form a run, and last the runs, not the
 * letters inside them, are reordered for display.
 */
#include "runtime/render/TextRuns.h"

#include <algorithm>

namespace tr {
namespace {

// Both ends are included. The table must stay sorted and free of overlaps, because scriptOf looks
// at one candidate range only.
struct Range {
  char32_t first, last;
  Script script;
};

// Script blocks of the 33 interface languages (and their neighbours), ascending.
constexpr Range kScripts[] = {
    {U'A', U'Z', Script::Latin},        {U'a', U'z', Script::Latin},          {0x00AA, 0x00AA, Script::Latin},
    {0x00BA, 0x00BA, Script::Latin},    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},    {0x0370, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},
    {0x0590, 0x05FF, Script::Hebrew},   {0x0600, 0x06FF, Script::Arabic},     {0x0750, 0x077F, Script::Arabic},
    {0x08A0, 0x08FF, Script::Arabic},   {0x0900, 0x097F, Script::Devanagari}, {0x0E00, 0x0E7F, Script::Thai},
    {0x1100, 0x11FF, Script::Hangul},   {0x1C80, 0x1C8F, Script::Cyrillic},   {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},    {0x2C60, 0x2C7F, Script::Latin},      {0x2DE0, 0x2DFF, Script::Cyrillic},
    {0x2E80, 0x2FDF, Script::Han},      {0x3005, 0x3007, Script::Han},        {0x3021, 0x3029, Script::Han},
    {0x3038, 0x303B, Script::Han},      {0x3040, 0x30FF, Script::Kana},       {0x3130, 0x318F, Script::Hangul},
    {0x31F0, 0x31FF, Script::Kana},     {0x3400, 0x4DBF, Script::Han},        {0x4E00, 0x9FFF, Script::Han},
    {0xA640, 0xA69F, Script::Cyrillic}, {0xA720, 0xA7FF, Script::Latin},      {0xA8E0, 0xA8FF, Script::Devanagari},
    {0xA960, 0xA97F, Script::Hangul},   {0xAB30, 0xAB6F, Script::Latin},      {0xAC00, 0xD7FF, Script::Hangul},
    {0xF900, 0xFAFF, Script::Han},      {0xFB00, 0xFB06, Script::Latin},      {0xFB1D, 0xFB4F, Script::Hebrew},
    {0xFB50, 0xFDFF, Script::Arabic},   {0xFE70, 0xFEFF, Script::Arabic},     {0xFF66, 0xFF9F, Script::Kana},
    {0x20000, 0x2FFFF, Script::Han},
};

// Marks that belong to the character before them (accents, joiners, variation selectors).
bool isMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C ||
         c == 0x200D;
}

bool isDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) ||
         (c >= 0xFF10 && c <= 0xFF19);
}

bool isRtlScript(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

// Direction classes, a small part of the bidirectional algorithm.
enum class Dir : std::uint8_t { L, R, Number, Neutral };

Dir strongOf(char32_t c, Script s) {
  // Tested before the script, because the Arabic-Indic digits lie inside the Arabic block and
  // would otherwise count as right-to-left letters.
  if (isDigit(c)) return Dir::Number;
  if (s == Script::Common) return Dir::Neutral;
  return isRtlScript(s) ? Dir::R : Dir::L;
}

}  // namespace

Script scriptOf(char32_t c) {
  // Finds the first range that starts after the character, then steps back to the one that could
  // hold it. For '[' (U+005B) that is A to Z, which ends at U+005A, so the answer is Common; '1'
  // comes before the first range and is Common too.
  auto it = std::upper_bound(std::begin(kScripts), std::end(kScripts), c,
                             [](char32_t v, const Range& r) { return v < r.first; });
  if (it == std::begin(kScripts)) return Script::Common;
  --it;
  return c <= it->last ? it->script : Script::Common;
}

const char* scriptTag(Script s) {
  switch (s) {
    case Script::Common: return "Zyyy";
    case Script::Latin: return "Latn";
    case Script::Greek: return "Grek";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Hebrew: return "Hebr";
    case Script::Devanagari: return "Deva";
    case Script::Thai: return "Thai";
    case Script::Han: return "Hani";
    case Script::Kana: return "Kana";
    case Script::Hangul: return "Hang";
  }
  return "Zyyy";
}

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length; 0 marks a byte that cannot start a sequence, such
    // as a stray continuation byte.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto cb = static_cast<unsigned char>(s[i + k]);
      ok = (cb & 0xC0) == 0x80;
      // Each continuation byte adds six bits: E4 B8 AD gives 4, then 0x138, then U+4E2D.
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok || c > 0x10FFFF) {
      out.push_back(0xFFFD);
      // Moves on by one byte only, so a valid character right after a broken sequence is still
      // found.
      ++i;
      continue;
    }
    out.push_back(c);
    i += len;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // The shortest form that holds the value is written: U+00E9 needs two bytes and becomes C3 A9.
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool readsRightToLeft(std::u32string_view line) {
  for (char32_t c : line) {
    Script s = scriptOf(c);
    // The first letter decides. Digits are skipped explicitly because some of them carry the
    // Arabic script, so a number at the start does not set the direction.
    if (s != Script::Common && !isDigit(c)) return isRtlScript(s);
  }
  return false;
}

std::vector<TextRun> visualRuns(std::u32string_view line, const FontPicker& pick) {
  const std::size_t n = line.size();
  if (n == 0) return {};
  const bool rtlLine = readsRightToLeft(line);
  const Dir lineDir = rtlLine ? Dir::R : Dir::L;

  std::vector<Script> script(n);
  std::vector<Dir> dir(n);
  for (std::size_t i = 0; i < n; ++i) {
    // A mark that opens the line has no base and is classified like any other character.
    if (isMark(line[i]) && i > 0) {  // a mark goes with its base character
      script[i] = script[i - 1];
      dir[i] = dir[i - 1];
      continue;
    }
    script[i] = scriptOf(line[i]);
    dir[i] = strongOf(line[i], script[i]);
  }
  // Digits after left-to-right letters are part of that text.
  Dir lastStrong = lineDir;
  // The search starts from the line's direction, so digits that open a left-to-right line become L
  // as well. Those after right-to-left letters stay Number, which gives them their own level
  // below.
  for (std::size_t i = 0; i < n; ++i) {
    if (dir[i] == Dir::L || dir[i] == Dir::R)
      lastStrong = dir[i];
    else if (dir[i] == Dir::Number && lastStrong == Dir::L)
      dir[i] = Dir::L;
  }
  // Neutrals between two sides of one direction take it; otherwise the line's direction.
  // Numbers count as right to left here.
  auto side = [](Dir d) { return d == Dir::L ? Dir::L : Dir::R; };
  for (std::size_t i = 0; i < n;) {
    if (dir[i] != Dir::Neutral) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && dir[end] == Dir::Neutral) ++end;
    // The ends of the line count as its own direction. In a left-to-right line, a space between
    // two Hebrew words becomes R and keeps them together, while one between a Hebrew and a Latin
    // word becomes L.
    Dir before = i > 0 ? side(dir[i - 1]) : lineDir;
    Dir after = end < n ? side(dir[end]) : lineDir;
    Dir resolved = before == after ? before : lineDir;
    for (std::size_t k = i; k < end; ++k) dir[k] = resolved;
    i = end;
  }
  // Embedding levels: even reads left to right, odd right to left.
  std::vector<int> level(n);
  // In a right-to-left line, Latin text and numbers both sit at 2, inside the text at 1. In a
  // left-to-right line the base is 0, and only numbers within right-to-left text reach 2.
  for (std::size_t i = 0; i < n; ++i) {
    if (rtlLine)
      level[i] = dir[i] == Dir::R ? 1 : 2;
    else
      level[i] = dir[i] == Dir::L ? 0 : dir[i] == Dir::R ? 1 : 2;
  }
  // Characters of no script take the script of their neighbours at the same level.
  for (std::size_t i = 0; i < n; ++i) {
    if (script[i] != Script::Common) continue;
    Script found = Script::Common;
    // Looks back first, then ahead, and stops where the level changes. Earlier characters are
    // already resolved, so a script carries on through a string of spaces and punctuation: in "ab,
    // cd" the comma and space become Latin and the run is not cut.
    for (std::size_t k = i; k-- > 0 && level[k] == level[i];)
      if (script[k] != Script::Common) {
        found = script[k];
        break;
      }
    for (std::size_t k = i + 1; found == Script::Common && k < n && level[k] == level[i]; ++k)
      if (script[k] != Script::Common) found = script[k];
    if (found != Script::Common) script[i] = found;
  }

  struct Logical {
    TextRun run;
    int level;
  };
  std::vector<Logical> runs;
  for (std::size_t i = 0; i < n; ++i) {
    Logical* last = runs.empty() ? nullptr : &runs.back();
    bool sameRun = last && last->level == level[i] && last->run.script == script[i];
    // The picker learns the font of the run this character could join, so it can keep it where
    // possible. A different answer starts a new run even when level and script agree.
    int font = pick(script[i], line[i], sameRun ? last->run.font : -1);
    if (!sameRun || font != last->run.font) {
      runs.push_back({TextRun{{}, font, script[i], level[i] % 2 == 1}, level[i]});
      last = &runs.back();
    }
    last->run.text.push_back(line[i]);
  }
  // Reverse every stretch at or above each level, highest first.
  int top = 0;
  for (auto& r : runs) top = std::max(top, r.level);
  // With levels 1, 2, 2, 1 for runs A x y B, the pass at 2 gives A y x B and the pass at 1 gives B
  // x y A: the outer runs swap, while x and y return to their reading order. The text inside each
  // run stays in logical order, as the shaper applies the direction itself.
  for (int lv = top; lv >= 1; --lv) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runs[i].level < lv) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < runs.size() && runs[end].level >= lv) ++end;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
  std::vector<TextRun> out;
  out.reserve(runs.size());
  for (auto& r : runs) {
    // Still Common only when no neighbour at its level had a script, as in a line of just "12:30".
    // Latin is set after the fonts are chosen, so the picker saw Common.
    if (r.run.script == Script::Common) r.run.script = Script::Latin;
    out.push_back(std::move(r.run));
  }
  return out;
}

}  // namespace tr
