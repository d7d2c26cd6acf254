#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <strings.h>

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
  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::unique_ptr<OutputFile> OpenForWriting(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixOutputFile>(fd);
}

}  // namespace

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

std::unique_ptr<OutputFile> FileSystem::CreateFile(const std::string& path) {
  return OpenForWriting(path, O_TRUNC);
}

std::unique_ptr<OutputFile> FileSystem::AppendFile(const std::string& path) {
  return OpenForWriting(path, O_APPEND);
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool FileSystem::MakeDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

FileKind FileSystem::Kind(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FileKind::Missing;
  if (S_ISREG(info.st_mode)) return FileKind::Regular;
  if (S_ISDIR(info.st_mode)) return FileKind::Directory;
  return FileKind::Other;
}

namespace {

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

}  // namespace

std::unique_ptr<InputFile> FileSystem::OpenFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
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

void FileSystem::CopyPermissions(const std::string& from, const std::string& to) {
  struct stat info {};
  if (::stat(from.c_str(), &info) == 0) ::chmod(to.c_str(), info.st_mode & 07777);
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
  std::string path(dosPath);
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

std::string TempNameFor(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const std::string stem =
      (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? path.substr(0, dot)
                                                                                : path;
  return stem + ".TMP";
}

WriteResult WriteFileSafely(FileSystem& fs, const std::string& path, std::string_view bytes,
                            const std::string& tempPath) {
  auto file = fs.CreateFile(tempPath);
  if (!file) return WriteResult::CreateFailed;
  const bool written = file->Write(bytes) && file->Sync();
  const bool closed = file->Close();
  if (!written || !closed) {
    fs.Remove(tempPath);
    return WriteResult::WriteFailed;
  }
  fs.CopyPermissions(path, tempPath);
  if (!fs.Rename(tempPath, path)) {
    fs.Remove(tempPath);
    return WriteResult::RenameFailed;
  }
  return WriteResult::Ok;
}

WriteResult WriteDosPathSafely(FileSystem& fs, std::string_view dosPath, std::string_view bytes) {
  const std::string path = HostPath(dosPath);
  return WriteFileSafely(fs, path, bytes, TempNameFor(path));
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
