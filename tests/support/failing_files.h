#pragma once
// Writes that fail as on a full disk: half of the first write reaches the file, and the
// write reports failure.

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
