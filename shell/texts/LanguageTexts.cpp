/*
 * Maps a language number counted from 1 onto the embedded texts counted from 0.
 */
#include "shell/texts/LanguageTexts.h"

namespace shell {

std::span<const unsigned char> languageText(int index) {
  if (index < 1 || index > kLanguageCount) return {};
  return embeddedLanguageText(static_cast<std::size_t>(index - 1));
}

}  // namespace shell
