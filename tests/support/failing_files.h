#pragma once
// The fault-injecting file system over the real disk (memory_files.h has one in memory
// that also cuts the power): for the files whose host path holds a name, one step fails
// as on a full disk, a damaged medium or a refused rename. A failing write lets half of
// its bytes reach the file first, as a full disk does; a failing read breaks off behind
// `readableBytes`.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/posix_files.h"

// Reads that break off as on a damaged disk: the first `keep` bytes of the file arrive,
// then reading fails (also where the file would have ended).
class BreakingOff : public InputFile {
 public:
  BreakingOff(std::unique_ptr<InputFile> inner, std::size_t keep)
      : inner_(std::move(inner)), left_(keep) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    if (left_ == 0) return -1;
    const std::ptrdiff_t got = inner_->Read(buffer, std::min(size, left_));
    if (got <= 0) return -1;
    left_ -= static_cast<std::size_t>(got);
    return got;
  }

 private:
  std::unique_ptr<InputFile> inner_;
  std::size_t left_;
};

class FailingFiles : public PosixFileSystem {
 public:
  enum class Step { Read, Create, Permissions, Write, Sync, Rename, FolderSync, Remove };

  // The files that fail: those whose path holds this name; empty fails none.
  std::string failingName;
  Step failingStep = Step::Write;
  // How often the step fails before the cause is gone; -1 for ever.
  int failuresLeft = -1;
  // How far a failing file opened for reading gets before it breaks off.
  std::size_t readableBytes = 0;

  std::unique_ptr<InputFile> OpenFile(const std::string& path) override {
    auto file = PosixFileSystem::OpenFile(path);
    if (!file || !Fails(path, Step::Read)) return file;
    return std::make_unique<BreakingOff>(std::move(file), readableBytes);
  }
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override {
    return Opened(path, [&] { return PosixFileSystem::DoCreateFile(path); });
  }
  std::unique_ptr<OutputFile> DoAppendFile(const std::string& path) override {
    return Opened(path, [&] { return PosixFileSystem::DoAppendFile(path); });
  }
  std::unique_ptr<OutputFile> DoCreateNewFile(const std::string& path) override {
    return Opened(path, [&] { return PosixFileSystem::DoCreateNewFile(path); });
  }
  bool DoRename(const std::string& from, const std::string& to) override {
    return !Fails(to, Step::Rename) && PosixFileSystem::DoRename(from, to);
  }
  // The folder of a failing file: any folder, since a folder's name says nothing of
  // the files in it.
  bool SyncDirectory(const std::string& path) override {
    return !Fails(failingName, Step::FolderSync) && PosixFileSystem::SyncDirectory(path);
  }
  bool DoRemove(const std::string& path) override {
    return !Fails(path, Step::Remove) && PosixFileSystem::DoRemove(path);
  }

 private:
  // Whether the step fails for the file now; a failure counts against failuresLeft.
  bool Fails(const std::string& path, Step step) {
    if (step != failingStep || failingName.empty() || failuresLeft == 0 ||
        path.find(failingName) == std::string::npos) {
      return false;
    }
    if (failuresLeft > 0) --failuresLeft;
    return true;
  }

  struct Failing : OutputFile {
    std::unique_ptr<OutputFile> inner;
    Step step = Step::Write;
    bool Write(std::string_view bytes) override {
      if (step != Step::Write) return inner->Write(bytes);
      inner->Write(bytes.substr(0, bytes.size() / 2));
      return false;
    }
    bool Sync() override { return step != Step::Sync && inner->Sync(); }
    bool SetPermissions(unsigned mode) override {
      return step != Step::Permissions && inner->SetPermissions(mode);
    }
    bool Close() override { return inner->Close(); }
  };

  template <typename Open>
  std::unique_ptr<OutputFile> Opened(const std::string& path, Open open) {
    if (Fails(path, Step::Create)) return nullptr;
    auto file = open();
    const bool brokenLater = failingStep == Step::Permissions || failingStep == Step::Write ||
                             failingStep == Step::Sync;
    if (!file || !brokenLater || !Fails(path, failingStep)) return file;
    auto failing = std::make_unique<Failing>();
    failing->inner = std::move(file);
    failing->step = failingStep;
    return failing;
  }
};
