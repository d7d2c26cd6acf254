#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/cp437.h"

namespace {

class PosixOutputFile : public OutputFile {
 public:
  explicit PosixOutputFile(int fd) : fd_(fd) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }
  bool Sync() override { return ::fsync(fd_) == 0; }
  bool SetPermissions(unsigned mode) override { return ::fchmod(fd_, mode) == 0; }
  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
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
int OpenRegular(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Files written in place are never written through a link at their name.
std::unique_ptr<OutputFile> OpenForWriting(const std::string& path, int flags) {
  const int fd = OpenRegular(path, O_WRONLY | O_CREAT | O_NOFOLLOW | flags);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixOutputFile>(fd);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A name beside `path` that no file is likely to have: hidden, and ending in six random
// letters and digits, as mkstemp makes them.
std::string FreshNameBeside(const std::string& path) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string name = path.substr(0, nameStart) + "." + path.substr(nameStart) + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
  return name;
}

// Makes the temporary file of a safe write; a name that is taken is never reused.
std::unique_ptr<OutputFile> CreateTemporaryBeside(FileSystem& fs, const std::string& path,
                                                  std::string& tempPath) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    tempPath = FreshNameBeside(path);
    if (auto file = fs.CreateNewFile(tempPath)) return file;
    if (fs.Kind(tempPath) == FileKind::Missing) return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
  const auto file = OpenFile(path);
  if (!file) return std::nullopt;
  return ReadWhole(*file);
}

std::unique_ptr<OutputFile> FileSystem::CreateFile(const std::string& path) {
  return OpenForWriting(path, O_TRUNC);
}

std::unique_ptr<OutputFile> FileSystem::AppendFile(const std::string& path) {
  return OpenForWriting(path, O_APPEND);
}

std::unique_ptr<OutputFile> FileSystem::CreateNewFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixOutputFile>(fd);
}

std::optional<std::uint64_t> FileSystem::FileSize(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::optional<unsigned> FileSystem::Permissions(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<unsigned>(info.st_mode & 07777);
}

std::string FileSystem::ReplacedFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  // A link that leads nowhere is replaced itself.
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

bool FileSystem::SyncDirectory(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

LockResult FileSystem::LockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) {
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

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool FileSystem::MakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  return errno == EEXIST && Kind(path) == FileKind::Directory;
}

FileKind FileSystem::Kind(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FileKind::Missing;
  if (S_ISREG(info.st_mode)) return FileKind::Regular;
  if (S_ISDIR(info.st_mode)) return FileKind::Directory;
  return FileKind::Other;
}


std::unique_ptr<InputFile> FileSystem::OpenFile(const std::string& path) {
  const int fd = OpenRegular(path, O_RDONLY);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixInputFile>(fd);
}

std::vector<std::string> FileSystem::ListDirectory(const std::string& path) {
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

FileSystem& RealFileSystem() {
  static FileSystem fs;
  return fs;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string HostPath(std::string_view dosPath) {
  std::string path = Cp437ToUtf8(dosPath);
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    path.erase(0, 2);
  }
  // Walk the parts; where the exact name is missing, look for it in another case.
  std::string result = path.starts_with('/') ? "/" : "";
  bool resolving = true;
  std::size_t start = path.starts_with('/') ? 1 : 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    const bool last = end >= path.size();
    if (!part.empty()) {
      std::string candidate = result + part;
      if (resolving && part != "." && part != ".." && ::access(candidate.c_str(), F_OK) != 0) {
        std::string found;
        for (const auto& name : RealFileSystem().ListDirectory(result.empty() ? "." : result)) {
          if (::strcasecmp(name.c_str(), part.c_str()) == 0) {
            found = name;
            break;
          }
        }
        if (found.empty()) {
          resolving = false;
        } else {
          candidate = result + found;
        }
      }
      result = candidate;
      if (!last || path.back() == '/') result += "/";
    }
    if (last) break;
    start = end + 1;
  }
  return result;
}

std::optional<std::string> ReadWhole(InputFile& file, std::size_t limit) {
  std::string bytes;
  char piece[65536];
  for (;;) {
    const std::ptrdiff_t got = file.Read(piece, sizeof piece);
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    if (static_cast<std::size_t>(got) > limit - bytes.size()) return std::nullopt;
    bytes.append(piece, static_cast<std::size_t>(got));
  }
}

WriteResult WriteFileSafely(FileSystem& fs, const std::string& path, std::string_view bytes) {
  const std::string target = fs.ReplacedFile(path);
  const std::optional<unsigned> mode = fs.Permissions(target);
  std::string tempPath;
  auto file = CreateTemporaryBeside(fs, target, tempPath);
  if (!file) return WriteResult::CreateFailed;
  // A new file keeps what its create gave it.
  const bool written = (!mode || file->SetPermissions(*mode)) && file->Write(bytes) && file->Sync();
  const bool closed = file->Close();
  if (!written || !closed) {
    fs.Remove(tempPath);
    return WriteResult::WriteFailed;
  }
  if (!fs.Rename(tempPath, target)) {
    fs.Remove(tempPath);
    return WriteResult::RenameFailed;
  }
  // The new file is in place; only its entry may not have reached the disk yet.
  if (!fs.SyncDirectory(DirectoryOf(target))) return WriteResult::RenameFailed;
  return WriteResult::Ok;
}

WriteResult WriteDosPathSafely(FileSystem& fs, std::string_view dosPath, std::string_view bytes) {
  return WriteFileSafely(fs, HostPath(dosPath), bytes);
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  TextLines text(bytes);
  for (std::string_view line; text.Next(line);) lines.emplace_back(line);
  return lines;
}

TextLines::TextLines(std::string_view bytes) : rest_(bytes.substr(0, bytes.find('\x1A'))) {}

bool TextLines::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  const std::size_t end = rest_.find('\n');
  if (end == std::string_view::npos) {
    line = rest_;
    rest_ = {};
    return true;
  }
  line = rest_.substr(0, end);
  if (line.ends_with('\r')) line.remove_suffix(1);
  rest_.remove_prefix(end + 1);
  return true;
}
