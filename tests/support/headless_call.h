#pragma once
// A command without the screen called in a test: on the real disk (or a file system of
// the test's), at the moment of the demo runs, with plenty of memory; what it printed,
// and its exit code, also of a run that ended through EndProgram.

#include <functional>
#include <sstream>
#include <string>

#include "app/headless_season.h"
#include "platform/posix_files.h"
#include "platform/program_end.h"
#include "support/demo_season.h"

struct HeadlessCall {
  using Command = std::function<int(const HeadlessEnvironment&)>;

  explicit HeadlessCall(const Command& command, FileSystem& files = RealFileSystem()) {
    FixedClock clock = DemoClock();
    try {
      code = command({files, clock, PlentyOfMemory, out, err});
    } catch (const ProgramEnd& end) {
      code = end.code;
      message = end.message;
      hostPath = end.hostPath;
    }
  }

  std::ostringstream out;
  std::ostringstream err;
  int code = -1;
  std::string message;
  std::string hostPath;
};
