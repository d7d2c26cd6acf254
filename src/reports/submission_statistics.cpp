/*
 * Writes one heading and then one row per record of the season into the submission statistics
 * file. Each matchday takes three columns, with a "+" where MatchdayCounts accepts it, and the ID
 * is repeated after each half season. An empty season writes no file. A failed creation returns at
 * once without a status line, and a failed write is handled by FinishReport before the status row
 * is cleared.
 */
#include "reports/submission_statistics.h"

#include "console/screen.h"
#include "core/report_file.h"
#include "reports/report_status.h"
#include "scoring/scoring_queries.h"
#include "text/report_text.h"
#include "text/text.h"

namespace {

constexpr int kHalfSeason = 17;

bool EndsHalf(int matchday) { return matchday == kHalfSeason || matchday == kMatchdays; }

}  // namespace

std::string SubmissionHeading() {
  std::string line = "ID";
  // Two characters of "ID", 34 three-wide numbers and two " ID" make 110 characters.
  for (int md = 1; md <= kMatchdays; ++md) {
    line += RightAligned(md, 3);
    if (EndsHalf(md)) line += " ID";
  }
  return line;
}

std::string SubmissionRow(const Config& config, const PlayerNode& record) {
  const std::string id = ZeroPadded(record.id, 3);
  std::string line = id;
  for (int md = 1; md <= kMatchdays; ++md) {
    line += MatchdayCounts(config, record, md) ? " + " : "   ";
    if (EndsHalf(md)) line += id;
  }
  return line;
}

ReportOutcome WriteSubmissionStatistics(Context& ctx) {
  if (ctx.season.players.empty()) return ReportOutcome::Written;
  ReportFile file(ctx.files, ReportPath(ctx.config.VDBSE, ctx.config.SABGA), kDatabaseLineWidth);
  if (!file.Created()) {
    return FileNotCreated(ctx.con, {"Kann Datei " + ctx.config.SABGA + " nicht erstellen!"});
  }
  const StatusLine status{kMessageRow, "Schreibe Statistik der abgegebenen Tips"};
  ShowStatus(ctx.con, status);
  file.Line(SubmissionHeading());
  for (const PlayerNode& record : ctx.season.players) file.Line(SubmissionRow(ctx.config, record));
  const ReportOutcome outcome = FinishReport(ctx.con, file, OnFailure::Abandon);
  ClearRow(ctx.con, status.row);
  return outcome;
}
