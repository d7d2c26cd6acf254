#pragma once
// The league-table files of the table directory (VTABS): for a participant, or for the
// real results, the simple table (boxed, overall figures) or the three detailed tables
// ranked overall, at home and away, each showing all three.

#include <string>

#include "console/context.h"
#include "console/file_failure.h"
#include "reports/league_table.h"

enum TableLayout { kSimpleTable = 1, kDetailedTables = 2 };

// Writes the layout's files for every node from the real results on, in list order
// (participant -1), or for the node with that ID. A file that cannot be created or
// written abandons the run after its message.
ReportOutcome WriteLeagueTables(Context& ctx, int layout, int participant);

// Appends the goal-difference field of the tables: right-aligned in three with a "+" in
// front of a positive number and a blank in front otherwise ("  +5", "  -5", "   0", " +12").
void AppendGoalDifferenceField(std::string& line, int difference);
