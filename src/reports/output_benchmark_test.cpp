// How long the heaviest writers of the output menu take on a full season: 254
// participants who tipped all 34 matchdays. Not run by default; start it with
//   build/korvant_tests --gtest_also_run_disabled_tests --gtest_filter='OutputBenchmark.*'

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "reports/high_scores.h"
#include "reports/league_table_files.h"
#include "scoring/scoring_engine.h"
#include "support/action_fixture.h"
#include "support/report_season.h"

namespace {

// Builds a deterministic full season: the team names come from the report season, and every one of
// the 34 matchdays gets its own date. Each game on a matchday takes that matchday's date.
Season FullSeason() {
  Season season = SeasonWith(254);
  const Season small = ReportSeason();
  season.teamNames = small.teamNames;
  for (int md = 1; md <= kMatchdays; ++md) {
    season.matchdayDates[md] = {static_cast<std::uint8_t>(1 + md % 28),
                                static_cast<std::uint8_t>(1 + (md + 7) % 12), 1998};
    for (int k = 0; k < kGamesPerMatchday; ++k) {
      const int game = FirstGameOf(md) + k;
      // Every team once per matchday, the pairs turning from matchday to matchday.
      const int home = (2 * k + md) % kTeams + 1;
      const int away = (2 * k + 1 + md) % kTeams + 1;
      season.fixtures[game] = {static_cast<std::uint8_t>(home), static_cast<std::uint8_t>(away)};
      season.gameDates[game] = {season.matchdayDates[md].day, season.matchdayDates[md].month};
    }
  }
  // The fixed seed gives every run the same tips. Each goal count is taken from bit 16 upwards of
  // a linear congruential step, modulo 4, so it lies in 0..3.
  unsigned seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::uint8_t>((seed >> 16) % 4);
  };
  for (PlayerNode& node : season.players) {
    for (int game = 1; game <= kGames; ++game) node.tips[game] = {next(), next()};
  }
  return season;
}

// Measures elapsed wall time on the steady clock, which the system clock being set cannot move.
double Seconds(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(OutputBenchmark, DISABLED_FullSeason) {
  ActionFixture fixture;
  fixture.season = FullSeason();
  UseReportDirectories(fixture.config, fixture.dir.path);
  Context ctx = fixture.Ctx();
  // All matchdays are scored before the stopwatch starts, so the three timings cover only the
  // writers.
  ScoreParticipants(fixture.season, fixture.config, 1, kMatchdays);
  const double highScores = Seconds([&] { WriteHighScores(ctx, 0); });
  const double simple = Seconds([&] { WriteLeagueTables(ctx, kSimpleTable, -1); });
  const double detailed = Seconds([&] { WriteLeagueTables(ctx, kDetailedTables, -1); });
  std::printf("F5 alle (170 files):        %.3f s\n", highScores);
  std::printf("F3 alle (255 files):        %.3f s\n", simple);
  std::printf("F4 alle (765 files):        %.3f s\n", detailed);
  EXPECT_TRUE(fixture.season.scoresStale);
}

}  // namespace
