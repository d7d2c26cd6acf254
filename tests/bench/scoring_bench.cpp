// How long scoring a full season takes: 254 participants with tips on all 306 games,
// scored from matchday 1 to 34, as the mean of many runs.

#include "bench/bench.h"
#include "core/config.h"
#include "scoring/scoring_engine.h"
#include "support/season_builder.h"

bool ScoringBench() {
  Season season = SeasonWith(254);
  FillMatchdays(season.players[0], 1, 34, {2, 1});
  for (std::size_t i = 1; i < season.players.size(); ++i) {
    FillMatchdays(season.players[i], 1, 34, {static_cast<std::uint8_t>(i % 4), 1});
  }
  constexpr int kScoringRuns = 200;
  const double seconds = Seconds([&] {
    for (int run = 0; run < kScoringRuns; ++run) {
      MarkScoresStale(season);
      ScoreParticipants(season, Config{}, 1, 34);
    }
  });
  Row("scoring 254 x 306 tips, one run", seconds * 1e3 / kScoringRuns, "ms");
  // 2:1 on 2:1 is exact, 3:1 the right tendency, 0:1 nothing.
  if (season.players[2].totalPoints != 306 * 4 || season.players[3].totalPoints != 306 * 2 ||
      season.players[4].totalPoints != 0) {
    return NotComparable("scoring", "the totals are wrong");
  }
  return true;
}
