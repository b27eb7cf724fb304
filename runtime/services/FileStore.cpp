#include "runtime/services/FileStore.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <stdexcept>

#include "runtime/services/DurableFile.h"
#include "runtime/services/StoreCodec.h"

namespace tr {
namespace {

// A plain file name in the store directory: no separators, nothing hidden, no "." or "..".
bool isSafeStoreName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// NAME.json.corrupt-YYYYmmdd-HHMMSS, with a count added when that name is taken.
std::filesystem::path asideName(const std::filesystem::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path base = file;
  base += std::string(".corrupt-") + stamp;
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}

}  // namespace

std::optional<std::filesystem::path> defaultStoreDirectory() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::filesystem::path(data) / "twelve-rooms";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "twelve-rooms";
  return std::nullopt;
}

FileStore::FileStore(std::filesystem::path directory, std::string name, std::shared_ptr<ServiceLog> log)
    : MemoryStore(name, std::move(log)), directory_(std::move(directory)) {
  if (!isSafeStoreName(name)) throw std::invalid_argument("store name \"" + name + "\" is not a safe file name");
  file_ = directory_ / (name + ".json");
  load();
}

void FileStore::load() {
  FileRead read = readWholeFile(file_);
  if (read.missing) return;
  std::string problem;
  if (read.error) {
    problem = "cannot be read: " + *read.error;
  } else {
    try {
      values_ = decodeStore(read.contents);
      return;
    } catch (const std::runtime_error& e) {
      problem = e.what();
    }
  }
  std::filesystem::path aside = asideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  std::cerr << "twelve-rooms: store file " << file_.string() << " is unusable (" << problem << "); "
            << (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside.string())
            << "; starting with an empty store\n";
}

bool FileStore::flush() {
  recordFlush();
  std::optional<std::string> error;
  try {
    error = replaceFileDurably(file_, encodeStore(values_),
                               [this](const std::filesystem::path& temporary) { return beforeReplace(temporary); });
  } catch (const std::exception& e) {  // a text that is not valid UTF-8
    error = std::string("cannot encode the values: ") + e.what();
  }
  if (error) std::cerr << "twelve-rooms: store " << storeName() << " not saved: " << *error << "\n";
  return !error;
}

KeyValueStore& FileStoreService::open(const std::string& name) {
  auto& store = stores_[name];
  if (!store) store = std::make_unique<FileStore>(directory_, name, log_);
  return *store;
}

}  // namespace tr
