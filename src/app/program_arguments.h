#pragma once
// The command line of a season run: an optional program directory (where KORVANT.CFG
// lives), "new" followed by the directory for a new season, or W? for the notice.

#include <string>
#include <vector>

struct ProgramArguments {
  // Upper-cased, ending in a backslash unless it is empty.
  std::string programDirectory;
  // The first argument as given; "new" asks for a new season.
  std::string firstArgument;
  // The argument began with W and ?: print the notice and end.
  bool wantsNotice = false;
};

ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments);

// A directory of the command line as the program directory: upper-cased, with a closing
// backslash unless it is empty.
std::string ProgramDirectoryOf(std::string directory);

// The three lines of the W? notice: how the program may be passed on, and its author.
const char* ProgramNotice();
