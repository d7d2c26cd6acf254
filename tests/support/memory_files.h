#pragma once
// A file system held in memory, for tests that stop a save at each of its steps: one
// step fails as on a full disk, or the power goes there.
//
// It works like a disk behind a cache. Every operation changes what the program sees at
// once; a file's bytes and permission bits reach the disk only when that file is synced,
// and a folder's entries (files made, renamed, removed) only when the folder is synced.
// After a power cut the disk comes back with what was forced there, and with as much of
// the rest as the cache had written back on its own (see Unforced).
//
// Paths are taken as the program gives them: "." and empty parts are skipped, ".." goes
// up, and a leading "/" is dropped, so the root of this disk is also the current
// directory. There are regular files and directories only: no links, so a file is
// replaced by itself, and no pipes or devices. Permission bits are kept per file but
// nothing is refused for them, as for root on a real disk.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// What a power cut keeps of the changes not yet forced to the disk: a disk may have
// written any of them back before the power went.
struct Unforced {
  // Files made, renamed and removed since their folder was last synced.
  bool entries = false;
  // Bytes written and permission bits set since the file was last synced.
  bool bytes = false;
};

class MemoryFiles : public FileSystem {
 public:
  // One step that changes the disk or forces it to the platter; reads are no steps.
  struct Operation {
    enum Kind { Create, Write, SetPermissions, Sync, Close, Rename, Remove, MakeDirectory,
                SyncDirectory, Lock };
    Kind kind;
    // The file or folder (for Rename the old name), as this disk spells paths.
    std::string path;
    // The new name of a Rename.
    std::string to;
  };

  MemoryFiles();
  ~MemoryFiles() override;
  MemoryFiles(const MemoryFiles&) = delete;
  MemoryFiles& operator=(const MemoryFiles&) = delete;

  // Setting the disk up and looking at it: these are no operations, never fail, and
  // what they put is on the disk at once. Folders above a path are made as needed.
  void PutDirectory(const std::string& path);
  void PutFile(const std::string& path, std::string_view bytes, unsigned mode = 0644);
  // A regular file's bytes and permission bits as the program sees them now.
  std::optional<std::string> Bytes(const std::string& path) const;
  std::optional<unsigned> Mode(const std::string& path) const;
  // The names in a folder, sorted.
  std::vector<std::string> Names(const std::string& directory) const;

  // The operations performed since the start or the last Restart, in order; one that
  // failed is among them, one that the power cut stopped is not.
  const std::vector<Operation>& Log() const { return log_; }
  // Operation `index` (counted from 0) reports failure and changes nothing; the
  // operations after it work.
  void FailAt(int index);
  // From operation `index` on nothing happens: it and every later call fail, reads too.
  void CutPowerAt(int index);
  bool PowerIsCut() const { return cut_; }
  // The disk as it comes back after the power went, at the cut or, without one, now:
  // what was forced, with what `kept` names of the rest. Locks are gone, the faults and
  // the log are cleared, and files opened before are dead.
  void Restart(Unforced kept);

  std::unique_ptr<InputFile> OpenFile(const std::string& path) override;
  std::optional<std::uint64_t> FileSize(const std::string& path) override;
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override;
  std::unique_ptr<OutputFile> DoAppendFile(const std::string& path) override;
  std::unique_ptr<OutputFile> DoCreateNewFile(const std::string& path) override;
  std::optional<unsigned> Permissions(const std::string& path) override;
  std::string ReplacedFile(const std::string& path) override;
  bool SyncDirectory(const std::string& path) override;
  LockResult DoLockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) override;
  bool DoRename(const std::string& from, const std::string& to) override;
  bool DoRemove(const std::string& path) override;
  bool DoMakeDirectory(const std::string& path) override;
  FileKind Kind(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& path) override;

 private:
  struct Inode;
  // An entry of a folder: a regular file, or a directory when `file` is empty.
  struct Entry {
    std::shared_ptr<Inode> file;
  };
  using Tree = std::map<std::string, Entry>;
  class Output;
  class Lock;

  // Counts one operation on `path`; false when it is to fail or the power is cut.
  bool Step(Operation::Kind kind, const std::string& path, const std::string& to = {});
  bool IsDirectory(const std::string& path) const;
  std::shared_ptr<Inode> RegularFile(const std::string& path) const;
  // Opens a regular file for writing, making it when it is missing: emptied when
  // `truncate`, refused when it exists and `exclusive`.
  std::unique_ptr<OutputFile> OpenForWriting(const std::string& path, bool truncate,
                                             bool exclusive);

  Tree visible_;
  Tree forced_;
  std::vector<Operation> log_;
  int failAt_ = -1;
  int cutAt_ = -1;
  bool cut_ = false;
  // Files opened before a Restart belong to a program that is gone.
  int boot_ = 0;
  std::map<std::string, int> locks_;
  int nextLock_ = 0;
};
