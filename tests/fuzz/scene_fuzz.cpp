// Scene data as a damaged or hostile file may hold it: the loader and its checks either take it
// or refuse it with a SceneError, never anything else, in bounded time and memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tr::SymbolLibrary library;
  try {
    library.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    library.validate();
  } catch (const tr::SceneError&) {
  }
  return 0;
}
