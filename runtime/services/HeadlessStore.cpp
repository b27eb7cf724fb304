/*
 * Reads values from a map and keeps one store per name, so opening a name again gives the same
 * store with its values.
 */
#include "runtime/services/HeadlessStore.h"

namespace tr {

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryStore::flush() {
  recordFlush();
  return true;
}

KeyValueStore& HeadlessStoreService::open(const std::string& name) {
  auto& store = stores_[name];
  if (!store) store = std::make_unique<MemoryStore>(name, log_);
  return *store;
}

}  // namespace tr
