/*
 * Checks every file name byte for byte, the closing backslash of directory settings and the season
 * code of full and short SJAHR texts. It also checks that each search pattern matches the names of
 * its own kind and season and no other.
 */
#include "core/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// True when the name fits the pattern, each '?' standing for one character.
bool Fits(const std::string& name, const std::string& pattern) {
  // A '?' matches exactly one character, so a name and a pattern of different lengths never fit;
  // this is what keeps the short table apart from the lettered ones.
  if (name.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

Config Season(const char* year) {
  Config config;
  config.SJAHR = year;
  return config;
}

TEST(FileNames, DirectoriesGetOneClosingBackslash) {
  const struct {
    const char* directory;
    const char* expected;
  } cases[] = {
      {"TIPS", "TIPS\\"},
      {"TIPS\\", "TIPS\\"},
      {"C:\\LIGA\\TIPS", "C:\\LIGA\\TIPS\\"},
      {"", "\\"},
      {"\\", "\\"},
  };
  for (const auto& c : cases) {
    std::string directory = c.directory;
    EnsureClosingBackslash(directory);
    EXPECT_EQ(directory, c.expected) << c.directory;
  }
}

TEST(FileNames, SeasonCodeTakesCharactersThreeFourSixAndSeven) {
  // The default SJAHR gives 9899; a four-character text yields only characters 3 and 4, and an
  // empty one yields nothing.
  EXPECT_EQ(SeasonCode(Config{}), "9899");
  EXPECT_EQ(SeasonCode(Season("1999.00")), "9900");
  EXPECT_EQ(SeasonCode(Season("1999")), "99");
  EXPECT_EQ(SeasonCode(Season("")), "");
}

TEST(FileNames, EveryNameByteForByte) {
  // Season "1999.00" puts the code 9900 into every season-bound name below.
  const Config config = Season("1999.00");
  const struct {
    std::string name;
    const char* expected;
  } cases[] = {
      {HighScoreFileName(1, 'P'), "TIP01P.ERG"},
      {HighScoreFileName(34, 'I'), "TIP34I.ERG"},
      {LeagueTableFileName(config, 5, TableFile::Short), "0059900.TAB"},
      {LeagueTableFileName(config, 0, TableFile::Total), "0009900G.TAB"},
      {LeagueTableFileName(config, 254, TableFile::Home), "2549900H.TAB"},
      {LeagueTableFileName(config, 12, TableFile::Away), "0129900A.TAB"},
      {OverallStatisticsFileName(config), "STAT9900.ASC"},
      {ParticipantStatisticsFileName(config, 7), "0079900.STK"},
      {ParticipantTipListName(config, 5), "005_9900.txt"},
      {ParticipantTipListName(config, 0), "000_9900.txt"},
      {MatchdayTipListName(config, 5), "05_9900.tag"},
      {MatchdayTipListName(config, 34), "34_9900.tag"},
      {TipFileName(7, 3), "007-ST03.TXT"},
      {TipFileName(12, 5), "012-ST05.TXT"},
      {XpMessageFileName(254, 34), "254-ST34.MSG"},
      {BlankPlanFileName(7, 'h'), "007PLANh.TXT"},
      {BlankPlanFileName(254, 's'), "254PLANs.TXT"},
      {kConfigFileName, "KORVANT.CFG"},
      {kHelpFileName, "KORVHELP.TXT"},
      {kGameDateTextName, "DATUM2.ASC"},
      {kImportLogName, "LOGFILE.TXT"},
      {std::string(kDatabaseGamesName), "DB_SPIEL.ASC"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

// The display menu finds exactly the files the writers wrote: every name fits the
// pattern of its kind and no other.
TEST(FileNames, PatternsFindTheirOwnFilesOnly) {
  const Config config;
  EXPECT_EQ(HighScorePattern('L'), "TIP??L.ERG");
  EXPECT_EQ(LeagueTablePattern(config, TableFile::Short), "???9899.TAB");
  EXPECT_EQ(LeagueTablePattern(config, TableFile::Away), "???9899A.TAB");
  EXPECT_EQ(ParticipantStatisticsPattern(config), "???9899.STK");
  // Each high-score name must fit the pattern of its own order letter and none of the other four,
  // for one- and two-digit matchdays alike.
  for (const char order : {'P', 'L', 'D', 'N', 'I'}) {
    for (const char other : {'P', 'L', 'D', 'N', 'I'}) {
      for (const int matchday : {1, 9, 10, 34}) {
        EXPECT_EQ(Fits(HighScoreFileName(matchday, order), HighScorePattern(other)),
                  order == other)
            << order << other << matchday;
      }
    }
  }
  const TableFile tables[] = {TableFile::Short, TableFile::Total, TableFile::Home,
                              TableFile::Away};
  // Each league table name fits only the pattern of its own table kind, for IDs with one, two and
  // three significant digits.
  for (const TableFile table : tables) {
    for (const TableFile other : tables) {
      for (const int id : {0, 7, 254}) {
        EXPECT_EQ(Fits(LeagueTableFileName(config, id, table), LeagueTablePattern(config, other)),
                  table == other)
            << id;
      }
    }
  }
  for (const int id : {0, 7, 254}) {
    EXPECT_TRUE(Fits(ParticipantStatisticsFileName(config, id), ParticipantStatisticsPattern(config)));
    // A statistics name of season 9899 must not fit the pattern of season 9900, so files of
    // another season are not matched.
    EXPECT_FALSE(Fits(ParticipantStatisticsFileName(config, id),
                      ParticipantStatisticsPattern(Season("1999.00"))));
  }
}

}  // namespace
