/*
 * Tabulates command lines against the directory and notice flag they produce.
 */
#include "app/program_arguments.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramArguments, DirectoryAndNewSeason) {
  const struct {
    std::vector<std::string> arguments;
    std::string directory;
    bool notice;
  } cases[] = {
      {{}, "", false},
      {{"season/demo"}, "SEASON/DEMO\\", false},
      {{"c:\\tip\\"}, "C:\\TIP\\", false},
      {{"a"}, "A\\", false},
      {{"."}, ".\\", false},
      {{"new", "demo"}, "DEMO\\", false},
      {{"new"}, "", false},
      {{"New", "demo"}, "NEW\\", false},  // only the lower-case word asks for a new season
      {{"w?"}, "", true},
      {{"W?x"}, "", true},
      {{"new", "w?"}, "", true},
      {{"?w"}, "?W\\", false},
  };
  // Shows that only lower-case "new" shifts to the second word, that "w?" is found in either case
  // and after "new", and that "?w" is just a directory.
  for (const auto& c : cases) {
    const ProgramArguments parsed = ParseProgramArguments(c.arguments);
    EXPECT_EQ(parsed.programDirectory, c.directory);
    EXPECT_EQ(parsed.wantsNotice, c.notice);
  }
  EXPECT_EQ(ParseProgramArguments({"new", "x"}).firstArgument, "new");
}

}  // namespace
