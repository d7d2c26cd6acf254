/*
 * Implements the disk of memory_files.h with two maps from normalized path to entry: visible_
 * holds what the program sees, and forced_ holds what a power cut leaves. Both maps share the
 * Inode objects, and each inode keeps its own forced copy of bytes and mode. A file's Sync forces
 * its content, while SyncDirectory forces a folder's entries. Each operation that changes the disk
 * first passes through Step, which logs it, fails it at failAt_, or cuts the power at cutAt_.
 * Restart then rebuilds both maps from one of them and bumps boot_.
 */
#include "support/memory_files.h"

#include <algorithm>
#include <cstring>

namespace {

// The path as this disk spells it: parts joined by "/", "" for the root.
std::string Normal(const std::string& path) {
  // Splits on "/" and drops empty and "." parts, while ".." pops a part; ".." at the root is
  // dropped. For example, "/a/./b/../c" gives "a/c". The loop runs while start <= size, so the
  // last part is still read.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string normal;
  for (const auto& part : parts) normal += (normal.empty() ? "" : "/") + part;
  return normal;
}

// A top-level name has the root "" as its parent, which matches the root's spelling in Normal.
std::string ParentOf(const std::string& normal) {
  const std::size_t slash = normal.rfind('/');
  return slash == std::string::npos ? "" : normal.substr(0, slash);
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string NameOf(const std::string& normal) { return normal.substr(normal.rfind('/') + 1); }

}  // namespace

// bytes and mode are what the program sees; forcedBytes and forcedMode are what the last Sync put
// on the platter.
struct MemoryFiles::Inode {
  std::string bytes;
  unsigned mode = 0644;
  std::string forcedBytes;
  unsigned forcedMode = 0644;
};

class MemoryFiles::Output : public OutputFile {
 public:
  Output(MemoryFiles& disk, std::shared_ptr<Inode> inode, std::string path)
      : disk_(disk), inode_(std::move(inode)), path_(std::move(path)), boot_(disk.boot_) {}

  // Appends at the end; OpenForWriting has already emptied the file when the open truncates.
  bool Write(std::string_view bytes) override {
    if (!Step(Operation::Write)) return false;
    inode_->bytes += bytes;
    return true;
  }
  bool Sync() override {
    if (!Step(Operation::Sync)) return false;
    // Forces only the content; the file's entry in its folder reaches forced_ only through
    // SyncDirectory.
    inode_->forcedBytes = inode_->bytes;
    inode_->forcedMode = inode_->mode;
    return true;
  }
  bool SetPermissions(unsigned mode) override {
    if (!Step(Operation::SetPermissions)) return false;
    inode_->mode = mode & 07777;
    return true;
  }
  bool Close() override {
    if (!Step(Operation::Close)) return false;
    closed_ = true;
    return true;
  }

 private:
  // An output is dead after Close and after any Restart, because boot_ no longer matches.
  // Otherwise every call still counts as a disk operation.
  bool Step(Operation::Kind kind) {
    return !closed_ && boot_ == disk_.boot_ && disk_.Step(kind, path_);
  }

  MemoryFiles& disk_;
  std::shared_ptr<Inode> inode_;
  std::string path_;
  int boot_;
  bool closed_ = false;
};

class MemoryFiles::Lock : public HeldLock {
 public:
  Lock(MemoryFiles& disk, std::string path, int token)
      : disk_(disk), path_(std::move(path)), token_(token) {}
  ~Lock() override {
    // Releases only its own token. A lock held before a Restart therefore cannot free a newer
    // holder of the same path.
    const auto held = disk_.locks_.find(path_);
    if (held != disk_.locks_.end() && held->second == token_) disk_.locks_.erase(held);
  }

 private:
  MemoryFiles& disk_;
  std::string path_;
  int token_;
};

namespace {

class MemoryInput : public InputFile {
 public:
  explicit MemoryInput(std::string bytes) : bytes_(std::move(bytes)) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    // Reads a copy taken at open, so later writes do not show. At the end, count is 0.
    const std::size_t count = std::min(size, bytes_.size() - offset_);
    std::memcpy(buffer, bytes_.data() + offset_, count);
    offset_ += count;
    return static_cast<std::ptrdiff_t>(count);
  }

 private:
  std::string bytes_;
  std::size_t offset_ = 0;
};

}  // namespace

MemoryFiles::MemoryFiles() = default;
MemoryFiles::~MemoryFiles() = default;

void MemoryFiles::PutDirectory(const std::string& path) {
  const std::string normal = Normal(path);
  if (normal.empty()) return;
  // The recursion makes every folder above the path, up to the root "".
  PutDirectory(ParentOf(normal));
  visible_[normal] = Entry{};
  forced_[normal] = Entry{};
}

void MemoryFiles::PutFile(const std::string& path, std::string_view bytes, unsigned mode) {
  const std::string normal = Normal(path);
  PutDirectory(ParentOf(normal));
  // The forced copy equals the content, so a file that is put survives any Restart.
  const auto inode = std::make_shared<Inode>(Inode{std::string(bytes), mode, std::string(bytes), mode});
  visible_[normal] = Entry{inode};
  forced_[normal] = Entry{inode};
}

std::optional<std::string> MemoryFiles::Bytes(const std::string& path) const {
  const auto inode = RegularFile(Normal(path));
  if (!inode) return std::nullopt;
  return inode->bytes;
}

std::optional<unsigned> MemoryFiles::Mode(const std::string& path) const {
  const auto inode = RegularFile(Normal(path));
  if (!inode) return std::nullopt;
  return inode->mode;
}

std::vector<std::string> MemoryFiles::Names(const std::string& directory) const {
  const std::string normal = Normal(directory);
  std::vector<std::string> names;
  // Scans the whole map. Children of one folder share a prefix, so the map's order sorts them by
  // name.
  for (const auto& [path, entry] : visible_) {
    if (ParentOf(path) == normal) names.push_back(NameOf(path));
  }
  return names;
}

void MemoryFiles::FailAt(int index) { failAt_ = index; }

void MemoryFiles::CutPowerAt(int index) { cutAt_ = index; }

void MemoryFiles::Restart(Unforced kept) {
  // Entries come from visible_ when unforced entries are kept, and from forced_ otherwise.
  Tree disk = kept.entries ? visible_ : forced_;
  // What hangs in a folder whose own entry was lost is lost with it.
  const auto reachable = [&disk](const std::string& path) {
    // For example, if folder "S" was made but its parent was never synced, "S" is missing from
    // forced_. A forced "S/X" is then dropped as unreachable.
    for (std::string up = ParentOf(path); !up.empty(); up = ParentOf(up)) {
      const auto entry = disk.find(up);
      if (entry == disk.end() || entry->second.file) return false;
    }
    return true;
  };
  std::erase_if(disk, [&](const auto& item) { return !reachable(item.first); });
  for (auto& [path, entry] : disk) {
    if (!entry.file) continue;
    Inode& inode = *entry.file;
    // The inodes are shared with the old maps and with open outputs, so they change in place. Kept
    // bytes become forced, and lost bytes roll back to the forced copy.
    if (kept.bytes) {
      inode.forcedBytes = inode.bytes;
      inode.forcedMode = inode.mode;
    } else {
      inode.bytes = inode.forcedBytes;
      inode.mode = inode.forcedMode;
    }
  }
  visible_ = disk;
  forced_ = disk;
  log_.clear();
  failAt_ = -1;
  cutAt_ = -1;
  cut_ = false;
  // Bumping boot_ kills every Output made before this call.
  ++boot_;
  locks_.clear();
}

bool MemoryFiles::Step(Operation::Kind kind, const std::string& path, const std::string& to) {
  if (cut_) return false;
  // The index is the count of logged operations. With FailAt(2), the third operation is logged and
  // returns false; the operation at cutAt_ is not logged.
  const int index = static_cast<int>(log_.size());
  if (index == cutAt_) {
    cut_ = true;
    return false;
  }
  log_.push_back({kind, path, to});
  return index != failAt_;
}

bool MemoryFiles::IsDirectory(const std::string& path) const {
  if (path.empty()) return true;
  const auto entry = visible_.find(path);
  return entry != visible_.end() && !entry->second.file;
}

std::shared_ptr<MemoryFiles::Inode> MemoryFiles::RegularFile(const std::string& path) const {
  const auto entry = visible_.find(path);
  if (entry == visible_.end()) return nullptr;
  return entry->second.file;
}

std::unique_ptr<OutputFile> MemoryFiles::OpenForWriting(const std::string& path, bool truncate,
                                                        bool exclusive) {
  const std::string normal = Normal(path);
  // The Create step is counted before any check, so a refused open still uses up an index.
  if (!Step(Operation::Create, normal)) return nullptr;
  auto inode = RegularFile(normal);
  if (inode) {
    if (exclusive) return nullptr;
    if (truncate) inode->bytes.clear();
  } else {
    // Refuses a path that names a folder, a path at the root, or a path whose parent is not a
    // folder.
    if (normal.empty() || visible_.contains(normal) || !IsDirectory(ParentOf(normal))) {
      return nullptr;
    }
    inode = std::make_shared<Inode>();
    // A new file appears only in visible_ until its folder is synced.
    visible_[normal] = Entry{inode};
  }
  return std::make_unique<Output>(*this, inode, normal);
}

std::unique_ptr<InputFile> MemoryFiles::OpenFile(const std::string& path) {
  const auto inode = RegularFile(Normal(path));
  // Reads count no step but still fail after a power cut.
  if (cut_ || !inode) return nullptr;
  return std::make_unique<MemoryInput>(inode->bytes);
}

std::optional<std::uint64_t> MemoryFiles::FileSize(const std::string& path) {
  const auto inode = RegularFile(Normal(path));
  if (cut_ || !inode) return std::nullopt;
  return inode->bytes.size();
}

std::unique_ptr<OutputFile> MemoryFiles::DoCreateFile(const std::string& path) {
  return OpenForWriting(path, true, false);
}

std::unique_ptr<OutputFile> MemoryFiles::DoAppendFile(const std::string& path) {
  return OpenForWriting(path, false, false);
}

std::unique_ptr<OutputFile> MemoryFiles::DoCreateNewFile(const std::string& path) {
  return OpenForWriting(path, false, true);
}

std::optional<unsigned> MemoryFiles::Permissions(const std::string& path) {
  const std::string normal = Normal(path);
  if (cut_) return std::nullopt;
  // Folders keep no bits of their own and always report 0755.
  if (IsDirectory(normal)) return 0755u;
  return Mode(normal);
}

// With no links, a file is replaced at its own path.
std::string MemoryFiles::ReplacedFile(const std::string& path) { return path; }

bool MemoryFiles::SyncDirectory(const std::string& path) {
  const std::string normal = Normal(path);
  if (!Step(Operation::SyncDirectory, normal) || !IsDirectory(normal)) return false;
  // Replaces the forced entries of direct children with the visible ones, so removals and renames
  // in the folder are forced too. The files' bytes are not forced here.
  std::erase_if(forced_, [&](const auto& item) { return ParentOf(item.first) == normal; });
  for (const auto& [entryPath, entry] : visible_) {
    if (ParentOf(entryPath) == normal) forced_[entryPath] = entry;
  }
  return true;
}

LockResult MemoryFiles::DoLockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) {
  const std::string normal = Normal(path);
  if (!Step(Operation::Lock, normal)) return LockResult::Failed;
  // Locking a missing file makes it empty in visible_, as opening a lock file would on a real
  // disk.
  if (!RegularFile(normal)) {
    if (visible_.contains(normal) || !IsDirectory(ParentOf(normal))) return LockResult::Failed;
    visible_[normal] = Entry{std::make_shared<Inode>()};
  }
  if (locks_.contains(normal)) return LockResult::Busy;
  // Each lock gets a new token, which Lock's destructor matches.
  locks_[normal] = ++nextLock_;
  lock = std::make_unique<Lock>(*this, normal, nextLock_);
  return LockResult::Held;
}

bool MemoryFiles::DoRename(const std::string& from, const std::string& to) {
  const std::string source = Normal(from);
  const std::string target = Normal(to);
  if (!Step(Operation::Rename, source, target)) return false;
  // Files only: the program renames no folder.
  const auto inode = RegularFile(source);
  // A folder has no inode, so renaming a folder is refused. An existing file at the target is
  // replaced, and forced_ keeps the old names until both folders are synced.
  if (!inode || IsDirectory(target) || !IsDirectory(ParentOf(target))) return false;
  visible_.erase(source);
  visible_[target] = Entry{inode};
  return true;
}

bool MemoryFiles::DoRemove(const std::string& path) {
  const std::string normal = Normal(path);
  // Folders are refused: only regular files are removed.
  if (!Step(Operation::Remove, normal) || !RegularFile(normal)) return false;
  visible_.erase(normal);
  return true;
}

bool MemoryFiles::DoMakeDirectory(const std::string& path) {
  const std::string normal = Normal(path);
  if (!Step(Operation::MakeDirectory, normal)) return false;
  // An existing folder counts as success, as a mkdir of the whole path would.
  if (IsDirectory(normal)) return true;
  if (visible_.contains(normal) || !IsDirectory(ParentOf(normal))) return false;
  visible_[normal] = Entry{};
  return true;
}

FileKind MemoryFiles::Kind(const std::string& path) {
  const std::string normal = Normal(path);
  // After a cut every path reads as missing.
  if (cut_) return FileKind::Missing;
  if (IsDirectory(normal)) return FileKind::Directory;
  return RegularFile(normal) ? FileKind::Regular : FileKind::Missing;
}

std::vector<std::string> MemoryFiles::ListDirectory(const std::string& path) {
  // Names takes the path as given and normalizes it again.
  if (cut_ || !IsDirectory(Normal(path))) return {};
  return Names(path);
}
