// How long the tip lists, database files and statistics take for a full season: 254
// participants with tips on all 34 played matchdays, every writer for all participants
// and all matchdays.

#include <functional>
#include <string>

#include "bench/bench.h"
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
  MixTips(season);
  return season;
}

}  // namespace

bool ReportWritersBench() {
  ReportRun run;
  run.season = FullSeason();
  Context ctx = run.Ctx();
  const struct {
    const char* name;
    std::function<ReportOutcome()> write;
  } writers[] = {
      {"F1 tip lists per participant",
       [&] { return WriteTipLists(ctx, kTipsPerParticipant, -1, 0); }},
      {"F2 tip lists per matchday", [&] { return WriteTipLists(ctx, kTipsPerMatchday, -1, 0); }},
      {"F6 submission statistics", [&] { return WriteSubmissionStatistics(ctx); }},
      {"F7 tip statistics", [&] { return WriteTipStatistics(ctx, -1); }},
      {"F8 database files", [&] { return WriteDatabaseFiles(ctx); }},
  };
  bool written = true;
  double total = 0;
  for (const auto& writer : writers) {
    ReportOutcome outcome = ReportOutcome::Abandoned;
    const double ms = Seconds([&] { outcome = writer.write(); }) * 1e3;
    written = written && outcome == ReportOutcome::Written;
    total += ms;
    Row(writer.name, ms, "ms");
  }
  Row("F1, F2, F6, F7 and F8 together", total, "ms");
  // ABGABE, STAT, DB_STAT, DB_SPIEL and DB_TIPS in the database folder.
  if (!written || run.Names("TIPS").size() != 255u || run.Names("SPIELTAG").size() != 34u ||
      run.Names("TABELLEN").size() != 254u || run.Names("DATABASE").size() != 5u) {
    return NotComparable("report writers", "a writer did not write every file");
  }
  return true;
}
