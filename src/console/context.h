#pragma once
// What every menu and action works on: the console, the settings, the season, and the
// seams to the machine (files and clock). Owned by the start-up code, passed by
// reference; there are no mutable globals.

#include <memory>
#include <string>

#include "console/console.h"
#include "core/config.h"
#include "core/season.h"
#include "platform/clock.h"
#include "platform/files.h"

struct Context {
  Console& con;
  Config& config;
  Season& season;
  FileSystem& files;
  Clock& clock;
  // The program directory as given on the command line ("" for the current one), where
  // KORVANT.CFG lives.
  std::string programDirectory;
  // The season's lock, held from loading (or the new season's first write) to the end.
  std::unique_ptr<HeldLock> seasonLock = nullptr;
};
