#include "reports/league_table.h"

#include <array>
#include <utility>

#include "core/season_years.h"
#include "core/written_text.h"
#include "scoring/scoring_queries.h"
#include "text/text.h"

namespace {

bool IsTeam(int team) { return team >= 1 && team <= kTeams; }

// One team's games on one side (home or away), counted in whole numbers and turned into
// the table's byte counters at the end: a byte counter wraps the same way either way.
struct SideFigures {
  int games = 0;
  int goalsFor = 0;
  int goalsAgainst = 0;
  int points = 0;

  void Count(int scored, int conceded, int gamePoints) {
    ++games;
    goalsFor += scored;
    goalsAgainst += conceded;
    points += gamePoints;
  }
};

std::uint8_t Byte(int counter) { return static_cast<std::uint8_t>(counter); }

// The team's figures of both sides, and overall their sums.
void Fill(TablePosition& team, const SideFigures& home, const SideFigures& away) {
  for (const auto& [variant, side] : {std::pair{kHome, home}, std::pair{kAway, away}}) {
    team.games[variant] = Byte(side.games);
    team.goalsFor[variant] = Byte(side.goalsFor);
    team.goalsAgainst[variant] = Byte(side.goalsAgainst);
    team.points[variant] = Byte(side.points);
  }
  team.games[kTotal] = Byte(home.games + away.games);
  team.goalsFor[kTotal] = Byte(home.goalsFor + away.goalsFor);
  team.goalsAgainst[kTotal] = Byte(home.goalsAgainst + away.goalsAgainst);
  team.points[kTotal] = Byte(home.points + away.points);
}

// The ranking order as one number, larger for the better team: more points, then the
// better goal difference (-255..255), more goals scored, fewer games.
std::uint64_t RankKey(const TablePosition& team, int v) {
  return std::uint64_t{team.points[v]} << 32 |
         static_cast<std::uint64_t>(team.GoalDifference(v) + 256) << 16 |
         std::uint64_t{team.goalsFor[v]} << 8 | (255u - team.games[v]);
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

TableBasis MakeTableBasis(const Season& season, const Config& config, bool limited) {
  TableBasis basis;
  basis.winPoints = config.SSIEG;
  basis.drawPoints = config.SREMI;
  for (int team = 1; team <= kTeams; ++team) {
    basis.teamNames[team] = Cut(FileText(config, TeamName(season, team)), kTeamNameCapacity);
  }
  const ReportPeriod& period = season.reportPeriod;
  const int played = season.players.empty() ? 0 : LastCountedMatchday(config, season.players.front());
  for (int game = 1; game <= LastGameOf(played); ++game) {
    const GameDate date = season.gameDates[game];
    if (limited && !DateInPeriod(period.fromDay, period.fromMonth, date.day, date.month,
                                 period.toDay, period.toMonth)) {
      continue;
    }
    const Fixture fixture = season.fixtures[game];
    // A damaged fixture plan names no team to count the game for.
    if (!IsTeam(fixture.home) || !IsTeam(fixture.away)) continue;
    basis.games.push_back({game, fixture.home, fixture.away});
  }
  return basis;
}

LeagueTable BuildLeagueTable(const TableBasis& basis, const PlayerNode& node) {
  std::array<SideFigures, kTeams + 1> home{};
  std::array<SideFigures, kTeams + 1> away{};
  // Points by the home side's result (lost, drawn, won), looked up rather than chosen by
  // branches, which tips of every kind would keep mispredicting.
  const std::array<int, 3> pointsFor = {0, basis.drawPoints, basis.winPoints};
  for (const TableGame& game : basis.games) {
    const ScorePair tip = node.tips[game.game];
    if (!tip.HasScore()) continue;
    const int x = tip.home;
    const int y = tip.away;
    const int homeResult = (x > y) - (x < y) + 1;
    home[game.home].Count(x, y, pointsFor[homeResult]);
    away[game.away].Count(y, x, pointsFor[2 - homeResult]);
  }
  LeagueTable table;
  for (int team = 1; team <= kTeams; ++team) {
    table.positions[team].team = static_cast<std::uint8_t>(team);
    Fill(table.positions[team], home[team], away[team]);
  }
  return table;
}

void RankLeagueTable(LeagueTable& table, int variant) {
  // The exchanges are made on each place's key and former place, without branches, and
  // the places are moved once at the end.
  std::array<std::uint64_t, kTeams + 1> keys{};
  std::array<std::uint8_t, kTeams + 1> formerPlace{};
  for (int place = 1; place <= kTeams; ++place) {
    keys[place] = RankKey(table.positions[place], variant);
    formerPlace[place] = static_cast<std::uint8_t>(place);
  }
  for (int i = 1; i < kTeams; ++i) {
    for (int k = i + 1; k <= kTeams; ++k) {
      const bool exchange = keys[k] > keys[i];
      const std::uint64_t keyI = keys[i];
      const std::uint8_t placeI = formerPlace[i];
      keys[i] = exchange ? keys[k] : keyI;
      keys[k] = exchange ? keyI : keys[k];
      formerPlace[i] = exchange ? formerPlace[k] : placeI;
      formerPlace[k] = exchange ? placeI : formerPlace[k];
    }
  }
  const LeagueTable before = table;
  for (int place = 1; place <= kTeams; ++place) {
    table.positions[place] = before.positions[formerPlace[place]];
  }
}
