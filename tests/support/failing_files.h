#pragma once
// A file system whose writes fail for chosen files: the file is created, half of the
// first write reaches it, and the write reports failure, as on a full disk.

#include <memory>
#include <string>

#include "platform/files.h"

class FailingWrites : public FileSystem {
 public:
  // Files whose host path ends with this name fail; empty fails none.
  std::string failingName;

  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override {
    auto file = FileSystem::CreateFile(path);
    if (!file || failingName.empty() || !path.ends_with(failingName)) return file;
    auto broken = std::make_unique<Broken>();
    broken->inner = std::move(file);
    return broken;
  }

 private:
  struct Broken : OutputFile {
    std::unique_ptr<OutputFile> inner;
    bool Write(std::string_view bytes) override {
      inner->Write(bytes.substr(0, bytes.size() / 2));
      return false;
    }
    bool Sync() override { return inner->Sync(); }
    bool Close() override { return inner->Close(); }
  };
};
