#pragma once
// F9 of the output menu: the tip lists, tables, high scores and statistics in the order
// of their keys F1 to F7.

#include "console/context.h"
#include "console/file_failure.h"

// Stops at the first report abandoned by a failure; Skipped when a report passed over a
// file, Written when everything was written.
ReportOutcome WriteAllReports(Context& ctx, int participant, int matchday);
