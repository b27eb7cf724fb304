#pragma once
// The save store on disk: one JSON file per store, DIR/NAME.json, replaced whole and synced on
// each flush so that a crash or power loss leaves either the old file or the new one.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "runtime/services/HeadlessStore.h"

namespace tr {

// $XDG_DATA_HOME/twelve-rooms, else $HOME/.local/share/twelve-rooms; none when neither is set.
std::optional<std::filesystem::path> defaultStoreDirectory();

class FileStore : public MemoryStore {
 public:
  // Reads DIR/NAME.json. A missing file is an empty store; an unreadable or corrupt one is
  // renamed to NAME.json.corrupt-<time>, with a warning on standard error, and the store
  // starts empty. Throws std::invalid_argument when NAME is not a safe file name.
  FileStore(std::filesystem::path directory, std::string name, std::shared_ptr<ServiceLog> log);

  // Creates the directory when missing; false, with the old file kept, on any failure.
  bool flush() override;
  const std::filesystem::path& filePath() const { return file_; }

 protected:
  // Called once the new contents are written and synced to the temporary file, just before it
  // replaces the store file; false abandons the flush. Tests use it to fail at that point.
  virtual bool beforeReplace(const std::filesystem::path& temporary) { return true; }

 private:
  void load();
  std::filesystem::path directory_, file_;
};

class FileStoreService : public StoreService {
 public:
  FileStoreService(std::filesystem::path directory, std::shared_ptr<ServiceLog> log)
      : directory_(std::move(directory)), log_(std::move(log)) {}
  KeyValueStore& open(const std::string& name) override;

 private:
  std::filesystem::path directory_;
  std::shared_ptr<ServiceLog> log_;
  std::map<std::string, std::unique_ptr<FileStore>> stores_;
};

}  // namespace tr
