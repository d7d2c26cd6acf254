#pragma once
// A Context on the test console: default settings, an empty season, the real file
// system and a fixed clock. Tests point the directory settings at a TempDir.

#include <initializer_list>
#include <string_view>

#include "console/context.h"
#include "platform/posix_files.h"
#include "support/test_console.h"

struct TestContext {
  explicit TestContext(std::initializer_list<std::string_view> keys = {}) : screen(keys) {}

  Config config;
  Season season;
  FixedClock clock{Date{1999, 3, 1, 1}};
  TestScreen screen;
  Context ctx{screen.con, config, season, RealFileSystem(), clock, ""};
};
