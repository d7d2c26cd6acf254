#pragma once
// The small questions the whole program asks about points: which way a game went, how
// many games of a matchday carry a score, whether a matchday counts, the last one that
// does, the points of a record over matchdays, and its average as a five-character text.
// None of them changes a record.

#include <cstdint>
#include <string>

#include "core/config.h"
#include "core/season.h"

enum class Outcome { HomeWin, Draw, AwayWin };

// Inline: the scoring asks it twice for every scored game of every participant.
inline Outcome Tendency(std::uint8_t home, std::uint8_t away) {
  if (home > away) return Outcome::HomeWin;
  if (home < away) return Outcome::AwayWin;
  return Outcome::Draw;
}

// Games of the matchday (0..9) whose home byte holds a score; 0 for a matchday outside
// 1..34.
int ScoredGames(const PlayerNode& record, int matchday);

// The matchday holds more scored games than the configured minimum minus one. The
// comparison is signed, so a configured minimum of 0 lets every matchday count.
bool MatchdayCounts(const Config& config, const PlayerNode& record, int matchday);

// How many of matchdays 1..n count for the record; 0 when n is 0.
int CountedMatchdays(const Config& config, const PlayerNode& record, int n);

// The highest matchday that counts for the record, 0 when none does. For the real
// results this is the last played matchday of the season.
int LastCountedMatchday(const Config& config, const PlayerNode& record);

// Points of the record over matchdays 1..min(n, L), L being the last counted matchday of
// the list's real results (0 for an empty list); the sum wraps like a 16-bit word.
std::uint16_t PointsUpTo(const PlayerList& players, const Config& config, const PlayerNode& record,
                         int n);
// The same over matchdays 1..min(n - 1, L); 0 when n is 0.
std::uint16_t PointsBefore(const PlayerList& players, const Config& config,
                           const PlayerNode& record, int n);

// Toto, difference and exact points of one matchday; 0 for a matchday outside 1..34.
std::uint16_t MatchdayPoints(const PlayerNode& record, int matchday);

// A summary record of the statistics carries this marker pair in this game; its average
// divides by its own countedMatchdays.
constexpr int kSummaryMarkerGame = 88;
constexpr ScorePair kSummaryMarker{251, 250};
bool IsSummaryRecord(const PlayerNode& record);

// totalPoints per counted matchday up to matchday n, rounded half up to hundredths, in
// exactly five characters: " 2.50", "12.25" (a comma with SKOMA). Averages from 99.995
// on do not fit and read ">99.9", which sorts as text above every smaller average.
std::string AverageText(const Config& config, const PlayerNode& record, int n);

// The same text for any sum over any count (" 0.00" for a count of 0), for the totals of
// the statistics, whose season sums can outgrow a record's 16-bit points.
std::string AverageOfSum(const Config& config, std::int64_t sum, std::int64_t count);
