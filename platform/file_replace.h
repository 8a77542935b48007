#pragma once
// The few file operations the settings need from the system: reading the
// head of a file that may turn out to be a pipe or a device without ever
// waiting on it, and replacing a file whole through a fresh temporary file
// that nobody else can have planted. One implementation per system
// (file_replace_posix.cpp, file_replace_windows.cpp).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zk {

// What lies at a path, links followed (a link to nothing is Missing).
enum class FileKind { Missing, Regular, Other };
FileKind fileKind(const std::filesystem::path& path);

// Whether a regular file is one the player has marked read-only, or one this
// program may not write.
bool fileIsReadOnly(const std::filesystem::path& path);

// Up to limit bytes from the start of a regular file. A pipe, a device or a
// folder is never read from, so this never waits: they give nullopt, as do
// a missing file and a failed read.
std::optional<std::string> readFileHead(const std::filesystem::path& path, std::size_t limit);

// A new file in the folder of the file it is to replace, under a name no
// file had: created exclusively, never through a link, with the permissions
// the umask gives. Unless it has replaced its target, it is removed again
// when it goes, so no failure leaves it behind.
class ReplacementFile {
 public:
  // Check ok() (and error()) before use.
  explicit ReplacementFile(const std::filesystem::path& target);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Where the file is, while it is there; empty when it could not be made.
  const std::filesystem::path& path() const { return path_; }

  // All of the bytes, then to the disk.
  bool write(std::string_view bytes);
  // Gives the file the permissions of the target, if there is one, and puts
  // it in the target's place in one step: whoever opens the target sees the
  // old file or the new one, never a part of either.
  bool replaceTarget();

  struct Handle;

 private:
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  std::filesystem::path target_;
  std::filesystem::path path_;
  std::unique_ptr<Handle> handle_;
  std::string error_;
  bool placed_ = false;
};

}  // namespace zk
