// The fixture season under tests/fixtures/season: how it is built, and what its committed
// files must hold. To write the files anew after a change here, run
//   KORVANT_WRITE_FIXTURES=1 build/korvant_tests --gtest_filter='FixtureSeason.*'
// and commit what changed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/player_file.h"
#include "core/season_tables.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/posix_files.h"
#include "support/fixture_season.h"
#include "text/text.h"

namespace {

// Bundesliga 1998/99 (derived from the openfootball/deutschland data).

// Team 1..18 (the source names; a name longer than 22 characters is cut on its way in).
const char* const kTeamNames[kTeams] = {
    "MSV Duisburg",
    "Eintracht Frankfurt",
    "VfB Stuttgart",
    "Borussia Dortmund",
    "VfL Bochum",
    "SC Freiburg",
    "Bayer 04 Leverkusen",
    "FC Hansa Rostock",
    "Borussia Mönchengladbach",
    "FC Schalke 04",
    "TSV 1860 München",
    "1. FC Kaiserslautern",
    "1. FC Nürnberg",
    "Hamburger SV",
    "VfL Wolfsburg",
    "FC Bayern München",
    "Hertha BSC Berlin",
    "SV Werder Bremen",
};

// Day, month, year of matchday 1..34.
constexpr MatchdayDate kMatchdayDates[kMatchdays] = {
    {15, 8, 1998}, {22, 8, 1998}, {8, 9, 1998}, {12, 9, 1998}, {19, 9, 1998}, {26, 9, 1998},
    {3, 10, 1998}, {17, 10, 1998}, {24, 10, 1998}, {31, 10, 1998}, {7, 11, 1998}, {11, 11, 1998},
    {14, 11, 1998}, {21, 11, 1998}, {28, 11, 1998}, {5, 12, 1998}, {12, 12, 1998}, {19, 12, 1998},
    {20, 2, 1999}, {27, 2, 1999}, {6, 3, 1999}, {13, 3, 1999}, {20, 3, 1999}, {3, 4, 1999},
    {10, 4, 1999}, {13, 4, 1999}, {17, 4, 1999}, {24, 4, 1999}, {1, 5, 1999}, {5, 5, 1999},
    {8, 5, 1999}, {15, 5, 1999}, {22, 5, 1999}, {29, 5, 1999},
};

// Home and away team of game 1..306, one matchday a line.
constexpr Fixture kFixtures[kGames] = {
    {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18},
    {8, 15}, {18, 13}, {16, 1}, {4, 17}, {2, 11}, {6, 7}, {12, 9}, {10, 3}, {14, 5},
    {5, 18}, {1, 11}, {9, 2}, {3, 12}, {15, 6}, {16, 8}, {17, 10}, {7, 14}, {13, 4},
    {2, 3}, {11, 9}, {6, 16}, {14, 15}, {8, 1}, {12, 17}, {10, 13}, {18, 7}, {4, 5},
    {8, 6}, {17, 2}, {5, 10}, {7, 4}, {13, 12}, {3, 11}, {15, 18}, {16, 14}, {1, 9},
    {14, 8}, {11, 17}, {4, 15}, {6, 1}, {12, 5}, {9, 3}, {10, 7}, {18, 16}, {2, 13},
    {17, 9}, {15, 10}, {5, 2}, {6, 14}, {8, 18}, {7, 12}, {13, 11}, {16, 4}, {1, 3},
    {12, 15}, {11, 5}, {2, 7}, {14, 1}, {9, 13}, {10, 16}, {3, 17}, {18, 6}, {4, 8},
    {6, 4}, {14, 18}, {16, 12}, {5, 9}, {8, 10}, {13, 3}, {15, 2}, {1, 17}, {7, 11},
    {12, 8}, {9, 7}, {2, 16}, {11, 15}, {3, 5}, {18, 1}, {17, 13}, {10, 6}, {1, 13},
    {18, 4}, {16, 11}, {5, 17}, {6, 12}, {14, 10}, {8, 2}, {15, 9}, {7, 3}, {12, 14},
    {11, 8}, {4, 1}, {2, 6}, {17, 7}, {13, 5}, {3, 15}, {8, 9}, {18, 12}, {16, 3},
    {4, 10}, {1, 5}, {14, 2}, {7, 13}, {15, 17}, {6, 11}, {2, 18}, {10, 1}, {5, 7},
    {17, 16}, {12, 4}, {11, 14}, {13, 15}, {3, 8}, {9, 6}, {4, 14}, {10, 18}, {4, 2},
    {8, 17}, {16, 13}, {6, 3}, {14, 9}, {7, 1}, {18, 11}, {15, 5}, {12, 10}, {5, 16},
    {13, 8}, {2, 10}, {7, 15}, {3, 14}, {11, 4}, {9, 18}, {4, 9}, {14, 17}, {6, 13},
    {8, 5}, {12, 2}, {10, 11}, {18, 3}, {15, 1}, {16, 7}, {17, 6}, {1, 12}, {9, 16},
    {4, 3}, {6, 5}, {16, 15}, {2, 1}, {14, 13}, {8, 7}, {12, 11}, {10, 9}, {18, 17},
    {15, 8}, {1, 16}, {17, 4}, {7, 6}, {11, 2}, {13, 18}, {3, 10}, {9, 12}, {12, 3},
    {18, 5}, {4, 13}, {2, 9}, {6, 15}, {14, 7}, {8, 16}, {11, 1}, {10, 17}, {1, 8},
    {13, 10}, {16, 6}, {5, 4}, {17, 12}, {9, 11}, {3, 2}, {15, 14}, {7, 18}, {4, 7},
    {6, 8}, {14, 16}, {12, 13}, {9, 1}, {11, 3}, {10, 5}, {18, 15}, {2, 17}, {5, 14},
    {7, 10}, {15, 4}, {16, 18}, {5, 12}, {1, 6}, {17, 11}, {13, 2}, {3, 9}, {8, 14},
    {4, 16}, {14, 6}, {12, 7}, {11, 13}, {10, 15}, {3, 1}, {18, 8}, {2, 5}, {9, 17},
    {1, 14}, {6, 18}, {16, 10}, {8, 4}, {17, 3}, {7, 2}, {13, 9}, {15, 12}, {5, 11},
    {2, 15}, {12, 16}, {10, 8}, {3, 13}, {18, 14}, {4, 6}, {17, 1}, {9, 5}, {11, 7},
    {16, 2}, {8, 12}, {5, 3}, {1, 18}, {6, 10}, {7, 9}, {13, 17}, {15, 11}, {14, 4},
    {4, 18}, {3, 7}, {2, 8}, {17, 5}, {12, 6}, {9, 15}, {13, 1}, {10, 14}, {11, 16},
    {5, 13}, {6, 2}, {16, 9}, {14, 12}, {8, 11}, {7, 17}, {15, 3}, {1, 4}, {2, 14},
    {12, 18}, {9, 8}, {3, 16}, {5, 1}, {17, 15}, {11, 6}, {13, 7}, {10, 4}, {8, 3},
    {18, 2}, {4, 12}, {1, 10}, {6, 9}, {14, 11}, {7, 5}, {15, 13}, {16, 17}, {18, 10},
    {17, 8}, {9, 14}, {5, 15}, {1, 7}, {2, 4}, {11, 18}, {13, 16}, {3, 6}, {10, 12},
    {16, 5}, {4, 11}, {6, 17}, {14, 3}, {8, 13}, {12, 1}, {10, 2}, {18, 9}, {15, 7},
    {5, 8}, {1, 15}, {2, 12}, {17, 14}, {7, 16}, {9, 4}, {11, 10}, {13, 6}, {3, 18},
};

// Day and month of game 1..306, one matchday a line.
constexpr GameDate kGameDates[kGames] = {
    {14, 8}, {14, 8}, {15, 8}, {15, 8}, {15, 8}, {15, 8}, {15, 8}, {15, 8}, {16, 8},
    {21, 8}, {21, 8}, {22, 8}, {22, 8}, {22, 8}, {22, 8}, {22, 8}, {22, 8}, {23, 8},
    {8, 9}, {8, 9}, {8, 9}, {8, 9}, {8, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9},
    {11, 9}, {11, 9}, {12, 9}, {12, 9}, {12, 9}, {12, 9}, {12, 9}, {12, 9}, {13, 9},
    {18, 9}, {18, 9}, {19, 9}, {19, 9}, {19, 9}, {19, 9}, {19, 9}, {20, 9}, {20, 9},
    {25, 9}, {25, 9}, {26, 9}, {26, 9}, {26, 9}, {26, 9}, {26, 9}, {26, 9}, {27, 9},
    {2, 10}, {2, 10}, {3, 10}, {3, 10}, {3, 10}, {3, 10}, {3, 10}, {4, 10}, {4, 10},
    {16, 10}, {16, 10}, {17, 10}, {17, 10}, {17, 10}, {17, 10}, {17, 10}, {17, 10}, {18, 10},
    {23, 10}, {23, 10}, {24, 10}, {24, 10}, {24, 10}, {24, 10}, {24, 10}, {25, 10}, {25, 10},
    {30, 10}, {30, 10}, {31, 10}, {31, 10}, {31, 10}, {31, 10}, {1, 11}, {3, 11}, {6, 11},
    {6, 11}, {7, 11}, {7, 11}, {7, 11}, {7, 11}, {7, 11}, {7, 11}, {8, 11}, {10, 11},
    {10, 11}, {11, 11}, {11, 11}, {11, 11}, {11, 11}, {11, 11}, {13, 11}, {13, 11}, {14, 11},
    {14, 11}, {14, 11}, {14, 11}, {14, 11}, {14, 11}, {15, 11}, {20, 11}, {20, 11}, {21, 11},
    {21, 11}, {21, 11}, {21, 11}, {21, 11}, {21, 11}, {22, 11}, {24, 11}, {24, 11}, {27, 11},
    {27, 11}, {28, 11}, {28, 11}, {28, 11}, {28, 11}, {28, 11}, {28, 11}, {29, 11}, {4, 12},
    {4, 12}, {5, 12}, {5, 12}, {5, 12}, {6, 12}, {8, 12}, {11, 12}, {11, 12}, {12, 12},
    {12, 12}, {12, 12}, {12, 12}, {12, 12}, {12, 12}, {13, 12}, {15, 12}, {16, 12}, {16, 12},
    {18, 12}, {18, 12}, {19, 12}, {19, 12}, {19, 12}, {19, 12}, {19, 12}, {19, 12}, {20, 12},
    {19, 2}, {20, 2}, {20, 2}, {20, 2}, {20, 2}, {20, 2}, {20, 2}, {21, 2}, {26, 2},
    {26, 2}, {27, 2}, {27, 2}, {27, 2}, {27, 2}, {27, 2}, {27, 2}, {28, 2}, {5, 3},
    {5, 3}, {6, 3}, {6, 3}, {6, 3}, {6, 3}, {6, 3}, {6, 3}, {7, 3}, {12, 3},
    {12, 3}, {13, 3}, {13, 3}, {13, 3}, {13, 3}, {13, 3}, {13, 3}, {14, 3}, {16, 3},
    {19, 3}, {19, 3}, {20, 3}, {20, 3}, {20, 3}, {20, 3}, {20, 3}, {20, 3}, {21, 3},
    {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {3, 4}, {4, 4}, {4, 4},
    {9, 4}, {9, 4}, {10, 4}, {10, 4}, {10, 4}, {10, 4}, {10, 4}, {10, 4}, {11, 4},
    {13, 4}, {13, 4}, {13, 4}, {13, 4}, {13, 4}, {14, 4}, {14, 4}, {14, 4}, {14, 4},
    {16, 4}, {16, 4}, {17, 4}, {17, 4}, {17, 4}, {17, 4}, {17, 4}, {17, 4}, {18, 4},
    {23, 4}, {23, 4}, {24, 4}, {24, 4}, {24, 4}, {24, 4}, {24, 4}, {24, 4}, {25, 4},
    {30, 4}, {30, 4}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {1, 5}, {2, 5}, {4, 5},
    {4, 5}, {4, 5}, {4, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {7, 5},
    {7, 5}, {8, 5}, {8, 5}, {8, 5}, {8, 5}, {8, 5}, {8, 5}, {9, 5}, {11, 5},
    {14, 5}, {14, 5}, {15, 5}, {15, 5}, {15, 5}, {15, 5}, {15, 5}, {15, 5}, {16, 5},
    {22, 5}, {22, 5}, {22, 5}, {22, 5}, {22, 5}, {22, 5}, {22, 5}, {22, 5}, {22, 5},
    {29, 5}, {29, 5}, {29, 5}, {29, 5}, {29, 5}, {29, 5}, {29, 5}, {29, 5}, {29, 5},
};

// The real results of matchdays 1 to 3, as home and away goals, nine games a line.
const char* const kResults[] = {
    "21 21 12 31 30 12 11 01 10",
    "33 23 31 30 23 11 21 10 10",
    "20 11 11 40 11 61 20 12 00",
};

// One participant: names and tips as "21" for 2:1 and "--" for none, nine a matchday.
struct Participant {
  // The participant's number, copied unchanged into PlayerNode.id; numbers may have gaps, as 1, 2,
  // 3, 7 and 12 here, and ParticipantFileHoldsResultsAndTips expects them back in exactly this
  // order after the results node.
  std::uint8_t id;
  const char* firstName;
  const char* surname;
  const char* comment;
  // One string for each of matchdays 1 to 3, each holding nine two-character tips separated by
  // single spaces, so PutTips finds tip i at offset 3 * i (0, 3, ..., 24); "--" leaves that game
  // without a tip.
  const char* tips[3];
};

// BuildSeason appends these in array order after the results node, and the participant test
// indexes players[1] to players[5] by that order, so reordering or inserting entries shifts every
// expectation there; its tip counts follow from the "--" entries, e.g. seven tips on the last
// matchday of the third entry.
const Participant kParticipants[] = {
    {1, "Jürgen", "Bäcker", "2:2449/413.11",
     {"21 21 12 31 30 12 11 01 10", "11 12 20 21 11 11 20 10 21",
      "10 21 11 20 01 30 11 11 12"}},
    {2, "Hans-Peter", "Groß", "Stammtisch",
     {"21 10 21 20 21 11 10 12 21", "21 10 20 20 01 12 10 21 20",
      "21 10 10 30 10 40 20 11 10"}},
    {3, "Käthe", "Müller", "",
     {"11 20 11 21 10 01 22 02 11", "12 21 30 31 12 11 11 00 11",
      "31 11 02 21 11 50 10 -- --"}},
    {7, "Ulrich", "Weiß", "Büro",
     {"10 10 10 10 10 10 10 10 10", "22 -- 13 -- 20 -- -- 01 --",
      "-- -- -- -- -- -- -- -- --"}},
    {12, "Anna", "Zimmermann", "",
     {"20 31 -- 20 -- 02 11 -- 20", "11 11 11 11 11 11 11 11 11",
      "12 -- 01 -- 21 -- 11 -- 00"}},
};

// Fills the tips of the matchday from "21 -- 03 ...".
void PutTips(PlayerNode& node, int matchday, std::string_view tips) {
  // Each tip takes two characters plus a separating space, so tip i starts at 3 * i; a full
  // matchday string for nine games is therefore 26 characters long.
  for (int i = 0; i < kGamesPerMatchday; ++i) {
    const std::string_view tip = tips.substr(static_cast<std::size_t>(3 * i), 2);
    // A skipped game keeps the node's default ScorePair, which the participant test expects to
    // compare equal to ScorePair{} and not to count in TipsOnMatchday.
    if (tip == "--") continue;
    // Subtracting '0' turns each character into its digit, so only goals 0 to 9 fit; "61", the
    // sixth tip of the third results string, becomes {6, 1} at game FirstGameOf(3) + 5, which the
    // participant test reads back as tips[24].
    node.tips[FirstGameOf(matchday) + i] = {static_cast<std::uint8_t>(tip[0] - '0'),
                                            static_cast<std::uint8_t>(tip[1] - '0')};
  }
}

// Copies the constant tables into the season's 1-based tables (the source arrays are 0-based,
// hence the minus one) and adds the player list: the results node first, then each participant.
Season BuildSeason() {
  Season season;
  for (int team = 1; team <= kTeams; ++team) {
    // The name is converted to CP437 first and then cut to kTeamNameCapacity, so the cut counts
    // one byte per umlaut; team 9 comes back as "Borussia Mönchengladba", 22 characters.
    season.teamNames[team] = Cut(Cp437(kTeamNames[team - 1]), kTeamNameCapacity);
  }
  // Game numbers run 1 to kGames; each game's fixture and date come from the same 0-based position
  // in the two tables.
  for (int game = 1; game <= kGames; ++game) {
    season.fixtures[game] = kFixtures[game - 1];
    season.gameDates[game] = kGameDates[game - 1];
  }
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    season.matchdayDates[matchday] = kMatchdayDates[matchday - 1];
  }
  // The real scores are stored as a player node whose tips are the results; it goes first in the
  // list under kResultsId, and the participant test expects it at index 0 with id 0.
  PlayerNode results;
  results.id = kResultsId;
  results.firstName = "MASTER";
  results.surname = "TIPPER";
  results.comment = "2:2449/413.7";
  // Only matchdays 1 to 3 are filled, for results and participants alike; every later matchday
  // stays without scores, which the participant test checks by summing matchdays 4 to kMatchdays
  // to zero.
  for (int matchday = 1; matchday <= 3; ++matchday) {
    PutTips(results, matchday, kResults[matchday - 1]);
  }
  season.players.push_back(results);
  for (const Participant& p : kParticipants) {
    PlayerNode node;
    node.id = p.id;
    // Names and comment are converted to CP437 so each umlaut becomes one byte as the file stores
    // it; the participant test compares against Cp437 of the same strings.
    node.firstName = Cp437(p.firstName);
    node.surname = Cp437(p.surname);
    node.comment = Cp437(p.comment);
    for (int matchday = 1; matchday <= 3; ++matchday) PutTips(node, matchday, p.tips[matchday - 1]);
    season.players.push_back(node);
  }
  return season;
}

// Converts each line to CP437 and appends it with AppendLine; the configuration test expects CR LF
// line ends and a one-byte umlaut in the comment line, and it looks for the nine settings as lines
// of their own.
std::string BuildConfiguration() {
  const char* const lines[] = {
      "; KORVANT.CFG der Testsaison: 1. Bundesliga 1998/99",
      "; Verzeichnisse relativ zum aktuellen Verzeichnis, ohne '\\' am Ende",
      "VDATA='SYSTEM'",
      "VTABS='TABELLEN'",
      "VHIGH='HISCORE'",
      "VTIPS='TIPS'",
      "VSTAG='SPIELTAG'",
      "VDBSE='DATABASE'",
      ";",
      "; Die neun Einstellungen, die der Konfigurationsbildschirm zurückschreibt",
      "stpid='1'",
      "stpkt='2'",
      "sdpkt='1'",
      "sepkt='1'",
      "sunen='0'",
      "supkt='2'",
      "sausg='1'",
      "sfile='TIPS.ASC'",
      "vxp=''",
      ";",
      "; Liga, Saison und Wertung",
      "LIGA='01'",
      "LNAME='1. Bundesliga'",
      "SJAHR='1998.99'",
      "SMINI='6'",
  };
  std::string bytes;
  // The lines are appended in array order, so the file starts with the comment line, whose ';' the
  // configuration test checks as the first byte.
  for (const char* line : lines) AppendLine(bytes, Cp437(line));
  return bytes;
}

// Every file of the fixture season with the bytes the program's writers give it.
std::map<std::string, std::string> BuildFiles() {
  // One build serves both writing and comparing, so the committed files and the expected bytes
  // cannot drift apart; the map holds paths relative to the fixture directory and iterates them in
  // sorted order.
  const Season season = BuildSeason();
  return {
      {"KORVANT.CFG", BuildConfiguration()},
      {"SYSTEM/KORVANT.DAT", SerialisePlayerFile(season.players)},
      {"SYSTEM/TEAMS.DAT", SerialiseTeamNames(season.teamNames)},
      {"SYSTEM/TIPPLAN.DAT", SerialiseFixturePlan(season.fixtures)},
      {"SYSTEM/DATUM.DAT", SerialiseMatchdayDates(season.matchdayDates)},
      {"SYSTEM/DATUM2.DAT", SerialiseGameDates(season.gameDates)},
  };
}

// Skipped unless KORVANT_WRITE_FIXTURES is set, so ordinary test runs never touch the committed
// files.
TEST(FixtureSeason, WriteFiles) {
  if (std::getenv("KORVANT_WRITE_FIXTURES") == nullptr) {
    GTEST_SKIP() << "set KORVANT_WRITE_FIXTURES=1 to write the fixture season anew";
  }
  for (const auto& [name, bytes] : BuildFiles()) {
    // Each relative name is joined to kFixtureSeasonDirectory with '/', and WriteFileSafely is
    // called on the real file system; ASSERT_EQ stops at the first path that fails and names it.
    const std::string path = kFixtureSeasonDirectory + "/" + name;
    ASSERT_EQ(WriteFileSafely(RealFileSystem(), path, bytes), WriteResult::Ok)
        << path;
  }
}

// Fails for any file whose builder output differs from the committed bytes, i.e. after a change to
// the tables above until the files are written anew.
TEST(FixtureSeason, CommittedFilesAreWhatTheBuilderWrites) {
  for (const auto& [name, bytes] : BuildFiles()) {
    EXPECT_EQ(ReadFixtureFile(name), bytes) << name;
  }
}

// Round trip: the reader's result, written again by each serialiser, must reproduce the committed
// bytes exactly, so reading loses nothing the writers put in.
TEST(FixtureSeason, SeasonFilesReadAndWrittenAgainAreByteIdentical) {
  const Season season = ReadFixtureSeason();
  EXPECT_EQ(SerialisePlayerFile(season.players), ReadFixtureFile("SYSTEM/KORVANT.DAT"));
  EXPECT_EQ(SerialiseTeamNames(season.teamNames), ReadFixtureFile("SYSTEM/TEAMS.DAT"));
  EXPECT_EQ(SerialiseFixturePlan(season.fixtures), ReadFixtureFile("SYSTEM/TIPPLAN.DAT"));
  EXPECT_EQ(SerialiseMatchdayDates(season.matchdayDates), ReadFixtureFile("SYSTEM/DATUM.DAT"));
  EXPECT_EQ(SerialiseGameDates(season.gameDates), ReadFixtureFile("SYSTEM/DATUM2.DAT"));
}

// Checks the ends of each table after reading back: team 1 and 18, game 1 and 306 (34 matchdays of
// nine games), matchday 1 and 34, and the cut name of team 9.
TEST(FixtureSeason, TablesHoldTheLeague) {
  const Season season = ReadFixtureSeason();
  EXPECT_EQ(season.teamNames[1], "MSV Duisburg");
  EXPECT_EQ(season.teamNames[9], Cp437("Borussia Mönchengladba"));
  EXPECT_EQ(season.teamNames[18], "SV Werder Bremen");
  EXPECT_EQ(season.fixtures[1].home, 1);
  EXPECT_EQ(season.fixtures[1].away, 2);
  EXPECT_EQ(season.fixtures[306].home, 3);
  EXPECT_EQ(season.fixtures[306].away, 18);
  EXPECT_EQ(season.matchdayDates[1].day, 15);
  EXPECT_EQ(season.matchdayDates[1].month, 8);
  EXPECT_EQ(season.matchdayDates[1].year, 1998);
  EXPECT_EQ(season.matchdayDates[34].day, 29);
  EXPECT_EQ(season.matchdayDates[34].month, 5);
  EXPECT_EQ(season.matchdayDates[34].year, 1999);
  EXPECT_EQ(season.gameDates[1].day, 14);
  EXPECT_EQ(season.gameDates[1].month, 8);
  EXPECT_EQ(season.gameDates[306].day, 29);
  EXPECT_EQ(season.gameDates[306].month, 5);
}

// Counts the games from FirstGameOf to LastGameOf of the matchday, both inclusive, whose tip
// HasScore; a game skipped by PutTips adds nothing.
int TipsOnMatchday(const PlayerNode& node, int matchday) {
  int count = 0;
  for (int game = FirstGameOf(matchday); game <= LastGameOf(matchday); ++game) {
    count += node.tips[game].HasScore() ? 1 : 0;
  }
  return count;
}

// Each expected entry gives tip counts for matchdays 1 to 3 and then the sum over all later ones;
// e.g. id 7's second string "22 -- 13 -- 20 -- -- 01 --" yields 4.
TEST(FixtureSeason, ParticipantFileHoldsResultsAndTips) {
  const PlayerList players = ReadFixtureSeason().players;
  const struct {
    int id;
    std::string firstName;
    std::string surname;
    int tips[4];  // matchdays 1 to 3, then all later ones together
  } expected[] = {
      {0, "MASTER", "TIPPER", {9, 9, 9, 0}},         {1, "Jürgen", "Bäcker", {9, 9, 9, 0}},
      {2, "Hans-Peter", "Groß", {9, 9, 9, 0}},       {3, "Käthe", "Müller", {9, 9, 7, 0}},
      {7, "Ulrich", "Weiß", {9, 4, 0, 0}},           {12, "Anna", "Zimmermann", {6, 9, 5, 0}},
  };
  // ASSERT rather than EXPECT, so the loop and the fixed indexes below never read past the list.
  ASSERT_EQ(players.size(), std::size(expected));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerNode& node = players[i];
    EXPECT_EQ(node.id, expected[i].id);
    EXPECT_EQ(node.firstName, Cp437(expected[i].firstName));
    EXPECT_EQ(node.surname, Cp437(expected[i].surname));
    for (int matchday = 1; matchday <= 3; ++matchday) {
      EXPECT_EQ(TipsOnMatchday(node, matchday), expected[i].tips[matchday - 1])
          << "ID " << int(node.id) << " matchday " << matchday;
    }
    int later = 0;
    for (int matchday = 4; matchday <= kMatchdays; ++matchday) {
      later += TipsOnMatchday(node, matchday);
    }
    EXPECT_EQ(later, expected[i].tips[3]) << "ID " << int(node.id);
  }
  // Spot checks of where PutTips placed single tips: game 24 is the sixth and game 27 the ninth of
  // matchday 3 in the results ("61" and "00"), game 26 is a "--" of id 3, and games 11 and 12 of
  // id 7 are "--" and "13".
  EXPECT_EQ(players[0].tips[24], (ScorePair{6, 1}));
  EXPECT_EQ(players[0].tips[27], (ScorePair{0, 0}));
  EXPECT_EQ(players[1].tips[1], (ScorePair{2, 1}));
  EXPECT_EQ(players[3].tips[26], ScorePair{});
  EXPECT_EQ(players[4].tips[11], ScorePair{});
  EXPECT_EQ(players[4].tips[12], (ScorePair{1, 3}));
  // The comment must survive the round trip byte for byte.
  EXPECT_EQ(players[1].comment, "2:2449/413.11");
}

// Checks both the parsed values and the raw bytes, since ParseConfiguration alone would not show
// line ends or the placement of the written keys.
TEST(FixtureSeason, ConfigurationNamesTheSeasonAndHoldsTheNineWrittenKeys) {
  const std::string bytes = ReadFixtureFile("KORVANT.CFG");
  const Config config = ParseConfiguration(bytes);
  EXPECT_EQ(config.VDATA, "SYSTEM");
  EXPECT_EQ(config.STPID, 1);
  EXPECT_EQ(config.SMINI, 5);
  EXPECT_EQ(config.SFILE, "TIPS.ASC");
  EXPECT_EQ(config.VXP, "");
  for (const char* line : {"stpid='1'", "stpkt='2'", "sdpkt='1'", "sepkt='1'", "sunen='0'",
                           "supkt='2'", "sausg='1'", "sfile='TIPS.ASC'", "vxp=''"}) {
    // Each of the nine keys must appear as a whole line with CR LF on both sides; that works
    // because none of them is the file's first or last line.
    EXPECT_NE(bytes.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
  }
  EXPECT_EQ(bytes.substr(0, 1), ";");
  // CP437 text with CR LF: every LF has its CR, and the umlaut of a comment is one byte.
  EXPECT_EQ(CountChar(bytes, '\n'), CountChar(bytes, '\r'));
  // The literal is split after the hex escape so that the following 'c', itself a hex digit, is
  // not taken into the escape.
  EXPECT_NE(bytes.find("zur\x81" "ckschreibt"), std::string::npos);
}

}  // namespace
