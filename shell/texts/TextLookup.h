#pragma once
// Finding an interface label in one language text.

#include <span>
#include <string>
#include <string_view>

namespace shell {

// The value that a language text (UTF-8 bytes, optionally starting with a byte-order
// mark) gives for `key`, a key text with its "=" such as "IDS_TR_MENU=".
//
// Lines end at each line feed. A line's part before its first "|" matches when it begins
// with the key and holds it nowhere else; the value is that part without the key's length
// in characters, spaces kept. The first matching line wins. When no line matches, the
// result is the last line's part cut the same way; for a text that ends with a line feed
// the last line is the empty one after it, so the result is "".
std::string lookupText(std::span<const unsigned char> text, std::string_view key);

}  // namespace shell
