#pragma once
// The flags a Linux user expects, looked at before anything else and before the
// terminal is set up. Arguments that are no flags are left to the season start-up.

#include <string>
#include <vector>

enum class CommandLineFlag { None, Help, Version, Keys, Unknown };

struct CommandLine {
  // The first flag among the arguments.
  CommandLineFlag flag = CommandLineFlag::None;
  // The option that was not understood (flag Unknown).
  std::string unknownOption;
};

// The arguments without the program name. "--help" (or "-h"), "--version", "--keys";
// any other argument that begins with "--" is an unknown option.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The texts printed for the flags, UTF-8 with a final line end.
std::string UsageText();
std::string VersionText();
std::string UnknownOptionText(const std::string& option);
