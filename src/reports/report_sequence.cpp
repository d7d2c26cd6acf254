/*
 * Calls the reports in order; the first Abandoned return stops the loop, and any Skipped turns the
 * final Written into Skipped.
 */
#include "reports/report_sequence.h"

ReportOutcome WriteReportsInOrder(std::initializer_list<std::function<ReportOutcome()>> reports) {
  ReportOutcome outcome = ReportOutcome::Written;
  for (const auto& report : reports) {
    const ReportOutcome written = report();
    if (written == ReportOutcome::Abandoned) return written;
    if (written == ReportOutcome::Skipped) outcome = written;
  }
  return outcome;
}
