// How long the heaviest writers of the output menu take on a full season: 254
// participants who tipped all 34 matchdays, the high scores of every matchday and the
// simple and detailed league tables of every record. The tables are timed once more
// into the in-memory file system, where writing costs next to nothing, so that those
// figures are the writers' own work.

#include <memory>

#include "bench/bench.h"
#include "reports/high_scores.h"
#include "reports/league_table_files.h"
#include "scoring/scoring_engine.h"
#include "support/action_fixture.h"
#include "support/memory_files.h"
#include "support/report_season.h"

namespace {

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

// F3 and F4 into a fresh in-memory disk each run, median of several runs; false when a
// run did not write every file.
bool LeagueTablesInMemory(ActionFixture& fixture) {
  const std::string folder = "/season/TABELLEN";
  fixture.config.VTABS = "\\season\\TABELLEN";
  const struct {
    const char* name;
    int layout;
    std::size_t files;
  } layouts[] = {{"F3 simple tables, in memory", kSimpleTable, 255},
                 {"F4 detailed tables, in memory", kDetailedTables, 765}};
  bool written = true;
  for (const auto& layout : layouts) {
    std::unique_ptr<MemoryFiles> memory;
    const double seconds = Median(
        [&] {
          Context ctx = fixture.Ctx();
          written = WriteLeagueTables(ctx, layout.layout, -1) == ReportOutcome::Written &&
                    memory->Names(folder).size() == layout.files && written;
        },
        [&] {
          memory = std::make_unique<MemoryFiles>();
          memory->PutDirectory(folder);
          fixture.files = memory.get();
        });
    Row(layout.name, seconds * 1e3, "ms");
  }
  return written;
}

}  // namespace

bool HighScoresAndTablesBench() {
  ActionFixture fixture;
  fixture.season = FullSeason();
  UseReportDirectories(fixture.config, fixture.dir.path);
  Context ctx = fixture.Ctx();
  ScoreParticipants(fixture.season, fixture.config, 1, kMatchdays);
  ReportOutcome highScores = ReportOutcome::Abandoned;
  ReportOutcome simple = ReportOutcome::Abandoned;
  ReportOutcome detailed = ReportOutcome::Abandoned;
  Row("F5 all high scores (170 files)",
      Seconds([&] { highScores = WriteHighScores(ctx, 0); }) * 1e3, "ms");
  Row("F3 all simple tables (255 files)",
      Seconds([&] { simple = WriteLeagueTables(ctx, kSimpleTable, -1); }) * 1e3, "ms");
  Row("F4 all detailed tables (765 files)",
      Seconds([&] { detailed = WriteLeagueTables(ctx, kDetailedTables, -1); }) * 1e3, "ms");
  if (highScores != ReportOutcome::Written || simple != ReportOutcome::Written ||
      detailed != ReportOutcome::Written || !fixture.season.scoresStale) {
    return NotComparable("high scores and tables", "a writer did not finish");
  }
  if (!LeagueTablesInMemory(fixture)) {
    return NotComparable("league tables in memory", "a run did not write every file");
  }
  return true;
}
