// A store file as a damaged disk or a hand edit may leave it: decoding keeps what decodes or
// refuses the file as a whole, the shell's typed reads accept only what the game could have
// written, and what decodes is written back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/services/HeadlessStore.h"
#include "runtime/services/StoreCodec.h"
#include "shell/Mainclass.h"
#include "shell/StoredValues.h"
#include "shell/texts/LanguageTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tr::DecodedStore decoded;
  try {
    decoded = tr::decodeStore(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const tr::StoreFormatError&) {
    return 0;
  }
  // Written back and read again, the values are the same.
  std::string once = tr::encodeStore(decoded.values);
  tr::DecodedStore again = tr::decodeStore(once);
  if (!again.dropped.empty() || tr::encodeStore(again.values) != once) std::abort();

  tr::MemoryStore store("Vorrik", std::make_shared<tr::ServiceLog>());
  for (const auto& [key, value] : decoded.values) store.set(key, value);
  shell::StoredValues stored(&store);
  int language = stored.strloc().value_or(1);
  if (language < 1 || language > shell::kLanguageCount) std::abort();
  if (auto pick = stored.pickedLanguage(language);
      pick && pick->first != shell::larr[static_cast<std::size_t>(language)])
    std::abort();
  if (auto tiles = stored.selectCnt(); tiles && (*tiles < 1 || *tiles > shell::kLevelCount)) std::abort();
  for (int n = 1; n <= shell::kLevelCount; ++n) {
    if (auto v = stored.gameScore(n); v && *v < 0) std::abort();
    if (auto v = stored.timeCount(n); v && *v < 0) std::abort();
  }
  return 0;
}
