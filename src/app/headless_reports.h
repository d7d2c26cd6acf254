#pragma once
// `korvant reports`: what F9 of the output menu writes for a participant and a matchday
// (all by default), and with the database files what F8 writes, without the screen:
// the same writers run the same way on the season as it is loaded (period 1 July to
// 30 June). Prints how many files were written and in which folders; the season is not
// saved.

#include <string>

#include "app/headless_season.h"
#include "reports/report_actions.h"

// Returns 0; every failure (a choice the menu does not offer, the season open in another
// korvant, a file that cannot be written) ends the program through EndProgram, code 1
// unless loading ends it with another.
int ReportsWithoutScreen(const HeadlessEnvironment& environment,
                         const std::string& programDirectory, const ReportChoice& choice,
                         bool database);
