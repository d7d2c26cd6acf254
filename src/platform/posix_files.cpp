#include "platform/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uint64_t kRoomAsideFrom = 1 << 20;

class PosixOutputFile : public OutputFile {
 public:
  // `replacedBytes`: the size of an old file whose bytes this one writes over; what the
  // new bytes do not cover is cut off at the close.
  explicit PosixOutputFile(int fd, std::uint64_t replacedBytes = 0)
      : fd_(fd), replacedBytes_(replacedBytes) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
      written_ += static_cast<std::uint64_t>(written);
    }
    return true;
  }
  // Room set aside at once saves ext4 reserving it page by page as the bytes come (a
  // third of the time of a 2 MB file); for small files the extra call costs more.
  void Expect(std::uint64_t totalBytes) override {
    if (totalBytes < kRoomAsideFrom || ::fallocate(fd_, 0, 0, static_cast<off_t>(totalBytes)) != 0) {
      return;
    }
    // What the writes do not fill is cut off at the close, like an old file's tail.
    replacedBytes_ = std::max(replacedBytes_, totalBytes);
  }
  bool Sync() override { return ::fsync(fd_) == 0; }
  bool SetPermissions(unsigned mode) override { return ::fchmod(fd_, mode) == 0; }
  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    const bool cut = written_ >= replacedBytes_ || ::ftruncate(fd, static_cast<off_t>(written_)) == 0;
    return ::close(fd) == 0 && cut;
  }

 private:
  int fd_;
  std::uint64_t replacedBytes_;
  std::uint64_t written_ = 0;
};

class PosixInputFile : public InputFile {
 public:
  explicit PosixInputFile(int fd) : fd_(fd) {}
  ~PosixInputFile() override { ::close(fd_); }
  PosixInputFile(const PosixInputFile&) = delete;
  PosixInputFile& operator=(const PosixInputFile&) = delete;
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0 || errno != EINTR) return got;
    }
  }

 private:
  int fd_;
};

class PosixLock : public HeldLock {
 public:
  explicit PosixLock(int fd) : fd_(fd) {}
  ~PosixLock() override { ::close(fd_); }

 private:
  int fd_;
};

// Opens without waiting for a pipe's reader or a device; only a regular file is kept.
// `size` gets the file's size at the open.
int OpenRegular(const std::string& path, int flags, std::uint64_t* size = nullptr) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  if (size != nullptr) *size = static_cast<std::uint64_t>(info.st_size);
  return fd;
}

// Files written in place are never written through a link at their name.
int OpenForWriting(const std::string& path, int flags, std::uint64_t* size = nullptr) {
  return OpenRegular(path, O_WRONLY | O_CREAT | O_NOFOLLOW | flags, size);
}

}  // namespace

// An old file is written over and cut to the new length at the close, not emptied at
// the open: emptying a file that has blocks on the disk frees them and makes the file
// system write the new blocks out at the close, which costs a run of reports over last
// week's files seconds instead of milliseconds.
std::unique_ptr<OutputFile> PosixFileSystem::DoCreateFile(const std::string& path) {
  std::uint64_t oldSize = 0;
  const int fd = OpenForWriting(path, 0, &oldSize);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixOutputFile>(fd, oldSize);
}

std::unique_ptr<OutputFile> PosixFileSystem::DoAppendFile(const std::string& path) {
  const int fd = OpenForWriting(path, O_APPEND);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixOutputFile>(fd);
}

std::unique_ptr<OutputFile> PosixFileSystem::DoCreateNewFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixOutputFile>(fd);
}

std::optional<std::uint64_t> PosixFileSystem::FileSize(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::optional<unsigned> PosixFileSystem::Permissions(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<unsigned>(info.st_mode & 07777);
}

std::string PosixFileSystem::ReplacedFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  // A link that leads nowhere is replaced itself.
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

bool PosixFileSystem::SyncDirectory(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

LockResult PosixFileSystem::DoLockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) {
  const int fd = OpenRegular(path, O_RDWR | O_CREAT | O_NOFOLLOW);
  if (fd < 0) return LockResult::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? LockResult::Busy : LockResult::Failed;
  }
  lock = std::make_unique<PosixLock>(fd);
  return LockResult::Held;
}

bool PosixFileSystem::DoRename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::DoRemove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool PosixFileSystem::DoMakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  return errno == EEXIST && Kind(path) == FileKind::Directory;
}

FileKind PosixFileSystem::Kind(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FileKind::Missing;
  if (S_ISREG(info.st_mode)) return FileKind::Regular;
  if (S_ISDIR(info.st_mode)) return FileKind::Directory;
  return FileKind::Other;
}


std::unique_ptr<InputFile> PosixFileSystem::OpenFile(const std::string& path) {
  const int fd = OpenRegular(path, O_RDONLY);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixInputFile>(fd);
}

std::vector<std::string> PosixFileSystem::ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

PosixFileSystem& RealFileSystem() {
  static PosixFileSystem fs;
  return fs;
}
