#pragma once
// What an action needs to run in a test: the test console with its key script, settings,
// a season, a fixed clock and a temporary directory, bundled into a Context on demand.

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/context.h"
#include "platform/posix_files.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

struct ActionFixture {
  explicit ActionFixture(std::initializer_list<std::string_view> keys = {}) : screen(keys) {}

  Context Ctx() { return Context{screen.con, config, season, *files, clock, dir.path + "/"}; }

  // A DOS directory setting for a folder below the temporary directory.
  std::string Directory(const std::string& name) const { return dir.path + "\\" + name; }

  TempDir dir;
  TestScreen screen;
  Config config;
  Season season;
  FixedClock clock{{1998, 9, 12, 6}};
  FileSystem* files = &RealFileSystem();
};
