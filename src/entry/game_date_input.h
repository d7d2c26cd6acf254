#pragma once
// The date of one game changed in the entry grid: day and month typed in their columns
// of the game row, checked against the calendar and the season, stored at once.

#include <string>

#include "console/context.h"
#include "core/config.h"
#include "core/season.h"

// "dd.mm." as the game rows show it, from column 6.
std::string GameDateText(const GameDate& date);

// The day exists in the month (29 February only in a season whose second calendar year
// is a leap year) and does not lie before the start of the report period, July to
// December counting before January to June.
bool GameDateAccepted(const Config& config, const ReportPeriod& period, int day, int month);

// Reads day and month of the game shown in the row; a date that passes is stored into
// the game dates at once (true). Whatever was typed, the row ends up showing the game's
// stored date.
bool EditGameDate(Context& ctx, int game, int row);
