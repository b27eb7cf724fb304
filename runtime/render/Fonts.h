#pragma once
// The game's fonts: Debian's Noto faces, one per script family, opened at each pixel size in use.
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "runtime/render/TextRuns.h"

namespace tr {

enum class Face : int { Sans, Arabic, Hebrew, Devanagari, Thai, Japanese, Korean, Chinese, Count };

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face at a pixel size, opened at first use; null when its file is missing.
  TTF_Font* font(Face face, int px, bool bold = false);
  bool hasGlyph(Face face, char32_t c);
  // Chooses the face for each character of one string: the face of its script, or, when that
  // face has no glyph for it, the first face that has one. Han characters take the Japanese or
  // Korean face when the string also holds kana or hangul, else the Chinese one.
  FontPicker pickerFor(std::u32string_view text);

  static std::string fileOf(Face face, bool bold);

 private:
  Face faceOf(Script s, Face cjk) const;
  std::map<std::tuple<int, int, bool>, TTF_Font*> open_;
  bool warned_[static_cast<int>(Face::Count)] = {};
};

}  // namespace tr
