#pragma once
// The database import files of the database directory (VDBSE): ';'-separated lines
// without a header or quoting. DB_SPIEL.ASC holds one line per game with its date and
// real result, the tips file (STIPS) one line per record and game with the tip and three
// flags of what it met, and the statistics file (SSTAT, written by the tip statistics)
// one line per participant and matchday.

#include <string>

#include "console/context.h"
#include "console/file_failure.h"

// Writes DB_SPIEL.ASC, then the tips file for every record in list order, the real
// results first. A file that cannot be created or written is passed over with its
// message and the other one is still written; the run then ends with that message and
// "<Taste>" and gives Skipped.
ReportOutcome WriteDatabaseFiles(Context& ctx);

// DB_SPIEL.ASC: for game g "g;matchday;dd.mm.yyyy;home team;away team;home goals;away
// goals", the goals empty when the game has no result; every line ended with CR LF.
std::string DatabaseGamesText(const Config& config, const Season& season);

// The lines of the tips file: DatabaseTipsText (database_tips_text.h).

// How many tendencies, goal differences and exact results a participant hit on a
// matchday: his points of each kind divided by the points one hit of a win earns (0
// when that setting is 0). An exact draw scored with SUPKT counts SUPKT div SEPKT times.
struct MatchdayHits {
  int toto = 0;
  int difference = 0;
  int exact = 0;
};
MatchdayHits HitsOf(const Config& config, const PlayerNode& record, int matchday);

// A line of the statistics file: "ID;matchday;place;toto;difference;exact;points;average",
// the average text without its leading blank.
std::string DatabaseStatLine(const PlayerNode& record, int matchday, int place,
                             const MatchdayHits& hits, int points, const std::string& average);
