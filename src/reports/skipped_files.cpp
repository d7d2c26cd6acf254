/*
 * Skip shows a failure at once and keeps it; when anything was skipped, EndRun shows the last one
 * again and then clears its row.
 */
#include "reports/skipped_files.h"

#include "console/screen.h"

void SkippedFiles::Skip(Console& con, const FileFailure& failure) {
  FileNotCreated(con, failure);
  last_ = failure;
  any_ = true;
}

ReportOutcome SkippedFiles::EndRun(Console& con) const {
  if (!any_) return ReportOutcome::Written;
  ShowMessage(con, last_.message, last_.row);
  ClearRow(con, last_.row);
  return ReportOutcome::Skipped;
}
