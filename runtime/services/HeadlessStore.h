#pragma once
// Key-value stores held in memory only: values live as long as the service, and a flush is
// recorded as "store.flush(NAME)" and always succeeds.
#include <map>
#include <memory>

#include "runtime/services/Services.h"

namespace tr {

class MemoryStore : public KeyValueStore {
 public:
  MemoryStore(std::string name, std::shared_ptr<ServiceLog> log) : name_(std::move(name)), log_(std::move(log)) {}

  const std::string& storeName() const override { return name_; }
  std::optional<StoreValue> get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override { values_[key] = std::move(value); }
  bool flush() override;

 protected:
  void recordFlush() { log_->add("store.flush(" + name_ + ")"); }
  std::map<std::string, StoreValue> values_;

 private:
  std::string name_;
  std::shared_ptr<ServiceLog> log_;
};

class HeadlessStoreService : public StoreService {
 public:
  explicit HeadlessStoreService(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}
  KeyValueStore& open(const std::string& name) override;

 private:
  std::shared_ptr<ServiceLog> log_;
  std::map<std::string, std::unique_ptr<MemoryStore>> stores_;
};

}  // namespace tr
