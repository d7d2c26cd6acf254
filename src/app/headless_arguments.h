#pragma once
// The command lines of the commands without the screen:
//   korvant import [DIRECTORY]
//   korvant reports [DIRECTORY] [--participant ID|alle] [--matchday N|alle] [--database]
// each with --help (-h). The directory is taken as `korvant DIRECTORY` takes it.

#include <string>
#include <vector>

enum class HeadlessCommand { None, Import, Reports };

struct HeadlessArguments {
  // None: the first argument names no such command, the season is started on the screen.
  HeadlessCommand command = HeadlessCommand::None;
  bool help = false;
  // As ProgramArguments gives it: upper-cased, with a closing backslash, "" for the
  // current directory.
  std::string programDirectory;
  // reports: the participant's ID, -1 for all; the matchday, 0 for all; F8's files too.
  int participant = -1;
  int matchday = 0;
  bool database = false;
  // Why the arguments were refused (UTF-8); empty when they were not.
  std::string error;
};

// The arguments without the program name.
HeadlessArguments ParseHeadlessArguments(const std::vector<std::string>& arguments);

// The --help text of a command and its usage line, UTF-8 with a final line end.
std::string HeadlessHelpText(HeadlessCommand command);
std::string HeadlessUsageLine(HeadlessCommand command);
