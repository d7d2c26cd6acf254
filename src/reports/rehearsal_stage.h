#pragma once
// Where a report run is rehearsed: a file system and a terminal that do nothing but
// write down in the script what the run does. The rehearsal reads the real files (a
// report run only looks up names), assumes that every write succeeds, and stops at
// anything a report run does not do or that needs the operator, such as a key.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/terminal.h"
#include "reports/rehearsal_script.h"

class RehearsalFiles final : public FileSystem {
 public:
  // Reads through `real` and resolves names from the same program directory.
  RehearsalFiles(FileSystem& real, RehearsalScript& script);

  std::unique_ptr<InputFile> OpenFile(const std::string& path) override;
  std::optional<std::uint64_t> FileSize(const std::string& path) override;
  std::optional<unsigned> Permissions(const std::string& path) override;
  std::string ReplacedFile(const std::string& path) override;
  bool SyncDirectory(const std::string& path) override;
  FileKind Kind(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& path) override;

 protected:
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override;
  std::unique_ptr<OutputFile> DoAppendFile(const std::string& path) override;
  std::unique_ptr<OutputFile> DoCreateNewFile(const std::string& path) override;
  LockResult DoLockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) override;
  bool DoRename(const std::string& from, const std::string& to) override;
  bool DoRemove(const std::string& path) override;
  bool DoMakeDirectory(const std::string& path) override;

 private:
  std::unique_ptr<OutputFile> Opened(ScriptStep::Kind kind, const std::string& path);

  FileSystem& real_;
  RehearsalScript& script_;
  std::size_t files_ = 0;
};

class RehearsalTerminal final : public TerminalBackend {
 public:
  explicit RehearsalTerminal(RehearsalScript& script) : script_(script) {}
  KeyPress ReadKey(const ScreenCells& cells) override;
  void ShowProgress(const ScreenCells& cells) override;

 private:
  RehearsalScript& script_;
};
