#pragma once
// A file system that notes the name of every file created, in order, and creates it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/posix_files.h"

class RecordingFiles : public PosixFileSystem {
 public:
  std::vector<std::string> created;

  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override {
    created.push_back(std::filesystem::path(path).filename().string());
    return PosixFileSystem::DoCreateFile(path);
  }
};
