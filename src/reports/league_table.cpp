#include "reports/league_table.h"

#include <utility>

#include "core/season_years.h"
#include "core/written_text.h"
#include "scoring/scoring_queries.h"
#include "text/text.h"

namespace {

bool IsTeam(int team) { return team >= 1 && team <= kTeams; }

void Add(std::uint8_t& counter, int amount) {
  counter = static_cast<std::uint8_t>(counter + amount);
}

// One game: goals `scored` for and `conceded` against the team, `points` to it, in the
// total and in its home or away variant.
void Count(TablePosition& team, int variant, int scored, int conceded, int points) {
  for (const int v : {static_cast<int>(kTotal), variant}) {
    Add(team.games[v], 1);
    Add(team.goalsFor[v], scored);
    Add(team.goalsAgainst[v], conceded);
    Add(team.points[v], points);
  }
}

bool Better(const TablePosition& a, const TablePosition& b, int v) {
  if (a.points[v] != b.points[v]) return a.points[v] > b.points[v];
  if (a.GoalDifference(v) != b.GoalDifference(v)) return a.GoalDifference(v) > b.GoalDifference(v);
  if (a.goalsFor[v] != b.goalsFor[v]) return a.goalsFor[v] > b.goalsFor[v];
  return a.games[v] < b.games[v];
}

}  // namespace

bool SeasonDateNotAfter(int day, int month, int laterDay, int laterMonth) {
  month = SeasonOrderMonth(month);
  laterMonth = SeasonOrderMonth(laterMonth);
  return month < laterMonth || (month == laterMonth && day <= laterDay);
}

bool DateInPeriod(int fromDay, int fromMonth, int day, int month, int toDay, int toMonth) {
  return SeasonDateNotAfter(fromDay, fromMonth, day, month) &&
         SeasonDateNotAfter(day, month, toDay, toMonth);
}

bool IsWholeSeason(const ReportPeriod& period) {
  return period.fromDay == 1 && period.fromMonth == 7 && period.toDay == 30 &&
         period.toMonth == 6;
}

LeagueTable BuildLeagueTable(const Season& season, const Config& config, const PlayerNode& node,
                             bool limited) {
  LeagueTable table;
  for (int team = 1; team <= kTeams; ++team) {
    table.positions[team].teamName = Cut(FileText(config, TeamName(season, team)), kTeamNameCapacity);
  }
  const ReportPeriod& period = season.reportPeriod;
  const int played = season.players.empty() ? 0 : LastCountedMatchday(config, season.players.front());
  for (int game = 1; game <= LastGameOf(played); ++game) {
    const ScorePair tip = node.tips[game];
    if (!tip.HasScore()) continue;
    const GameDate date = season.gameDates[game];
    if (limited && !DateInPeriod(period.fromDay, period.fromMonth, date.day, date.month,
                                 period.toDay, period.toMonth)) {
      continue;
    }
    const Fixture fixture = season.fixtures[game];
    // A damaged fixture plan names no team to count the game for.
    if (!IsTeam(fixture.home) || !IsTeam(fixture.away)) continue;
    const int x = tip.home;
    const int y = tip.away;
    const int homePoints = x > y ? config.SSIEG : x == y ? config.SREMI : 0;
    const int awayPoints = y > x ? config.SSIEG : x == y ? config.SREMI : 0;
    Count(table.positions[fixture.home], kHome, x, y, homePoints);
    Count(table.positions[fixture.away], kAway, y, x, awayPoints);
  }
  return table;
}

void RankLeagueTable(LeagueTable& table, int variant) {
  auto& p = table.positions;
  for (int i = 1; i < kTeams; ++i) {
    for (int k = i + 1; k <= kTeams; ++k) {
      if (Better(p[k], p[i], variant)) std::swap(p[i], p[k]);
    }
  }
}
