#pragma once
// A file system that counts how often each folder is listed and how often anything is
// looked up, and does it.

#include <map>
#include <string>
#include <vector>

#include "platform/posix_files.h"

class ListingFiles : public PosixFileSystem {
 public:
  // By the path as given to ListDirectory.
  std::map<std::string, int> listed;
  int lookUps = 0;

  FileKind Kind(const std::string& path) override {
    ++lookUps;
    return PosixFileSystem::Kind(path);
  }

  std::vector<std::string> ListDirectory(const std::string& path) override {
    ++listed[path];
    return PosixFileSystem::ListDirectory(path);
  }
};
