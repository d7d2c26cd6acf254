#pragma once
// A report writer's run in a test: the action fixture with the report directories of
// the settings pointing at folders of the temporary directory, which exist.

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/action_fixture.h"

struct ReportRun : ActionFixture {
  explicit ReportRun(std::initializer_list<std::string_view> keys = {}) : ActionFixture(keys) {
    config.VTIPS = Directory("TIPS");
    config.VSTAG = Directory("SPIELTAG");
    config.VDBSE = Directory("DATABASE");
    config.VTABS = Directory("TABELLEN");
    for (const char* folder : {"TIPS", "SPIELTAG", "DATABASE", "TABELLEN"}) {
      std::filesystem::create_directories(dir.path + "/" + folder);
    }
  }

  // The names in a folder, sorted.
  std::vector<std::string> Names(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path + "/" + folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The bytes of a file below the temporary directory; nothing for a directory or a
  // missing file.
  std::string Read(const std::string& name) const {
    return std::filesystem::is_regular_file(dir.path + "/" + name) ? dir.Read(name) : "";
  }

  bool Exists(const std::string& name) const {
    return std::filesystem::exists(dir.path + "/" + name);
  }

  // A directory where the file belongs, so that it cannot be created.
  void Block(const std::string& name) const {
    std::filesystem::create_directories(dir.path + "/" + name);
  }
};
