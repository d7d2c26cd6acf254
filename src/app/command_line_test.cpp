/*
 * Checks flag parsing against a table of argument lists, and checks that the printed texts hold
 * the names and options they must.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

// The order cases show the first flag wins: --keys before --help gives Keys, --help before --keys
// gives Help, and --bogus stops the scan before --help. Plain and single-dash arguments give None.
TEST(CommandLine, FlagsComeBeforeTheArgumentsOfTheStartUp) {
  const struct {
    std::vector<std::string> arguments;
    CommandLineFlag flag;
    const char* unknown;
  } cases[] = {
      {{}, CommandLineFlag::None, ""},
      {{"daten"}, CommandLineFlag::None, ""},
      {{"new", "daten"}, CommandLineFlag::None, ""},
      {{"W?"}, CommandLineFlag::None, ""},
      {{"-x"}, CommandLineFlag::None, ""},
      {{"--help"}, CommandLineFlag::Help, ""},
      {{"-h"}, CommandLineFlag::Help, ""},
      {{"--version"}, CommandLineFlag::Version, ""},
      {{"daten", "--version"}, CommandLineFlag::Version, ""},
      {{"--keys"}, CommandLineFlag::Keys, ""},
      {{"--keys", "--help"}, CommandLineFlag::Keys, ""},
      {{"--help", "--keys"}, CommandLineFlag::Help, ""},
      {{"--key"}, CommandLineFlag::Unknown, "--key"},
      {{"daten", "--bogus", "--help"}, CommandLineFlag::Unknown, "--bogus"},
  };
  for (const auto& c : cases) {
    const CommandLine commandLine = ReadCommandLine(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(commandLine.flag, c.flag) << shown;
    EXPECT_EQ(commandLine.unknownOption, c.unknown) << shown;
  }
}

TEST(CommandLine, Texts) {
  // The version text must begin with the title line and a Build line and end with a line end.
  EXPECT_EQ(VersionText().rfind("KORVANT 1.16\nBuild: ", 0), 0u) << VersionText();
  EXPECT_EQ(VersionText().back(), '\n');
  const std::string usage = UsageText();
  for (const char* named : {"korvant [VERZEICHNIS]", "korvant new VERZEICHNIS",
                            "korvant import [VERZEICHNIS]", "korvant reports [VERZEICHNIS]",
                            "--database", "--keys", "--help", "--version", "ESCDELAY"}) {
    EXPECT_NE(usage.find(named), std::string::npos) << named;
  }
  EXPECT_NE(UnknownOptionText("--bogus").find("unbekannte Option --bogus"), std::string::npos);
}

}  // namespace
