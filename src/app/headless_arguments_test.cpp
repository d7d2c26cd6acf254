/*
 * Checks ParseHeadlessArguments against a table of argument lists, each with every field it should
 * yield. It also checks that each command's help text opens with its usage line and names its
 * options, files and keys. The table fixes the rules: a command is recognised only as the exact
 * lower-case first argument, help wins over any later argument, and a refusal stops the parse,
 * keeping what came before it.
 */
#include "app/headless_arguments.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessArguments, CommandsDirectoryAndChoices) {
  using enum HeadlessCommand;
  // One row per argument list; the fields after the arguments mirror HeadlessArguments, so each
  // expectation below compares one field.
  const struct {
    std::vector<std::string> arguments;
    HeadlessCommand command;
    std::string directory;
    int participant;
    int matchday;
    bool database;
    bool help;
    std::string error;
  } cases[] = {
      // Not a command: the season starts on the screen, even in a folder named so.
      {{}, None, "", -1, 0, false, false, ""},
      {{"season"}, None, "", -1, 0, false, false, ""},
      {{"Import"}, None, "", -1, 0, false, false, ""},
      {{"new", "import"}, None, "", -1, 0, false, false, ""},
      {{"./import"}, None, "", -1, 0, false, false, ""},
      // The directory as `korvant DIRECTORY` takes it.
      {{"import"}, Import, "", -1, 0, false, false, ""},
      {{"import", "tipps/saison"}, Import, "TIPPS/SAISON\\", -1, 0, false, false, ""},
      {{"import", "."}, Import, ".\\", -1, 0, false, false, ""},
      {{"reports", "/home/x/tp"}, Reports, "/HOME/X/TP\\", -1, 0, false, false, ""},
      // The choices of the reports, in either form and any order.
      {{"reports", "--participant", "7", "d"}, Reports, "D\\", 7, 0, false, false, ""},
      {{"reports", "d", "--participant=0"}, Reports, "D\\", 0, 0, false, false, ""},
      {{"reports", "--participant", "alle"}, Reports, "", -1, 0, false, false, ""},
      {{"reports", "--matchday=34", "--database"}, Reports, "", -1, 34, true, false, ""},
      {{"reports", "--matchday", "alle", "--participant", "254"}, Reports, "", 254, 0, false,
       false, ""},
      // Help wins over everything after the command name.
      {{"import", "--help"}, Import, "", -1, 0, false, true, ""},
      {{"reports", "d", "-h", "--bogus"}, Reports, "D\\", -1, 0, false, true, ""},
      // Refused.
      {{"import", "a", "b"}, Import, "A\\", -1, 0, false, false,
       "nur ein Verzeichnis, nicht auch b"},
      {{"import", "--database"}, Import, "", -1, 0, false, false, "unbekannte Option --database"},
      {{"import", "--participant", "3"}, Import, "", -1, 0, false, false,
       "unbekannte Option --participant"},
      {{"reports", "--bogus"}, Reports, "", -1, 0, false, false, "unbekannte Option --bogus"},
      {{"reports", "--participant"}, Reports, "", -1, 0, false, false,
       "--participant braucht einen Wert"},
      {{"reports", "--matchday"}, Reports, "", -1, 0, false, false,
       "--matchday braucht einen Wert"},
      {{"reports", "--participant", "255"}, Reports, "", -1, 0, false, false,
       "--participant braucht eine ID von 0 bis 254 oder alle"},
      {{"reports", "--participant=", "d"}, Reports, "", -1, 0, false, false,
       "--participant braucht eine ID von 0 bis 254 oder alle"},
      {{"reports", "--participant", "-1"}, Reports, "", -1, 0, false, false,
       "--participant braucht eine ID von 0 bis 254 oder alle"},
      {{"reports", "--participant", "ALLE"}, Reports, "", -1, 0, false, false,
       "--participant braucht eine ID von 0 bis 254 oder alle"},
      {{"reports", "--matchday", "0"}, Reports, "", -1, 0, false, false,
       "--matchday braucht einen Spieltag von 1 bis 34 oder alle"},
      {{"reports", "--matchday", "35"}, Reports, "", -1, 0, false, false,
       "--matchday braucht einen Spieltag von 1 bis 34 oder alle"},
      {{"reports", "--matchday", "3x"}, Reports, "", -1, 0, false, false,
       "--matchday braucht einen Spieltag von 1 bis 34 oder alle"},
      {{"reports", "--matchday", "0003"}, Reports, "", -1, 0, false, false,
       "--matchday braucht einen Spieltag von 1 bis 34 oder alle"},
  };
  // The arguments joined with spaces are streamed into every failed expectation, so the failure
  // names its row.
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += argument + " ";
    const HeadlessArguments parsed = ParseHeadlessArguments(c.arguments);
    EXPECT_EQ(parsed.command, c.command) << shown;
    EXPECT_EQ(parsed.programDirectory, c.directory) << shown;
    EXPECT_EQ(parsed.participant, c.participant) << shown;
    EXPECT_EQ(parsed.matchday, c.matchday) << shown;
    EXPECT_EQ(parsed.database, c.database) << shown;
    EXPECT_EQ(parsed.help, c.help) << shown;
    EXPECT_EQ(parsed.error, c.error) << shown;
  }
}

// For Import and Reports, the strings each help text must contain: its usage form, the options,
// the files and the screen keys the command stands for.
TEST(HeadlessArguments, HelpAndUsageOfEachCommand) {
  const struct {
    HeadlessCommand command;
    std::vector<std::string> named;
  } cases[] = {
      {HeadlessCommand::Import, {"korvant import [VERZEICHNIS]", "LOGFILE.TXT", "F10"}},
      {HeadlessCommand::Reports,
       {"korvant reports [VERZEICHNIS]", "--participant ID|alle", "--matchday N|alle",
        "--database", "F8", "F9"}},
  };
  for (const auto& c : cases) {
    const std::string usage = HeadlessUsageLine(c.command);
    const std::string help = HeadlessHelpText(c.command);
    // rfind from position 0 only matches at the start, so this holds just when the help begins
    // with the usage line.
    EXPECT_EQ(help.rfind(usage, 0), 0u);
    // The usage line carries its own line end, as the header promises.
    EXPECT_EQ(usage.back(), '\n');
    // Each named string may sit anywhere in the help; a missing one is named in the failure
    // message.
    for (const std::string& named : c.named) {
      EXPECT_NE(help.find(named), std::string::npos) << named;
    }
  }
}

}  // namespace
