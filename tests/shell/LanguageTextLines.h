#pragma once
// A plain reading of a shipped language text, line by line, for checking the texts and
// as an independent reference for the shell's lookup.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell::test {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct TextLine {
  enum class Kind { Comment, Blank, Key, Decoy, Other };
  Kind kind = Kind::Other;
  std::string key;    // Key and Decoy: the text before the first "="
  std::string value;  // Key and Decoy: the text after it
};

inline std::string_view asText(std::span<const unsigned char> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline TextLine classify(std::string_view line) {
  TextLine out;
  const std::size_t eq = line.find('=');
  if (line.empty()) {
    out.kind = TextLine::Kind::Blank;
  } else if (line.starts_with("//")) {
    out.kind = TextLine::Kind::Comment;
  } else if (eq != line.npos && (line.starts_with("IDS_TR_") || line.starts_with("DS_TR_"))) {
    out.kind = line.starts_with("IDS_TR_") ? TextLine::Kind::Key : TextLine::Kind::Decoy;
    out.key = line.substr(0, eq);
    out.value = line.substr(eq + 1);
  }
  return out;
}

// The lines of a text without its byte-order mark; a final line feed ends the last line
// rather than starting an empty one.
inline std::vector<TextLine> readLines(std::span<const unsigned char> bytes) {
  std::string_view text = asText(bytes);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<TextLine> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(classify(text.substr(0, end)));
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
  }
  return lines;
}

inline std::optional<std::string> firstValue(const std::vector<TextLine>& lines, std::string_view key) {
  for (const TextLine& line : lines)
    if (line.kind == TextLine::Kind::Key && line.key == key) return line.value;
  return std::nullopt;
}

}  // namespace shell::test
