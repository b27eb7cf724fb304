#pragma once
// The save store on disk: one JSON file per store, DIR/NAME.json, replaced whole and synced on
// each flush so that a crash or power loss leaves either the old file or the new one. One game at
// a time writes a store: it holds DIR/NAME.lock for as long as the store is open.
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
  // Reads DIR/NAME.json, with a message on standard error for anything but a clean read:
  // - a missing file is an empty store;
  // - a file that is no store at all is renamed to NAME.json.corrupt-<time> and the store starts
  //   empty;
  // - entries that do not decode are dropped, the others kept; the original is copied to
  //   NAME.json.corrupt-<time> and the store file rewritten without them;
  // - a file that cannot be read, or a store that another game holds, is left as it is: the
  //   values read (if any) are played with and nothing is saved.
  // Throws std::invalid_argument when NAME is not a safe file name.
  FileStore(std::filesystem::path directory, std::string name, std::shared_ptr<ServiceLog> log);
  ~FileStore() override;
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  // Creates the directory when missing; false, with the old file kept, on any failure.
  bool flush() override;
  const std::filesystem::path& filePath() const { return file_; }
  // Why this store saves nothing, once that is known.
  const std::optional<std::string>& notSaving() const { return notSaving_; }

 protected:
  // Called once the new contents are written and synced to the temporary file, just before it
  // replaces the store file; false abandons the flush. Tests use it to fail at that point.
  virtual bool beforeReplace(const std::filesystem::path& temporary) { return true; }

 private:
  void load();
  bool holdLock();
  void stopSaving(const std::string& why);
  void keepDecoded(const std::string& original, const std::vector<std::string>& dropped);
  std::filesystem::path directory_, file_;
  int lockFd_ = -1;
  std::optional<std::string> notSaving_;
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
