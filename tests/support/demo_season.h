#pragma once
// The demo season of `make run` built in a temporary directory as `korvant new` builds
// it, run on the test screen as the operator runs it, and the files below a directory
// for comparing two runs byte for byte.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/program_arguments.h"
#include "app/startup.h"
#include "platform/posix_files.h"
#include "platform/program_end.h"
#include "platform/test_backend.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

inline const std::string kDemoSeasonDirectory = KORVANT_SOURCE_DIR "/examples/demo";

// The moment every run of these tests takes place at: no greeting falls on it.
inline FixedClock DemoClock() { return FixedClock{{2025, 9, 7, 0}, {18, 30, 5, 42}}; }

// Free memory far above the warnings of loading.
inline std::int32_t PlentyOfMemory() { return 1 << 30; }

// A screen run of the program on the season of the directory, with the key names;
// returns its exit code and keeps the screens it showed at each key.
struct ScreenRun {
  ScreenRun(const std::string& directory, const std::vector<std::string>& keys,
            const std::string& firstArgument = "") {
    for (const std::string& key : keys) backend.Push(KeyPressFor(key));
    Console con(backend, PlentyOfMemory);
    PosixFileSystem files;
    FixedClock clock = DemoClock();
    std::vector<std::string> arguments = {directory};
    if (!firstArgument.empty()) arguments.insert(arguments.begin(), firstArgument);
    try {
      code = RunKorvant(con, files, clock, ParseProgramArguments(arguments), [](auto) {});
    } catch (const ProgramEnd& end) {
      code = end.code;
      message = end.message;
    }
  }
  TestBackend backend;
  int code = -1;
  std::string message;
};

// A temporary directory with the demo season built by the new-season flow (left with
// ESC, which saves it), the tip file still unread.
struct BuiltDemoSeason : TempDir {
  BuiltDemoSeason() {
    std::filesystem::copy(kDemoSeasonDirectory, path, std::filesystem::copy_options::recursive);
    built = ScreenRun(path, {"ESC"}, "new").code;
  }
  // Another temporary directory holding a copy of this one.
  void CopyTo(const TempDir& other) const {
    std::filesystem::copy(path, other.path, std::filesystem::copy_options::recursive);
  }
  int built = -1;
};

// Every file below the directory (in the folders named, or all) by its path relative
// to it, with its bytes.
inline std::map<std::string, std::string> FilesBelow(
    const TempDir& dir, const std::vector<std::string>& folders = {""}) {
  std::map<std::string, std::string> files;
  for (const std::string& folder : folders) {
    const auto root = std::filesystem::path(dir.path) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = std::filesystem::relative(entry.path(), dir.path).string();
      files[name] = dir.Read(name);
    }
  }
  return files;
}
