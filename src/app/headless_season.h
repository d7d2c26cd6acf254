#pragma once
// A season for a command without the screen: the configuration of the program
// directory read and the season loaded as at start-up, its lock held, on a console that
// nobody sees and that ends the command where a key is wanted (HeadlessTerminal), naming
// the file that could not be created when there was one.

#include <ostream>
#include <set>
#include <string>

#include "app/noting_files.h"
#include "console/console.h"
#include "console/context.h"
#include "console/headless_terminal.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/free_memory.h"

// What a command without the screen runs on, and where it prints: what it did to out,
// the notices of loading to err (UTF-8).
struct HeadlessEnvironment {
  FileSystem& files;
  Clock& clock;
  FreeMemoryProbe freeMemory;
  std::ostream& out;
  std::ostream& err;
};

class HeadlessSeason {
 public:
  // Loads the season of the program directory (the DOS form the command line gives);
  // a failure ends the program as loading ends it, a season open in another korvant
  // with code 1. Greetings and the new-season question are no part of it.
  HeadlessSeason(const HeadlessEnvironment& environment, const std::string& programDirectory);
  HeadlessSeason(const HeadlessSeason&) = delete;
  HeadlessSeason& operator=(const HeadlessSeason&) = delete;

  Context& ctx() { return ctx_; }

  // The host paths of the files the run created in place and that are still there.
  std::set<std::string> WrittenFiles() { return files_.Written(); }

  // Ends the program with code 1 when the participant file holds no record, on which
  // the import and the reports do nothing at all.
  void RequireRecords();

 private:
  NotingFiles files_;
  HeadlessTerminal terminal_;
  Console con_;
  Config config_;
  Season season_;
  Context ctx_;
};
