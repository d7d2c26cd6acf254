#pragma once
// The real file system: POSIX calls on the host's files.

#include "platform/files.h"

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<InputFile> OpenFile(const std::string& path) override;
  std::optional<std::uint64_t> FileSize(const std::string& path) override;
  std::optional<unsigned> Permissions(const std::string& path) override;
  std::string ReplacedFile(const std::string& path) override;
  bool SyncDirectory(const std::string& path) override;
  FileKind Kind(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& path) override;
  bool ReadableFromAnotherThread() const override { return true; }

 protected:
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override;
  std::unique_ptr<OutputFile> DoAppendFile(const std::string& path) override;
  std::unique_ptr<OutputFile> DoCreateNewFile(const std::string& path) override;
  LockResult DoLockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) override;
  bool DoRename(const std::string& from, const std::string& to) override;
  bool DoRemove(const std::string& path) override;
  bool DoMakeDirectory(const std::string& path) override;
};

// One POSIX file system for tests and tools that need no program directory of their
// own. The program makes its own, since it roots it at the program directory.
PosixFileSystem& RealFileSystem();
