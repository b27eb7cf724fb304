#pragma once
// The game's 33 interface languages: the picker's names and flags, and the embedded texts.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace shell {

inline constexpr int kLanguageCount = 33;

// One row per language, indexed like the store's `strloc`; row 0 is the empty entry.
struct LanguageRow {
  std::string_view displayName;  // shown in the picker (`larr`)
  std::string_view flagLabel;    // frame label of the flag clips (`larr1`)
  std::string_view textName;     // the embedded text, assets/lang/<textName>.txt
};

inline constexpr std::array<LanguageRow, kLanguageCount + 1> kLanguages{{
    // larr             larr1 text              language
    {"", "", ""},
    {"english", "en", "Mainclass_EN"},      // English
    {"português", "pt", "Mainclass_PT"},    // Portuguese
    {"русский", "ru", "Mainclass_RU"},      // Russian
    {"Română", "ro", "Mainclass_RO"},       // Romanian
    {"Deutsche", "rm", "Mainclass_RM"},     // German
    {"italiano", "it", "Mainclass_IT"},     // Italian
    {"日本語", "jb", "Mainclass_JP"},       // Japanese
    {"français", "fr", "Mainclass_FR"},     // French
    {"中文", "ch", "Mainclass_CH"},         // Chinese
    {"العربية", "ar", "Mainclass_AR"},      // Arabic
    {"Indonesian", "in", "Mainclass_IN"},   // Indonesian
    {"Español", "sp", "Mainclass_SP"},      // Spanish
    {"हिंदी", "hi", "Mainclass_HI"},         // Hindi
    {"Nederlands", "ne", "Mainclass_NE"},   // Dutch
    {"한국어", "ko", "Mainclass_KO"},       // Korean
    {"čeština", "cz", "Mainclass_CZ"},      // Czech
    {"Polskie", "po", "Mainclass_PO"},      // Polish
    {"svenska", "sv", "Mainclass_SV"},      // Swedish
    {"dansk", "da", "Mainclass_DA"},        // Danish
    {"עִברִית", "he", "Mainclass_HE"},        // Hebrew
    {"Türk", "tr", "Mainclass_TR"},         // Turkish
    {"Tiếng Việt", "vi", "Mainclass_VI"},   // Vietnamese
    {"eesti", "ea", "Mainclass_EA"},        // Estonian
    {"Pilipino", "fp", "Mainclass_FP"},     // Filipino
    {"Ελληνικά", "gk", "Mainclass_GK"},     // Greek
    {"Kurdî", "kh", "Mainclass_KH"},        // Kurdish
    {"Latvijas", "la", "Mainclass_LA"},     // Latvian
    {"Malay", "my", "Mainclass_MY"},        // Malay
    {"فارسی", "pn", "Mainclass_PN"},        // Persian
    {"Српски", "sa", "Mainclass_SA"},       // Serbian
    {"slovenský", "sk", "Mainclass_SK"},    // Slovak
    {"ไทย", "ti", "Mainclass_TI"},          // Thai
    {"український", "un", "Mainclass_UN"},  // Ukrainian
}};

namespace detail {
template <std::string_view LanguageRow::*Column>
constexpr std::array<std::string_view, kLanguageCount + 1> languageColumn() {
  std::array<std::string_view, kLanguageCount + 1> column{};
  for (std::size_t i = 0; i < column.size(); ++i) column[i] = kLanguages[i].*Column;
  return column;
}
}  // namespace detail

// The picker's display names and flag labels, index 0 = "".
inline constexpr auto larr = detail::languageColumn<&LanguageRow::displayName>();
inline constexpr auto larr1 = detail::languageColumn<&LanguageRow::flagLabel>();

// Generated at build time from assets/lang, in the order of kLanguages (0-based: 0 = English).
std::span<const unsigned char> embeddedLanguageText(std::size_t index);
std::size_t embeddedLanguageTextCount();

// The bytes of language `index` (1 to 33) as shipped; empty for any other index.
std::span<const unsigned char> languageText(int index);

}  // namespace shell
