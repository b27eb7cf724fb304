// Language texts of any shape: the first line of the input is the key asked for, the rest the
// text. The lookup gives a part of the text, never more, for that key and for the game's own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "shell/texts/TextLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t cut = input.find('\n');
  std::string_view key = cut == std::string_view::npos ? std::string_view() : input.substr(0, cut);
  std::string_view text = cut == std::string_view::npos ? input : input.substr(cut + 1);
  std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  for (std::string_view k : {key, std::string_view("IDS_TR_PLAY="), std::string_view("IDS_TR_LEVEL_1="),
                             std::string_view("IDS_TR_LEVELCOM_11=")}) {
    std::string value = shell::lookupText(bytes, k);
    if (value.size() > text.size() || value.find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
