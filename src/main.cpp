#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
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

int Print(std::FILE* stream, const std::string& text, int code) {
  std::fputs(text.c_str(), stream);
  return std::fflush(stream) == 0 ? code : 1;
}

// A host path as the operator can find it from anywhere.
std::string AbsolutePath(const std::string& path) {
  std::error_code failed;
  const auto absolute = std::filesystem::absolute(path, failed);
  return failed ? path : absolute.string();
}

}  // namespace

int main(int argc, char* argv[]) {
  const CommandLine commandLine = ReadCommandLine({argv + 1, argv + argc});
  switch (commandLine.flag) {
    case CommandLineFlag::Help: return Print(stdout, UsageText(), 0);
    case CommandLineFlag::Version: return Print(stdout, VersionText(), 0);
    case CommandLineFlag::Unknown:
      return Print(stderr, UnknownOptionText(commandLine.unknownOption), 1);
    case CommandLineFlag::Keys:
    case CommandLineFlag::None: break;
  }
  const ProgramArguments arguments = ParseProgramArguments({argv + 1, argv + argc});
  if (commandLine.flag == CommandLineFlag::None && arguments.wantsNotice) {
    return Print(stdout, ProgramNotice(), 0);
  }
  try {
    NcursesBackend terminal;
    Console con(terminal, SystemFreeMemory);
    int code = 0;
    if (commandLine.flag == CommandLineFlag::Keys) {
      RunKeyTest(con);
    } else {
      PosixFileSystem files;
      code = RunKorvant(con, files, SystemClock(), arguments, &DeferTermination);
    }
    terminal.Close();
    return code;
  } catch (const ProgramEnd& end) {
    // The terminal is back by now: the backend was closed on the way out.
    if (end.message.empty()) return end.code;
    std::string text = Cp437ToUtf8(end.message) + "\n";
    if (!end.hostPath.empty()) text += "(" + AbsolutePath(end.hostPath) + ")\n";
    return Print(stderr, text, end.code);
  } catch (const std::exception& failure) {
    return Print(stderr, std::string("korvant: ") + failure.what() + "\n", 1);
  }
}
