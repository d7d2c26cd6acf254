#pragma once
// Writes that fail as on a full disk: half of the first write reaches the file, and the
// write reports failure. Reads that break off behind some bytes.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

// Wraps an open file so that its writes fail after reaching it halfway.
inline std::unique_ptr<OutputFile> HalfWriting(std::unique_ptr<OutputFile> file) {
  struct Broken : OutputFile {
    std::unique_ptr<OutputFile> inner;
    bool Write(std::string_view bytes) override {
      inner->Write(bytes.substr(0, bytes.size() / 2));
      return false;
    }
    bool Sync() override { return inner->Sync(); }
    bool Close() override { return inner->Close(); }
  };
  auto broken = std::make_unique<Broken>();
  broken->inner = std::move(file);
  return broken;
}

// A file system whose writes fail for the files whose host path ends with a name, both
// files created and files opened for appending.
class FailingWrites : public FileSystem {
 public:
  // Empty fails none.
  std::string failingName;

  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override {
    return MaybeBroken(path, FileSystem::CreateFile(path));
  }
  std::unique_ptr<OutputFile> AppendFile(const std::string& path) override {
    return MaybeBroken(path, FileSystem::AppendFile(path));
  }

 private:
  std::unique_ptr<OutputFile> MaybeBroken(const std::string& path,
                                          std::unique_ptr<OutputFile> file) const {
    if (!file || failingName.empty() || !path.ends_with(failingName)) return file;
    return HalfWriting(std::move(file));
  }
};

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

// A file system whose files opened for reading break off behind `keep` bytes.
class BreakingReads : public FileSystem {
 public:
  std::size_t keep = 0;

  std::unique_ptr<InputFile> OpenFile(const std::string& path) override {
    auto file = FileSystem::OpenFile(path);
    if (!file) return file;
    return std::make_unique<BreakingOff>(std::move(file), keep);
  }
};
