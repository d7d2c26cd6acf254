// How long the tip lists, database files and statistics take for a full season: 254
// participants with tips on all 34 played matchdays, every writer for all participants
// and all matchdays. A benchmark to run by hand, not a timed test:
//   build/korvant_tests --gtest_also_run_disabled_tests --gtest_filter='*ReportWritersBenchmark*'

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "reports/database_files.h"
#include "reports/submission_statistics.h"
#include "reports/tip_lists.h"
#include "reports/tip_statistics.h"
#include "support/report_run.h"
#include "support/season_builder.h"
#include "support/tip_season.h"

namespace {

Season FullSeason() {
  Season season = TipSeason();
  season.players.resize(1);
  for (int id = 1; id <= 254; ++id) {
    season.players.push_back(Participant(id, "Name" + std::to_string(id), "Vorname"));
  }
  // Scores that vary with the game and the participant, so that places change.
  for (std::size_t i = 0; i < season.players.size(); ++i) {
    for (int game = 1; game <= kGames; ++game) {
      const auto mix = static_cast<unsigned>(game * 7 + static_cast<int>(i) * 13);
      season.players[i].tips[game] = {static_cast<std::uint8_t>(mix % 4),
                                      static_cast<std::uint8_t>(mix / 4 % 3)};
    }
  }
  return season;
}

TEST(ReportWritersBenchmark, DISABLED_FullSeasonForAllParticipants) {
  ReportRun run;
  run.season = FullSeason();
  Context ctx = run.Ctx();
  const struct {
    const char* name;
    std::function<ReportOutcome()> write;
  } writers[] = {
      {"F1 tip lists per participant", [&] { return WriteTipLists(ctx, kTipsPerParticipant, -1, 0); }},
      {"F2 tip lists per matchday", [&] { return WriteTipLists(ctx, kTipsPerMatchday, -1, 0); }},
      {"F6 submission statistics", [&] { return WriteSubmissionStatistics(ctx); }},
      {"F7 tip statistics", [&] { return WriteTipStatistics(ctx, -1); }},
      {"F8 database files", [&] { return WriteDatabaseFiles(ctx); }},
  };
  double total = 0;
  for (const auto& writer : writers) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(writer.write(), ReportOutcome::Written) << writer.name;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total += ms;
    std::printf("%-32s %8.1f ms\n", writer.name, ms);
  }
  std::printf("%-32s %8.1f ms\n", "all", total);
  EXPECT_EQ(run.Names("TIPS").size(), 255u);
  EXPECT_EQ(run.Names("SPIELTAG").size(), 34u);
  EXPECT_EQ(run.Names("TABELLEN").size(), 254u);
  EXPECT_EQ(run.Names("DATABASE").size(), 5u);  // ABGABE, STAT, DB_STAT, DB_SPIEL, DB_TIPS
}

}  // namespace
