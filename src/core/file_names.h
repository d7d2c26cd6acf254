#pragma once
// Every name the program gives a file of the season or a report, in one place: the
// writers build their names here and the display menu its search patterns from the same
// pieces, so a list can never be written under one name and looked for under another.
// Names are DOS names in CP437; the caller joins them to their directory setting.

#include <string>

#include "core/config.h"

// Gives a directory setting its closing backslash, so that a file name can follow it; a
// setting that has one keeps it as it is, an empty one becomes "\".
void EnsureClosingBackslash(std::string& directory);

// The settings file in the program directory.
inline constexpr char kConfigFileName[] = "KORVANT.CFG";
// The short manual in VDATA.
inline constexpr char kHelpFileName[] = "KORVHELP.TXT";
// The game dates as text in VDATA, taken into a new season.
inline constexpr char kGameDateTextName[] = "DATUM2.ASC";
// The record of every tip import, appended in VDATA.
inline constexpr char kImportLogName[] = "LOGFILE.TXT";
// The games of the database import in VDBSE.
inline constexpr char kDatabaseGamesName[] = "DB_SPIEL.ASC";

// Characters 3, 4, 6 and 7 of SJAHR ("1998.99" -> "9899"); of a shorter text, those it
// has. Part of the names of league tables, statistics and tip lists.
std::string SeasonCode(const Config& config);

// A high-score list in VHIGH: "TIP", the matchday in two digits, the letter of its
// order, ".ERG" (TIP05P.ERG); the pattern stands for every matchday (TIP??P.ERG).
std::string HighScoreFileName(int matchday, char order);
std::string HighScorePattern(char order);

// The league tables in VTABS: the short one, and the detailed ones ranked by all games,
// home games and away games.
enum class TableFile { Short, Total, Home, Away };
// The ID in three digits, the season code, the letter of a detailed table, ".TAB"
// (0059899.TAB, 0059899G.TAB); the pattern stands for every ID (???9899G.TAB).
std::string LeagueTableFileName(const Config& config, int id, TableFile table);
std::string LeagueTablePattern(const Config& config, TableFile table);

// The overall tip statistics in VDBSE: "STAT", the season code, ".ASC" (STAT9899.ASC).
std::string OverallStatisticsFileName(const Config& config);
// A participant's tip statistics in VTABS: the ID in three digits, the season code,
// ".STK" (0059899.STK); the pattern stands for every ID (???9899.STK).
std::string ParticipantStatisticsFileName(const Config& config, int id);
std::string ParticipantStatisticsPattern(const Config& config);

// The tip list of a participant in VTIPS (005_9899.txt) and of a matchday in VSTAG
// (05_9899.tag).
std::string ParticipantTipListName(const Config& config, int id);
std::string MatchdayTipListName(const Config& config, int matchday);

// A tip file in VDBSE: the ID in three digits, "-ST", the matchday in two, ".TXT"
// (012-ST05.TXT); the XP message in VXP has the same name with ".MSG".
std::string TipFileName(int id, int matchday);
std::string XpMessageFileName(int id, int matchday);

// A blank tip plan in VDBSE: the ID in three digits, "PLAN", the letter of its range,
// ".TXT" (007PLANh.TXT).
std::string BlankPlanFileName(int id, char range);
