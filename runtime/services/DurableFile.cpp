/*
 * Reads and replaces whole files through POSIX calls, handing I/O failures back as text. A
 * replacement passes through writeAll() for the contents and syncDirectory() for the rename, and
 * the first failure is the one reported.
 */
#include "runtime/services/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tr {
namespace {

std::string failure(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

bool writeAll(int fd, const std::string& contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    // write may take fewer bytes than offered: if 4096 of 10000 go out, data moves on by 4096 and
    // 5904 are left for the next turn.
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> syncDirectory(const std::filesystem::path& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failure("cannot open directory", directory, errno);
  int synced = ::fsync(fd);
  // Saved before close, which may change errno.
  int error = errno;
  ::close(fd);
  if (synced != 0) return failure("cannot sync directory", directory, error);
  return std::nullopt;
}

}  // namespace

FileRead readWholeFile(const std::filesystem::path& file) {
  FileRead result;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that something along the path is not a directory, so the file cannot exist
    // either.
    if (errno == ENOENT || errno == ENOTDIR)
      result.missing = true;
    else
      result.error = std::strerror(errno);
    return result;
  }
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // What was read before the failure stays in contents, so callers need to look at error
      // first.
      result.error = std::strerror(errno);
      break;
    }
    // Zero is the end of the file; an empty file thus gives empty contents and no error.
    if (n == 0) break;
    result.contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

std::optional<std::string> replaceFileDurably(const std::filesystem::path& file, const std::string& contents,
                                              const std::function<bool(const std::filesystem::path&)>& beforeReplace) {
  // A bare file name has an empty parent path, which stands for the current directory.
  const std::filesystem::path directory = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) return "cannot create directory " + directory.string() + ": " + ec.message();

  // A temporary file of this write's own, so that two writers never share one.
  std::string pattern = file.string() + kTemporarySuffix + "XXXXXX";
  // mkostemp creates the file and writes its chosen characters over the X's in place, so pattern
  // holds the real name afterwards.
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return failure("cannot create a temporary file beside", file, errno);
  const std::filesystem::path temporary = pattern;
  ::fchmod(fd, 0644);
  std::optional<std::string> error;
  if (!writeAll(fd, contents))
    error = failure("cannot write", temporary, errno);
  else if (::fsync(fd) != 0)
    error = failure("cannot sync", temporary, errno);
  // The descriptor is closed even after a failed write or sync, but a close error does not replace
  // the earlier one.
  if (::close(fd) != 0 && !error) error = failure("cannot close", temporary, errno);
  if (!error && beforeReplace && !beforeReplace(temporary)) error = "stopped before replacing " + file.string();
  // rename swaps the file in one step, but only within one file system, hence a temporary file in
  // the same directory.
  if (!error && ::rename(temporary.c_str(), file.c_str()) != 0)
    error = failure("cannot rename " + temporary.string() + " to", file, errno);
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // Syncing the file covered its contents; the new directory entry needs a sync of its own to
  // survive a power loss.
  return syncDirectory(directory);
}

}  // namespace tr
