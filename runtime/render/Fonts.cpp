/*
 * Opens font files on demand and picks a face for each character of a string. Fonts are cached by
 * face, pixel size and weight, and the cache owns them until the library is destroyed. A picker
 * first settles which CJK face the whole string uses, then tests glyph coverage through the same
 * cache, so choosing a face can itself open a font.
 */
#include "runtime/render/Fonts.h"

#include <cstdio>

namespace tr {
namespace {

constexpr int kProbePx = 16;  // the size at which glyph coverage is asked

struct FaceFile {
  const char* regular;
  const char* bold;
  long index;  // face inside a collection
};

// Debian's fonts-noto-core and fonts-noto-cjk.
constexpr const char* kTrueType = "/usr/share/fonts/truetype/noto/";
constexpr const char* kOpenType = "/usr/share/fonts/opentype/noto/";
// Indexed by the numeric value of Face, so the rows must keep the order of that enum.
constexpr FaceFile kFiles[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0},
    {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", 0},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", 0},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", 0},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0},  // JP
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 1},  // KR
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2},  // SC
};

bool isCjk(Face f) { return f == Face::Japanese || f == Face::Korean || f == Face::Chinese; }

// Where to look when the face of a character's script lacks it.
constexpr Face kFallbacks[] = {Face::Sans, Face::Chinese, Face::Arabic, Face::Hebrew, Face::Devanagari, Face::Thai};

}  // namespace

FontLibrary::FontLibrary() {
  if (TTF_Init() != 0) std::fprintf(stderr, "twelve-rooms: cannot start the font engine: %s\n", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit; failed opens leave null entries, which are skipped.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

std::string FontLibrary::fileOf(Face face, bool bold) {
  const FaceFile& f = kFiles[static_cast<int>(face)];
  return std::string(isCjk(face) ? kOpenType : kTrueType) + (bold ? f.bold : f.regular);
}

TTF_Font* FontLibrary::font(Face face, int px, bool bold) {
  // Arabic letters are small for their size: a tenth larger, they match the Latin text beside them.
  if (face == Face::Arabic) px = (px * 11 + 5) / 10;
  // The key holds the enlarged size: Arabic asked at 16 becomes (176 + 5) / 10 = 18.
  auto key = std::make_tuple(static_cast<int>(face), px, bold);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  std::string file = fileOf(face, bold);
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), px, kFiles[static_cast<int>(face)].index);
  // When the bold file does not open, the regular one serves, cached under the bold key.
  if (!font && bold) font = TTF_OpenFontIndex(fileOf(face, false).c_str(), px, kFiles[static_cast<int>(face)].index);
  if (!font && !warned_[static_cast<int>(face)]) {
    warned_[static_cast<int>(face)] = true;
    std::fprintf(stderr, "twelve-rooms: cannot open the font %s (%s); install fonts-noto-core and fonts-noto-cjk\n",
                 file.c_str(), TTF_GetError());
  }
  // A null is stored too, so a file that failed is not tried again at this size and weight.
  open_[key] = font;
  return font;
}

bool FontLibrary::hasGlyph(Face face, char32_t c) {
  // Coverage is judged on the regular weight, whatever weight is drawn later.
  TTF_Font* f = font(face, kProbePx);
  return f && TTF_GlyphIsProvided32(f, c);
}

Face FontLibrary::faceOf(Script s, Face cjk) const {
  switch (s) {
    case Script::Arabic: return Face::Arabic;
    case Script::Hebrew: return Face::Hebrew;
    case Script::Devanagari: return Face::Devanagari;
    case Script::Thai: return Face::Thai;
    case Script::Han:
    case Script::Kana:
    case Script::Hangul: return cjk;
    default: return Face::Sans;
  }
}

FontPicker FontLibrary::pickerFor(std::u32string_view text) {
  Face cjk = Face::Chinese;
  // The last kana or hangul character decides; a string with Han alone keeps Chinese.
  for (char32_t c : text) {
    Script s = scriptOf(c);
    if (s == Script::Kana) cjk = Face::Japanese;
    if (s == Script::Hangul) cjk = Face::Korean;
  }
  // The picker keeps a pointer to this library, so it must not outlive it.
  return [this, cjk](Script s, char32_t c, int current) {
    Face preferred = faceOf(s, cjk);
    // A character of no script of its own stays in the run it joins when that font has it.
    if (current >= 0 && (current == static_cast<int>(preferred) || s == Script::Common) &&
        hasGlyph(static_cast<Face>(current), c))
      return current;
    if (hasGlyph(preferred, c)) return static_cast<int>(preferred);
    for (Face f : kFallbacks) {
      Face candidate = f == Face::Chinese ? cjk : f;
      if (hasGlyph(candidate, c)) return static_cast<int>(candidate);
    }
    // No face tried has the glyph, so the script's own face is returned without it.
    return static_cast<int>(preferred);
  };
}

}  // namespace tr
