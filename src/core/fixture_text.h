#pragma once
// The text files from which a new season's fixture is built: the team names ("nn name"),
// the blank fixture plan ("x;game;home;away"), and the readable fixture plan written from
// them.

#include <array>
#include <string>
#include <string_view>

#include "core/season.h"

using TeamNameTable = std::array<std::string, kTeams + 1>;
using FixtureTable = std::array<Fixture, kGames + 1>;

// Lines of at least four characters whose columns 1-2 name a team 1..18 append the text
// from column 4 up to a ";" (or the line's end) to that team's name, cut to 22
// characters; other lines are skipped.
void ApplyTeamNameLines(std::string_view text, TeamNameTable& names);

// Behind the first ";" of a line: game, home team and away team, ";"-separated, each by
// the number rule. Lines whose game is not 1..306 or whose teams are not 1..18 are
// skipped; games without a line keep their teams.
void ApplyBlankPlanLines(std::string_view text, FixtureTable& fixtures);

// Per matchday: "md. Spieltag", an empty line, and one line per game, " " + home name
// padded to 22 + " - " + away name; an empty line between matchdays. A game without
// teams shows empty names.
std::string ReadableFixturePlan(const FixtureTable& fixtures, const TeamNameTable& names);
