#pragma once
// Whole-file reads and replacements for save data. A replacement writes a temporary file of its
// own in the same directory, syncs it, renames it over the old file and syncs the directory, so the file
// on disk is always either the old contents or the new.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tr {

struct FileRead {
  bool missing = false;              // no such file: not an error
  std::optional<std::string> error;  // why it could not be read
  std::string contents;
};

FileRead readWholeFile(const std::filesystem::path& file);

// A replacement of FILE writes FILE + this suffix + six random characters.
inline constexpr const char* kTemporarySuffix = ".tmp-";

// Returns the error, or nothing on success. `beforeReplace` runs after the temporary file is
// synced and before the rename; false abandons the replacement. The temporary file is removed
// on any failure, and the old file is then untouched.
std::optional<std::string> replaceFileDurably(const std::filesystem::path& file, const std::string& contents,
                                              const std::function<bool(const std::filesystem::path&)>& beforeReplace);

}  // namespace tr
