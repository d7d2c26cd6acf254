#pragma once
// A file system that passes every call to another one and notes the files created in
// place (CreateFile: the reports), so that a command without the screen can say what it
// wrote and where, and which file it could not create.

#include <set>
#include <string>

#include "platform/files.h"

class NotingFiles final : public FileSystem {
 public:
  explicit NotingFiles(FileSystem& inner) : inner_(inner) {}

  // The host paths of the files created that are still there, sorted.
  std::set<std::string> Written();
  // The host path of the last file to be created or appended to, when that was refused;
  // "" when it was not.
  const std::string& Refused() const { return refused_; }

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
  bool ReadableFromAnotherThread() const override { return inner_.ReadableFromAnotherThread(); }

 private:
  FileSystem& inner_;
  std::set<std::string> created_;
  std::string refused_;
};
