// The settings' file operations on Linux and other POSIX systems.
#include "platform/file_replace.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

std::string withReason(const std::string& what, int err) { return what + ": " + std::strerror(err ? err : EIO); }

// Retries a call that a signal cut short.
template <typename Call>
auto uninterrupted(Call call) {
  for (;;) {
    auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

// Six letters or digits from the system's randomness, so the name cannot be
// guessed and planted beforehand.
std::string randomLetters() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string letters(6, 'x');
  for (char& c : letters) c = kAlphabet[pick(source)];
  return letters;
}

}  // namespace

struct ReplacementFile::Handle {
  int fd = -1;
};

FileKind fileKind(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
  return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}

bool fileIsReadOnly(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The write bits first: the superuser may write anything, and would
  // otherwise overwrite a file its owner meant to keep.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::optional<std::string> readFileHead(const std::filesystem::path& path, std::size_t limit) {
  // Looked at before it is opened: opening some devices already does
  // something. Then opened without waiting (a pipe would wait for a writer)
  // and looked at again, in case it was swapped in between.
  if (fileKind(path) != FileKind::Regular) return std::nullopt;
  const int fd = uninterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> head;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::string bytes(limit, '\0');
    std::size_t got = 0;
    ssize_t n = 0;
    while (got < limit && (n = uninterrupted([&] { return ::read(fd, bytes.data() + got, limit - got); })) > 0)
      got += std::size_t(n);
    if (n >= 0) {
      bytes.resize(got);
      head = std::move(bytes);
    }
  }
  ::close(fd);
  return head;
}

ReplacementFile::ReplacementFile(const std::filesystem::path& target)
    : target_(target), handle_(std::make_unique<Handle>()) {
  const std::filesystem::path folder = target.parent_path();
  const std::string name = target.filename().string();
  // Exclusive creation fails on anything already there, a link to nowhere
  // included, so a name someone guessed right only costs another try.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = folder / (name + "." + randomLetters() + ".tmp");
    const int fd = uninterrupted([&] {
      return ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    });
    if (fd >= 0) {
      handle_->fd = fd;
      path_ = std::move(candidate);
      return;
    }
    if (errno != EEXIST) {
      fail(withReason("cannot create a temporary file beside " + target.string(), errno));
      return;
    }
  }
  fail(withReason("cannot create a temporary file beside " + target.string(), EEXIST));
}

ReplacementFile::~ReplacementFile() {
  if (handle_ && handle_->fd >= 0) ::close(handle_->fd);
  if (!placed_ && !path_.empty()) ::unlink(path_.c_str());
}

bool ReplacementFile::write(std::string_view bytes) {
  if (!ok()) return false;
  const int fd = handle_->fd;
  while (!bytes.empty()) {
    const ssize_t n = uninterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
    if (n <= 0) return fail(withReason("cannot write " + path_.string(), n < 0 ? errno : ENOSPC));
    bytes.remove_prefix(std::size_t(n));
  }
  if (::fsync(fd) != 0) return fail(withReason("cannot write " + path_.string(), errno));
  return true;
}

bool ReplacementFile::replaceTarget() {
  if (!ok()) return false;
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(handle_->fd, old.st_mode & 07777) != 0)
    return fail(withReason("cannot set the permissions of " + path_.string(), errno));
  const int fd = handle_->fd;
  handle_->fd = -1;
  if (::close(fd) != 0) return fail(withReason("cannot write " + path_.string(), errno));
  if (::rename(path_.c_str(), target_.c_str()) != 0)
    return fail(withReason("cannot replace " + target_.string(), errno));
  placed_ = true;
  // The new name on the disk too; a folder that cannot be synced is no reason
  // to call the file unsaved.
  const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace zk
