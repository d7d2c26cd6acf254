#pragma once
// The league table that would stand if one participant's tips were the real scores:
// points, goals and games of every team, overall and for home and away games alone,
// over the games up to the last played matchday, optionally within the report period.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/season.h"

// The three ways a team's games are counted.
enum TableVariant { kTotal = 0, kHome = 1, kAway = 2 };

// One place of the table: a team (1..18) and its figures. The counters are bytes, as the
// table files have always held them.
struct TablePosition {
  std::array<std::uint8_t, 3> points{};
  std::array<std::uint8_t, 3> goalsFor{};
  std::array<std::uint8_t, 3> goalsAgainst{};
  std::array<std::uint8_t, 3> games{};
  std::uint8_t team = 0;

  int GoalDifference(int variant) const { return goalsFor[variant] - goalsAgainst[variant]; }
};

// Places 1..18 (index 0 unused). Before ranking, place p holds team p.
struct LeagueTable {
  std::array<TablePosition, kTeams + 1> positions{};
};

// What every table of a run is built from, worked out once for the run rather than for
// each participant: for each team the games that count in which it played at home and
// those it played away, the table points of a win and of a draw, and each team's name as
// the table files show it, padded with blanks to its capacity (index 0 unused).
struct TableBasis {
  std::array<std::vector<int>, kTeams + 1> homeGames;
  std::array<std::vector<int>, kTeams + 1> awayGames;
  int winPoints = 0;
  int drawPoints = 0;
  std::array<std::string, kTeams + 1> teamNames;
};

// The first date does not lie after the second in season order (July to December before
// January to June).
bool SeasonDateNotAfter(int day, int month, int laterDay, int laterMonth);

// The date lies within from..to in season order (July to December before January to
// June); both ends belong to the period.
bool DateInPeriod(int fromDay, int fromMonth, int day, int month, int toDay, int toMonth);

// The period covers the whole season (1 July to 30 June), so no game date is looked at.
bool IsWholeSeason(const ReportPeriod& period);

// The games up to the last played matchday between two teams of the fixture plan; with
// `limited`, only those dated within the report period. Team names follow SAUSG and are
// cut and padded to their capacity.
TableBasis MakeTableBasis(const Season& season, const Config& config, bool limited);

// The table from the node's tips for the basis's games.
LeagueTable BuildLeagueTable(const TableBasis& basis, const PlayerNode& node);

// Ranks the table in a variant by exchanging places: more points, then the better goal
// difference, more goals scored, fewer games. Equal teams keep the places the exchanges
// leave them in, which is not the order a stable sort would give.
void RankLeagueTable(LeagueTable& table, int variant);
