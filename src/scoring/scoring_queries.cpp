/*
 * Answers point questions from a record's tips and per-matchday points without changing it.
 * ScoredGames feeds MatchdayCounts, which feeds the counted-matchday queries; the real results,
 * the list's front node, fix through LastCountedMatchday how far point sums run; AverageText picks
 * a divisor and formats through AverageOfSum.
 */
#include "scoring/scoring_queries.h"

#include <algorithm>

namespace {

bool IsMatchday(int matchday) { return matchday >= 1 && matchday <= kMatchdays; }

// Points over matchdays first..last, wrapping like the 16-bit totals they feed.
std::uint16_t PointsOver(const PlayerNode& record, int first, int last) {
  std::uint16_t sum = 0;
  // The range is clamped to 1..kMatchdays, so a start of 0 or an end past the season just shortens
  // it.
  for (int matchday = std::max(first, 1); matchday <= std::min(last, kMatchdays); ++matchday) {
    sum = static_cast<std::uint16_t>(sum + MatchdayPoints(record, matchday));
  }
  return sum;
}

int LastPlayedMatchday(const PlayerList& players, const Config& config) {
  // An empty list has no results node, so no matchday counts as played and sums cover nothing.
  return players.empty() ? 0 : LastCountedMatchday(config, players.front());
}

}  // namespace

int ScoredGames(const PlayerNode& record, int matchday) {
  if (!IsMatchday(matchday)) return 0;
  // The nine games added up in one expression, not in a loop: every count of matchdays
  // asks this for each matchday, and the scoring counts them for every participant.
  static_assert(kGamesPerMatchday == 9);
  // Points at the matchday's first game; the nine reads after it stay inside that matchday.
  const ScorePair* game = &record.tips[static_cast<std::size_t>(FirstGameOf(matchday))];
  return game[0].HasScore() + game[1].HasScore() + game[2].HasScore() + game[3].HasScore() +
         game[4].HasScore() + game[5].HasScore() + game[6].HasScore() + game[7].HasScore() +
         game[8].HasScore();
}

bool MatchdayCounts(const Config& config, const PlayerNode& record, int matchday) {
  // SMINI holds the minimum minus one: a stored 5 needs 6 scored games, and a stored -1 lets an
  // empty matchday count.
  return ScoredGames(record, matchday) > static_cast<int>(config.SMINI);
}

int CountedMatchdays(const Config& config, const PlayerNode& record, int n) {
  int counted = 0;
  for (int matchday = 1; matchday <= std::min(n, kMatchdays); ++matchday) {
    if (MatchdayCounts(config, record, matchday)) ++counted;
  }
  return counted;
}

int LastCountedMatchday(const Config& config, const PlayerNode& record) {
  // Scanned from the end, so the first hit is the highest counting matchday.
  for (int matchday = kMatchdays; matchday >= 1; --matchday) {
    if (MatchdayCounts(config, record, matchday)) return matchday;
  }
  return 0;
}

std::uint16_t PointsUpTo(const PlayerList& players, const Config& config, const PlayerNode& record,
                         int n) {
  return PointsOver(record, 1, std::min(n, LastPlayedMatchday(players, config)));
}

std::uint16_t PointsBefore(const PlayerList& players, const Config& config,
                           const PlayerNode& record, int n) {
  if (n <= 0) return 0;
  // For n = 1 the range 1..0 is empty, giving 0.
  return PointsOver(record, 1, std::min(n - 1, LastPlayedMatchday(players, config)));
}

std::uint16_t MatchdayPoints(const PlayerNode& record, int matchday) {
  if (!IsMatchday(matchday)) return 0;
  // The three parts add in int and are cut back to 16 bits, so an overflowing sum wraps.
  return static_cast<std::uint16_t>(record.totoPoints[matchday] +
                                    record.differencePoints[matchday] +
                                    record.exactPoints[matchday]);
}

bool IsSummaryRecord(const PlayerNode& record) {
  return record.tips[kSummaryMarkerGame] == kSummaryMarker;
}

std::string AverageText(const Config& config, const PlayerNode& record, int n) {
  // A summary record stands for many participants; its own count is the divisor even
  // when the matchdays of its lines would count by themselves.
  const long divisor =
      IsSummaryRecord(record) ? record.countedMatchdays : CountedMatchdays(config, record, n);
  return AverageOfSum(config, record.totalPoints, divisor);
}

std::string AverageOfSum(const Config& config, std::int64_t sum, std::int64_t count) {
  // Adding count to 200·sum before dividing by 2·count rounds half up: 1 over 8 gives (200 + 8) /
  // 16 = 13, read as 0.13.
  const std::int64_t hundredths = count > 0 ? (200 * sum + count) / (2 * count) : 0;
  const char separator = config.SKOMA ? ',' : '.';
  if (hundredths >= 10000) return std::string(">99") + separator + "9";
  const auto digit = [](std::int64_t value) { return static_cast<char>('0' + value % 10); };
  std::string text;
  // Below 10.00 the tens place is a space, keeping every text five characters: 1250 gives "12.50",
  // 250 gives " 2.50".
  text += hundredths >= 1000 ? digit(hundredths / 1000) : ' ';
  text += digit(hundredths / 100);
  text += separator;
  text += digit(hundredths / 10);
  text += digit(hundredths);
  return text;
}
