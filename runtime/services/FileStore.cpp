#include "runtime/services/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

FileStore::~FileStore() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
}

void FileStore::stopSaving(const std::string& why) {
  notSaving_ = why;
  std::cerr << "twelve-rooms: store file " << file_.string() << " " << why << "; playing without saving\n";
}

// The lock is taken once the directory exists (opening a store in a missing directory writes
// nothing); a game that cannot take it saves nothing, and says so once.
bool FileStore::holdLock() {
  if (lockFd_ >= 0) return true;
  if (notSaving_) return false;
  std::filesystem::path lockFile = directory_ / (storeName() + ".lock");
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    stopSaving(std::string("cannot be locked (") + lockFile.string() + ": " + std::strerror(errno) + ")");
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    stopSaving(error == EWOULDBLOCK ? "is in use by another game"
                                    : std::string("cannot be locked (") + std::strerror(error) + ")");
    return false;
  }
  lockFd_ = fd;
  // Temporary files left by a game that was killed mid-save; only the lock holder writes them.
  std::error_code ec;
  const std::string leftover = file_.filename().string() + kTemporarySuffix;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, ec))
    if (entry.path().filename().string().rfind(leftover, 0) == 0) std::filesystem::remove(entry.path(), ec);
  return true;
}

void FileStore::load() {
  std::error_code ec;
  if (std::filesystem::is_directory(directory_, ec)) holdLock();
  FileRead read = readWholeFile(file_);
  if (read.missing) return;
  if (read.error) {
    // Not corrupt, only out of reach: it stays as it is, and is never replaced.
    if (!notSaving_) stopSaving("cannot be read (" + *read.error + "); it is left as it is");
    return;
  }
  DecodedStore decoded;
  try {
    decoded = decodeStore(read.contents);
  } catch (const StoreFormatError& e) {
    if (notSaving_) {
      std::cerr << "twelve-rooms: store file " << file_.string() << " is unusable (" << e.what() << ")\n";
      return;
    }
    std::filesystem::path aside = asideName(file_);
    std::filesystem::rename(file_, aside, ec);
    std::cerr << "twelve-rooms: store file " << file_.string() << " is unusable (" << e.what() << "); "
              << (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside.string())
              << "; starting with an empty store\n";
    if (ec) stopSaving("could not be moved aside");
    return;
  }
  values_ = std::move(decoded.values);
  if (!decoded.dropped.empty()) keepDecoded(read.contents, decoded.dropped);
}

// Some entries did not decode: the original goes aside whole, and the store file keeps the rest.
void FileStore::keepDecoded(const std::string& original, const std::vector<std::string>& dropped) {
  std::string list;
  for (const auto& d : dropped) list += (list.empty() ? "" : "; ") + d;
  std::cerr << "twelve-rooms: store file " << file_.string() << ": dropped " << dropped.size()
            << (dropped.size() == 1 ? " entry" : " entries") << " that cannot be read (" << list << ")";
  if (notSaving_) {
    std::cerr << "\n";
    return;
  }
  std::filesystem::path aside = asideName(file_);
  if (auto error = replaceFileDurably(aside, original, {})) {
    std::cerr << "; could not keep the original aside (" << *error << ")\n";
    stopSaving("keeps entries that cannot be read");
    return;
  }
  std::cerr << "; the original is kept as " << aside.string() << "\n";
  flush();
}

bool FileStore::flush() {
  recordFlush();
  if (notSaving_) return false;  // said once already
  std::optional<std::string> error;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec)
    error = "cannot create directory " + directory_.string() + ": " + ec.message();
  else if (!holdLock())
    return false;
  if (!error) {
    try {
      error = replaceFileDurably(file_, encodeStore(values_),
                                 [this](const std::filesystem::path& temporary) { return beforeReplace(temporary); });
    } catch (const std::exception& e) {  // a text that is not valid UTF-8
      error = std::string("cannot encode the values: ") + e.what();
    }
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
