/*
 * Writes every report of the output menu in one run by handing seven writers, each a lambda over
 * the same context, participant and matchday, to WriteReportsInOrder.
 */
#include "reports/all_reports.h"

#include "console/run_listings.h"
#include "reports/high_scores.h"
#include "reports/league_table_files.h"
#include "reports/report_sequence.h"
#include "reports/submission_statistics.h"
#include "reports/tip_lists.h"
#include "reports/tip_statistics.h"

ReportOutcome WriteAllReports(Context& ctx, int participant, int matchday) {
  // Held for the whole run, so the seven reports share it; the tests expect each report folder to
  // be listed at most once per run.
  const RunListings listings(ctx);
  // The lambdas capture by reference and run in the order listed.
  return WriteReportsInOrder({
      [&] { return WriteTipLists(ctx, kTipsPerParticipant, participant, matchday); },
      [&] { return WriteTipLists(ctx, kTipsPerMatchday, participant, matchday); },
      [&] { return WriteLeagueTables(ctx, kSimpleTable, participant); },
      [&] { return WriteLeagueTables(ctx, kDetailedTables, participant); },
      [&] { return WriteHighScores(ctx, matchday); },
      [&] { return WriteSubmissionStatistics(ctx); },
      [&] { return WriteTipStatistics(ctx, participant); },
  });
}
