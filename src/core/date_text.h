#pragma once
// The date text files that the operator edits by hand: one line per matchday in fixed
// columns ("01;14.08.1998") and one line per game ("001;14.08.1998"), read into and
// written from the date tables.

#include <array>
#include <string>
#include <string_view>

#include "core/season.h"

using MatchdayDateTable = std::array<MatchdayDate, kMatchdays + 1>;
using GameDateTable = std::array<GameDate, kGames + 1>;

// Puts every matchday line of the text into the table: columns 1-2 the matchday (1..34,
// other lines are skipped), 4-5 the day, 7-8 the month, 10-13 the year, each by the
// number rule; a column without a digit, or beyond the end of a short line, gives 0. A
// later line for a matchday wins; matchdays without a line keep their values.
void ApplyMatchdayDateLines(std::string_view text, MatchdayDateTable& dates);

// Puts every game line of the text into the table: game ";" day "." month "." year, the
// year ignored. Lines without ";" and two "." behind it, and lines whose game is not
// 1..306, are skipped; games without a line keep their values.
void ApplyGameDateLines(std::string_view text, GameDateTable& dates);

// 34 lines "md;dd.mm.year": matchday and date zero-padded to two digits, the year in full.
std::string MatchdayDateLines(const MatchdayDateTable& dates);
// 306 lines "ggg;dd.mm.yyyy", the year taken from the season text (see GameDateYear).
std::string GameDateLines(const GameDateTable& dates, std::string_view seasonText);

// The year of a game date of the given month from the season text ("1998.99"): its
// characters 6-7 for months 1 to 7, 3-4 for the others, preceded by the century "20"
// when they read as at most 50 or hold no digit, by "19" otherwise.
std::string GameDateYear(int month, std::string_view seasonText);
