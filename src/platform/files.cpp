/*
 * Implements the non-virtual layer of FileSystem. HostPath turns DOS paths into host paths,
 * resolving each part through NameInFolder, which finds a name in another case by listing its
 * folder. While KeepListings spans are open, those listings are cached in listings_. The public
 * create, rename, remove, lock and mkdir wrappers call the Do... hooks and record what they
 * changed in listings_, so kept listings stay true. WriteFileSafely chains temporary creation,
 * permission copy, write, sync, close, rename and directory sync, and removes the temporary on any
 * failure before the rename.
 */
#include "platform/files.h"

#include <filesystem>
#include <random>

#include "platform/cp437.h"

namespace {

// For example, "a/b" gives "a", "b" gives "." and "/b" gives "/".
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A name beside `path` that no file is likely to have: hidden, and ending in six random
// letters and digits, as mkstemp makes them.
std::string FreshNameBeside(const std::string& path) {
  // sizeof includes the terminating NUL, so 62 letters give sizeof 63, and the upper bound sizeof
  // - 2 = 61 is the last letter's index.
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Seeded once and shared by every call in the process.
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // "/d/KORVANT.DAT" becomes "/d/.KORVANT.DAT." followed by six drawn characters, in the same
  // folder as the target.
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
    // A failed create at a name that still reads as Missing was not a taken name (for example an
    // unwritable folder), so drawing another name would not help. Otherwise the name was taken and
    // the loop tries up to 100 names.
    if (fs.Kind(tempPath) == FileKind::Missing) return nullptr;
  }
  return nullptr;
}

}  // namespace

// Uses ReadWhole's default limit, so the file's size is not capped.
std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
  const auto file = OpenFile(path);
  if (!file) return std::nullopt;
  return ReadWhole(*file);
}

void FileSystem::SetProgramDirectory(std::string_view dosDirectory) {
  // Cleared first so a relative dosDirectory is resolved from the current directory, not from the
  // previous program directory.
  programDirectory_.clear();
  programDirectory_ = HostPath(dosDirectory);
  // "/a/b/" is stored as "/a/b"; the root keeps its slash.
  if (programDirectory_.ends_with('/') && programDirectory_ != "/") programDirectory_.pop_back();
}

std::string FileSystem::HostPath(std::string_view dosPath) {
  // Converted before the case search, so parts are compared with the UTF-8 names on disk.
  std::string path = Cp437ToUtf8(dosPath);
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  // "C:\X" becomes "/X", while "C:TIPS" becomes "TIPS" and stays relative.
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    path.erase(0, 2);
  }
  // Walk the parts from the root or the program directory; where the exact name is
  // missing, look for it in another case; a part not there ends the search.
  std::string result = path.starts_with('/') ? "/" : programDirectory_;
  // An empty program directory stays empty, which stands for the current directory.
  if (!result.empty() && !result.ends_with('/')) result += '/';
  bool resolving = true;
  std::size_t start = path.starts_with('/') ? 1 : 0;
  // The <= also handles the part after the last slash. For "A/B/" the parts are "A", "B" and a
  // final empty part, which breaks the loop.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    const bool last = end >= path.size();
    // Empty parts from "//" or a leading or trailing slash are skipped, so doubled slashes
    // collapse.
    if (!part.empty()) {
      std::string name = part;
      if (resolving && part != "." && part != "..") {
        const std::string found = NameInFolder(result, part, last);
        if (found.empty()) {
          // Below a missing part nothing can exist, so later parts keep their spelling with no
          // more lookups: "/MISSING/SUB/A.TXT" stays as given.
          resolving = false;
        } else {
          name = found;
        }
      }
      result += name;
      if (!last || path.back() == '/') result += "/";
    }
    if (last) break;
    start = end + 1;
  }
  // Outside a KeepListings span, listings filled by this call are dropped so the next call sees
  // the disk afresh.
  if (keepingListings_ == 0) listings_.Clear();
  return result;
}

std::string FileSystem::NameInFolder(const std::string& folder, const std::string& part,
                                     bool last) {
  if (keepingListings_ == 0) {
    // An exact match costs one Kind call and no listing; only a miss lists the folder.
    if (Kind(folder + part) != FileKind::Missing) return part;
    return Listed(folder).Find(folder, part);
  }
  // While listings are kept, a last part is never looked up by its exact name; it is only searched
  // in the folder's listing.
  if (!last) {
    // A folder on the way is looked up once by its exact name rather than found in a
    // listing of its parent, which may be a large folder such as /tmp.
    const std::string path = folder + part;
    // Knows remembers folders already confirmed by exact name, so repeated paths cost no further
    // Kind call.
    if (listings_.Knows(path)) return part;
    if (Kind(path) != FileKind::Missing) {
      listings_.Know(path);
      return part;
    }
  }
  return Listed(folder).Find(folder, part);
}

const FolderListings& FileSystem::Listed(const std::string& folder) {
  if (!listings_.Holds(folder)) {
    // An empty folder means the current directory, which is listed as ".".
    listings_.Keep(folder, ListDirectory(folder.empty() ? "." : folder));
  }
  return listings_;
}

void FileSystem::EndListings() {
  // The spans nest, so listings are dropped only when the outermost span ends.
  if (--keepingListings_ == 0) listings_.Clear();
}

std::unique_ptr<OutputFile> FileSystem::Made(const std::string& path,
                                             std::unique_ptr<OutputFile> file) {
  // Only a successful create is recorded, so a kept listing finds the new name.
  if (file) listings_.Added(path);
  return file;
}

std::unique_ptr<OutputFile> FileSystem::CreateFile(const std::string& path) {
  return Made(path, DoCreateFile(path));
}

std::unique_ptr<OutputFile> FileSystem::AppendFile(const std::string& path) {
  return Made(path, DoAppendFile(path));
}

std::unique_ptr<OutputFile> FileSystem::CreateNewFile(const std::string& path) {
  return Made(path, DoCreateNewFile(path));
}

LockResult FileSystem::LockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) {
  const LockResult result = DoLockFile(path, lock);
  // Busy is recorded too, since the lock file exists either way; only Failed may leave no file.
  if (result != LockResult::Failed) listings_.Added(path);
  return result;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  if (!DoRename(from, to)) return false;
  listings_.Removed(from);
  listings_.Added(to);
  return true;
}

bool FileSystem::Remove(const std::string& path) {
  if (!DoRemove(path)) return false;
  listings_.Removed(path);
  return true;
}

bool FileSystem::MakeDirectory(const std::string& path) {
  if (!DoMakeDirectory(path)) return false;
  listings_.Added(path);
  return true;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string AbsolutePath(const std::string& path) {
  std::error_code failed;
  const auto absolute = std::filesystem::absolute(path, failed);
  // On success "." and ".." parts are removed: "a/./b/../c" under "/w" gives "/w/a/c".
  return failed ? path : absolute.lexically_normal().string();
}

std::optional<std::string> ReadWhole(InputFile& file, std::size_t limit) {
  std::string bytes;
  char piece[65536];
  for (;;) {
    const std::ptrdiff_t got = file.Read(piece, sizeof piece);
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    // Compared against the remaining room rather than by adding, which would overflow with the
    // SIZE_MAX default. With limit 10 and 8 bytes held, a read of 3 exceeds the room of 2 and
    // gives nothing.
    if (static_cast<std::size_t>(got) > limit - bytes.size()) return std::nullopt;
    bytes.append(piece, static_cast<std::size_t>(got));
  }
}

WriteResult WriteFileSafely(FileSystem& fs, const std::string& path, std::string_view bytes) {
  // Resolved through a link first, so the link stays and the temporary is made beside the file it
  // points to, in the folder the rename happens in.
  const std::string target = fs.ReplacedFile(path);
  // Read before the temporary exists; it is nullopt when the target does not exist yet.
  const std::optional<unsigned> mode = fs.Permissions(target);
  std::string tempPath;
  auto file = CreateTemporaryBeside(fs, target, tempPath);
  if (!file) return WriteResult::CreateFailed;
  // A new file keeps what its create gave it.
  const bool written = (!mode || file->SetPermissions(*mode)) && file->Write(bytes) && file->Sync();
  // Close runs even after a failed write, so the handle is released before the temporary is
  // removed.
  const bool closed = file->Close();
  if (!written || !closed) {
    // The rename never happened, so the old file is untouched and no hidden temporary is left
    // behind.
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
  return WriteFileSafely(fs, fs.HostPath(dosPath), bytes);
}

std::vector<std::string> SplitTextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  TextLines text(bytes);
  for (std::string_view line; text.Next(line);) lines.emplace_back(line);
  return lines;
}

// Everything from the first Ctrl-Z on is cut off here, so "\x1A" alone yields no lines.
TextLines::TextLines(std::string_view bytes) : rest_(bytes.substr(0, bytes.find('\x1A'))) {}

bool TextLines::Next(std::string_view& line) {
  // A final "\n" leaves nothing behind, so "a\n" gives one line, not an extra empty one.
  if (rest_.empty()) return false;
  const std::size_t end = rest_.find('\n');
  if (end == std::string_view::npos) {
    line = rest_;
    rest_ = {};
    return true;
  }
  line = rest_.substr(0, end);
  // Only a CR directly before the LF is dropped; a lone CR inside a line stays, as in "a\rb".
  if (line.ends_with('\r')) line.remove_suffix(1);
  rest_.remove_prefix(end + 1);
  return true;
}
