// The settings' file operations on Windows, through the wide-character calls
// so that any folder name works, whatever the system's code page.
#include <windows.h>

#include <random>
#include <system_error>

#include "platform/file_replace.h"
#include "platform/utf8_path.h"

namespace zk {

namespace {

// The system's own words for an error, e.g. "Access is denied."
std::string withReason(const std::string& what, DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = "error " + std::to_string(error);
  if (length > 0 && text) {
    std::wstring wide(text, length);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ')) wide.pop_back();
    reason = utf8Name(std::filesystem::path(wide));
  }
  if (text) LocalFree(text);
  return what + ": " + reason;
}

// Six letters or digits from the system's randomness, so the name cannot be
// guessed and planted beforehand.
std::wstring randomLetters() {
  static constexpr wchar_t kAlphabet[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet / sizeof kAlphabet[0] - 2);
  std::wstring letters(6, L'x');
  for (wchar_t& c : letters) c = kAlphabet[pick(source)];
  return letters;
}

}  // namespace

struct ReplacementFile::Handle {
  HANDLE file = INVALID_HANDLE_VALUE;
};

FileKind fileKind(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return FileKind::Missing;
  if (ec) return FileKind::Other;
  return status.type() == std::filesystem::file_type::regular ? FileKind::Regular : FileKind::Other;
}

bool fileIsReadOnly(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (attributes & FILE_ATTRIBUTE_READONLY) return true;
  // Opening for writing changes nothing, and tells whether the system would
  // let this program write there.
  HANDLE probe = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_ACCESS_DENIED;
  CloseHandle(probe);
  return false;
}

std::optional<std::string> readFileHead(const std::filesystem::path& path, std::size_t limit) {
  // Looked at before it is opened (opening a pipe or a device already does
  // something), and the open file looked at again: only a file on a disk is read.
  if (fileKind(path) != FileKind::Regular) return std::nullopt;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::string> head;
  if (GetFileType(file) == FILE_TYPE_DISK) {
    std::string bytes(limit, '\0');
    std::size_t got = 0;
    DWORD n = 0;
    bool failed = false;
    while (got < limit) {
      if (!ReadFile(file, bytes.data() + got, DWORD(limit - got), &n, nullptr)) {
        failed = true;
        break;
      }
      if (n == 0) break;
      got += n;
    }
    if (!failed) {
      bytes.resize(got);
      head = std::move(bytes);
    }
  }
  CloseHandle(file);
  return head;
}

ReplacementFile::ReplacementFile(const std::filesystem::path& target)
    : target_(target), handle_(std::make_unique<Handle>()) {
  const std::filesystem::path folder = target.parent_path();
  const std::wstring name = target.filename().wstring();
  // CREATE_NEW fails on anything already there; with the reparse-point flag
  // a link of that name, even one to nowhere, counts as there.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = folder / (name + L"." + randomLetters() + L".tmp");
    HANDLE file = CreateFileW(candidate.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle_->file = file;
      path_ = std::move(candidate);
      return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      fail(withReason("cannot create a temporary file beside " + utf8Name(target), error));
      return;
    }
  }
  fail(withReason("cannot create a temporary file beside " + utf8Name(target), ERROR_FILE_EXISTS));
}

ReplacementFile::~ReplacementFile() {
  if (handle_ && handle_->file != INVALID_HANDLE_VALUE) CloseHandle(handle_->file);
  if (!placed_ && !path_.empty()) DeleteFileW(path_.c_str());
}

bool ReplacementFile::write(std::string_view bytes) {
  if (!ok()) return false;
  while (!bytes.empty()) {
    DWORD n = 0;
    if (!WriteFile(handle_->file, bytes.data(), DWORD(bytes.size()), &n, nullptr) || n == 0)
      return fail(withReason("cannot write " + utf8Name(path_), n == 0 ? ERROR_DISK_FULL : GetLastError()));
    bytes.remove_prefix(n);
  }
  if (!FlushFileBuffers(handle_->file)) return fail(withReason("cannot write " + utf8Name(path_), GetLastError()));
  return true;
}

bool ReplacementFile::replaceTarget() {
  if (!ok()) return false;
  // The new file has the permissions its folder gives every new file, as
  // Windows does; a read-only target was refused before it came to this.
  HANDLE file = handle_->file;
  handle_->file = INVALID_HANDLE_VALUE;
  if (!CloseHandle(file)) return fail(withReason("cannot write " + utf8Name(path_), GetLastError()));
  // One rename within the folder, replacing the old file whole, and on the
  // disk before the call returns.
  if (!MoveFileExW(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return fail(withReason("cannot replace " + utf8Name(target_), GetLastError()));
  placed_ = true;
  return true;
}

}  // namespace zk
