#pragma once
// The tip statistics: an overall table over the played matchdays (VDBSE, "STAT" + season
// code + ".ASC"), and for each participant a table with his place after every matchday
// and his running average (VTABS, ID + season code + ".STK"), whose lines also go into
// the statistics file of the database import (VDBSE + SSTAT).

#include "console/context.h"
#include "console/file_failure.h"

// Participant -1 writes the overall table and every participant's table, 0 the overall
// table alone, an ID from 1 up that participant's table alone; the statistics file is
// created on every run and holds the lines of the tables written. The places are found
// matchday by matchday, with a dot on the screen for each. Leaves every participant's
// totals as of the last played matchday, his rank as his place after it, scoresStale set
// and the participants in ID order, also when a file that cannot be created or written
// abandons the run after its message.
ReportOutcome WriteTipStatistics(Context& ctx, int participant);
