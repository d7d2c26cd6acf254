/*
 * Checks the fixture text functions on hand-written input. Team-name lines with valid and invalid
 * numbers must be joined and cut as expected. Blank-plan lines that are out of range or lack
 * fields must leave their games alone. The readable plan must have its layout and line count.
 */
#include "core/fixture_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/files.h"
#include "support/text_lines.h"

namespace {

TEST(FixtureText, TeamNamesByNumberFromColumnFour) {
  TeamNameTable names{};
  // The name starts at column 4 in every line; in "2;;Werder Bremen" the ";" at column 3 is
  // skipped and the name stops at the next ";".
  ApplyTeamNameLines(Cp437Lines({"01 Hamburger SV",
                                 "2;;Werder Bremen;Bremen",  // the name ends at ";"
                                 "03 Borussia Mönchengladbach 1900",
                                 "04 Teil eins ",
                                 "04+und Teil zwei, das zu lang ist",  // joined, cut to 22
                                 "19 Kein Verein", "00 Kein Verein",
                                 "05 ",  // shorter than four characters
                                 "06 X", "", "AB Kein Verein"}),
                     names);
  EXPECT_EQ(names[1], "Hamburger SV");
  EXPECT_EQ(names[2], "Werder Bremen");
  // "Borussia Mönchengladbach 1900" is cut to 22 characters: "Borussia " (9) plus "Mönchengladba"
  // (13).
  EXPECT_EQ(names[3], Cp437("Borussia Mönchengladba"));
  EXPECT_EQ(names[4], "Teil eins und Teil zwe");
  EXPECT_EQ(names[5], "");
  EXPECT_EQ(names[6], "X");
  for (int team = 7; team <= kTeams; ++team) EXPECT_EQ(names[team], "") << team;
}

TEST(FixtureText, BlankPlanGamesWithTheirTeams) {
  FixtureTable fixtures{};
  // Game 9 is preset to 3:4, so the invalid lines naming game 9 can be shown to leave it
  // untouched.
  fixtures[9] = {3, 4};
  ApplyBlankPlanLines("x;1;1;2\r\n"
                      "Spiel;002; 3 ; 4 ;Rest\r\n"
                      ";306;18;17\r\n"
                      "x;9;0;5\r\n"      // no team 0
                      "x;9;5;19\r\n"     // no team 19
                      "x;0;1;2\r\n"      // no game 0
                      "x;307;1;2\r\n"
                      "x;10;1\r\n"       // the away team missing
                      "11;1;2\r\n"       // the first field is skipped: game 1, home 2, no away team
                      "x;12;a;b\r\n"
                      "no semicolon 13 1 2\r\n",
                      fixtures);
  EXPECT_EQ(fixtures[1].home, 1);
  EXPECT_EQ(fixtures[1].away, 2);
  EXPECT_EQ(fixtures[2].home, 3);
  EXPECT_EQ(fixtures[2].away, 4);
  EXPECT_EQ(fixtures[306].home, 18);
  EXPECT_EQ(fixtures[306].away, 17);
  EXPECT_EQ(fixtures[9].home, 3);
  EXPECT_EQ(fixtures[9].away, 4);
  // These games get no valid line, so their home team stays at the 0 of value initialisation.
  for (int game : {10, 11, 12, 13}) EXPECT_EQ(fixtures[game].home, 0) << game;
}

TEST(FixtureText, ReadablePlanPerMatchday) {
  FixtureTable fixtures{};
  TeamNameTable names{};
  names[1] = "Hamburger SV";
  names[2] = std::string(22, 'L');
  names[3] = Cp437("1. FC Köln");
  fixtures[1] = {1, 2};
  fixtures[2] = {2, 3};
  fixtures[10] = {3, 1};
  const auto lines = SplitTextLines(ReadableFixturePlan(fixtures, names));
  // Each of 34 matchdays gives a header, an empty line and 9 games (306 / 34), 11 lines, plus 33
  // empty lines between blocks: 407.
  ASSERT_EQ(lines.size(), 34u * 11 + 33);
  EXPECT_EQ(lines[0], "1. Spieltag");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " Hamburger SV           - " + std::string(22, 'L'));
  EXPECT_EQ(lines[3], " " + std::string(22, 'L') + " - " + Cp437("1. FC Köln"));
  // A game without teams shows empty names.
  EXPECT_EQ(lines[4], " " + std::string(22, ' ') + " - ");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "2. Spieltag");
  EXPECT_EQ(lines[14], Cp437(" 1. FC Köln             - Hamburger SV"));
  // No empty line follows the last block, so its header lies exactly 11 lines before the end.
  EXPECT_EQ(lines[lines.size() - 11], "34. Spieltag");
  // The last game has no teams, so the text ends with the empty away name and the line's CR LF.
  EXPECT_TRUE(ReadableFixturePlan(fixtures, names).ends_with(" - \r\n"));
}

}  // namespace
