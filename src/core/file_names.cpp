/*
 * Builds every file name from a few shared pieces: three-digit IDs, two-digit matchdays and the
 * season code taken from SJAHR. Each kind of name has one private builder that takes the ID or
 * matchday as text. The public name function passes the padded number, and the pattern function
 * passes question marks of the same width, so a name and its pattern always have the same length.
 */
#include "core/file_names.h"

#include <string_view>

#include "text/text.h"

namespace {

// What stands in a pattern where a name has the ID or the matchday.
constexpr std::string_view kAnyId = "???";
constexpr std::string_view kAnyMatchday = "??";

std::string Id(int id) { return ZeroPadded(id, 3); }
std::string Matchday(int matchday) { return ZeroPadded(matchday, 2); }

std::string HighScore(std::string_view matchday, char order) {
  return "TIP" + std::string(matchday) + order + ".ERG";
}

// The short table has no letter, so its name runs straight from the season code to ".TAB".
std::string_view TableLetter(TableFile table) {
  switch (table) {
    case TableFile::Short:
      return "";
    case TableFile::Total:
      return "G";
    case TableFile::Home:
      return "H";
    case TableFile::Away:
      return "A";
  }
  // Reached only by a value outside the four enumerators.
  return "";
}

std::string LeagueTable(std::string_view id, const Config& config, TableFile table) {
  return std::string(id) + SeasonCode(config) + std::string(TableLetter(table)) + ".TAB";
}

std::string ParticipantStatistics(std::string_view id, const Config& config) {
  return std::string(id) + SeasonCode(config) + ".STK";
}

std::string TipMail(int id, int matchday, std::string_view extension) {
  return Id(id) + "-ST" + Matchday(matchday) + std::string(extension);
}

}  // namespace

// Only the last character is tested, so a setting that already ends in a backslash never gets a
// second one.
void EnsureClosingBackslash(std::string& directory) {
  if (!directory.ends_with('\\')) directory += '\\';
}

std::string SeasonCode(const Config& config) {
  std::string code;
  // Positions are 1-based: for "1998.99" they pick 9, 8, 9, 9; a position beyond the end of a
  // shorter SJAHR is skipped.
  for (const std::size_t position : {3u, 4u, 6u, 7u}) {
    if (position <= config.SJAHR.size()) code += config.SJAHR[position - 1];
  }
  return code;
}

std::string HighScoreFileName(int matchday, char order) {
  return HighScore(Matchday(matchday), order);
}

std::string HighScorePattern(char order) { return HighScore(kAnyMatchday, order); }

std::string LeagueTableFileName(const Config& config, int id, TableFile table) {
  return LeagueTable(Id(id), config, table);
}

std::string LeagueTablePattern(const Config& config, TableFile table) {
  return LeagueTable(kAnyId, config, table);
}

std::string OverallStatisticsFileName(const Config& config) {
  return "STAT" + SeasonCode(config) + ".ASC";
}

std::string ParticipantStatisticsFileName(const Config& config, int id) {
  return ParticipantStatistics(Id(id), config);
}

std::string ParticipantStatisticsPattern(const Config& config) {
  return ParticipantStatistics(kAnyId, config);
}

std::string ParticipantTipListName(const Config& config, int id) {
  return Id(id) + "_" + SeasonCode(config) + ".txt";
}

std::string MatchdayTipListName(const Config& config, int matchday) {
  return Matchday(matchday) + "_" + SeasonCode(config) + ".tag";
}

std::string TipFileName(int id, int matchday) { return TipMail(id, matchday, ".TXT"); }

std::string XpMessageFileName(int id, int matchday) { return TipMail(id, matchday, ".MSG"); }

std::string BlankPlanFileName(int id, char range) { return Id(id) + "PLAN" + range + ".TXT"; }
