/*
 * Scans a language text line by line through views, copying only the value it returns, and cuts
 * the key off by counting characters rather than bytes. With the key "A=", the line "A=x|y" is
 * first cut to "A=x" at the bar and then yields "x".
 */
#include "shell/texts/TextLookup.h"

#include <cstddef>

namespace shell {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 bytes of the form 10xxxxxx continue a character, so é, stored as C3 A9, counts once.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characterCount(std::string_view s) {
  std::size_t count = 0;
  for (char c : s) count += isContinuationByte(c) ? 0 : 1;
  return count;
}

// `s` without its first `characters` UTF-8 characters; empty when it has fewer.
std::string_view dropCharacters(std::string_view s, std::size_t characters) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < characters && pos < s.size(); ++n) {
    ++pos;
    while (pos < s.size() && isContinuationByte(s[pos])) ++pos;
  }
  return s.substr(pos);
}

}  // namespace

std::string lookupText(std::span<const unsigned char> bytes, std::string_view key) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t keyLength = characterCount(key);

  std::string_view value;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    const std::string_view part = line.substr(0, line.find('|'));
    // Cut before the match test, because the last line's value is returned even when nothing
    // matched.
    value = dropCharacters(part, keyLength);
    if (part.starts_with(key) && part.find(key, 1) == std::string_view::npos) return std::string(value);
    if (end == std::string_view::npos) return std::string(value);  // no match: the last line's value part
    start = end + 1;
  }
}

}  // namespace shell
