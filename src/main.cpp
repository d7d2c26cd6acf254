/*
 * Chooses one of three runs from the arguments. A headless import or reports run writes to stdout
 * and stderr without a terminal. Help, version and unknown-option texts are printed and the
 * program returns. Otherwise the full-screen program or the key test runs on an ncurses terminal.
 * Headless arguments are parsed first, and the ordinary command line is read only when they name
 * no command. Failures reach main as ProgramEnd or std::exception and become a message on stderr
 * and an exit code.
 */
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_arguments.h"
#include "app/headless_import.h"
#include "app/headless_reports.h"
#include "app/program_arguments.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/key_test_screen.h"
#include "platform/cp437.h"
#include "platform/free_memory.h"
#include "platform/ncurses_backend.h"
#include "platform/posix_files.h"
#include "platform/program_end.h"
#include "platform/signals.h"

namespace {

// Returns `code` unless the flush fails, and then 1, so output lost to a closed pipe or a full
// disk never ends with a success code.
int Print(std::FILE* stream, const std::string& text, int code) {
  std::fputs(text.c_str(), stream);
  return std::fflush(stream) == 0 ? code : 1;
}

// The message of a failure that ended the program, with where it looked for a file.
int PrintEnd(const ProgramEnd& end) {
  // An end without a message prints nothing and keeps its own exit code.
  if (end.message.empty()) return end.code;
  // Messages are CP437 bytes, so they are turned into UTF-8 before reaching stderr.
  std::string text = Cp437ToUtf8(end.message) + "\n";
  if (!end.hostPath.empty()) text += "(" + AbsolutePath(end.hostPath) + ")\n";
  return Print(stderr, text, end.code);
}

// `korvant import` and `korvant reports`: no terminal is set up, nothing waits for a key.
int RunWithoutScreen(const HeadlessArguments& arguments) {
  // Help wins over a parse error: it goes to stdout with exit code 0.
  if (arguments.help) return Print(stdout, HeadlessHelpText(arguments.command), 0);
  if (!arguments.error.empty()) {
    // The error names the subcommand and is followed by its usage line, with exit code 1.
    const char* name = arguments.command == HeadlessCommand::Import ? "import" : "reports";
    return Print(stderr,
                 std::string("korvant ") + name + ": " + arguments.error + "\n" +
                     HeadlessUsageLine(arguments.command),
                 1);
  }
  // Signal handlers are installed only once a run will really happen, not for help or an error.
  InstallSignalHandlers();
  PosixFileSystem files;
  const HeadlessEnvironment environment{files, SystemClock(), SystemFreeMemory, std::cout,
                                        std::cerr};
  try {
    const int code =
        arguments.command == HeadlessCommand::Import
            ? ImportWithoutScreen(environment, arguments.programDirectory)
            : ReportsWithoutScreen(environment, arguments.programDirectory,
                                   {arguments.participant, arguments.matchday},
                                   arguments.database);
    // Flushing before returning turns a failed final write into exit code 1 instead of silently
    // lost output.
    if (std::cout.flush()) return code;
    return Print(stderr, "korvant: die Ausgabe kann nicht geschrieben werden\n", 1);
  } catch (const ProgramEnd& end) {
    // Output already written is flushed first, so it is not lost behind the failure message on
    // stderr.
    std::cout.flush();
    return PrintEnd(end);
  } catch (const std::exception& failure) {
    std::cout.flush();
    return Print(stderr, std::string("korvant: ") + failure.what() + "\n", 1);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // A headless command bypasses the ordinary command line and any terminal setup entirely.
  const HeadlessArguments headless = ParseHeadlessArguments({argv + 1, argv + argc});
  if (headless.command != HeadlessCommand::None) return RunWithoutScreen(headless);
  const CommandLine commandLine = ReadCommandLine({argv + 1, argv + argc});
  // Only Keys and None go on to the screen; every other flag prints its text and returns without a
  // terminal.
  switch (commandLine.flag) {
    case CommandLineFlag::Help: return Print(stdout, UsageText(), 0);
    case CommandLineFlag::Version: return Print(stdout, VersionText(), 0);
    case CommandLineFlag::Unknown:
      return Print(stderr, UnknownOptionText(commandLine.unknownOption), 1);
    case CommandLineFlag::Keys:
    case CommandLineFlag::None: break;
  }
  const ProgramArguments arguments = ParseProgramArguments({argv + 1, argv + argc});
  // The notice replaces only a plain run; the key test never shows it.
  if (commandLine.flag == CommandLineFlag::None && arguments.wantsNotice) {
    return Print(stdout, ProgramNotice(), 0);
  }
  try {
    // Built inside the try, so a failure to open the terminal is reported like any other failure.
    NcursesBackend terminal;
    Console con(terminal, SystemFreeMemory);
    int code = 0;
    if (commandLine.flag == CommandLineFlag::Keys) {
      RunKeyTest(con);
    } else {
      // Only the real run gets the POSIX file system and the system clock; the key test uses
      // neither.
      PosixFileSystem files;
      code = RunKorvant(con, files, SystemClock(), arguments, &DeferTermination);
    }
    // Closed explicitly on the normal path before the exit code is returned.
    terminal.Close();
    return code;
  } catch (const ProgramEnd& end) {
    // The terminal is back by now: the backend was closed on the way out.
    return PrintEnd(end);
  } catch (const std::exception& failure) {
    return Print(stderr, std::string("korvant: ") + failure.what() + "\n", 1);
  }
}
