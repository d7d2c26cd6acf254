#pragma once
// The statistics of tip submission (VDBSE + SABGA): a row for every record, the real
// results first, and a column for every matchday, marked "+" where the record holds
// enough tips for the matchday to count.

#include <string>

#include "console/context.h"
#include "console/file_failure.h"

// A file that cannot be created or written abandons the run after its message.
ReportOutcome WriteSubmissionStatistics(Context& ctx);

// "ID", the matchdays 1..34 right-aligned in three, " ID" behind 17 and 34.
std::string SubmissionHeading();
// The ID in three digits, for each matchday a blank and "+ " or two blanks, the ID again
// behind 17 and 34.
std::string SubmissionRow(const Config& config, const PlayerNode& record);
