#pragma once
// The high-score lists of the high-score directory (VHIGH): for a played matchday, five
// files that rank the participants as of that matchday by ID, name, total points,
// average and the matchday's points, each closing with the tips of the best
// participants of the matchday ("Tipper des Tages").

#include "console/context.h"
#include "console/file_failure.h"
#include "reports/report_failure.h"

// Matchday 0 writes every matchday that counts for the real results, another matchday
// only that one (nothing when it does not count). Leaves the totals as of the last
// matchday written, scoresStale set and the participants in ID order, also when a file
// that cannot be created or written abandons the run.
ReportOutcome WriteHighScores(Context& ctx, int matchday);
