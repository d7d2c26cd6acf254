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
};

// The team's figures from the node's tips for its games on one side. Points go by the
// team's result (lost, drawn, won), looked up rather than chosen by branches, which tips
// of every kind would keep mispredicting.
SideFigures CountSide(const std::vector<int>& games, const PlayerNode& node,
                      const std::array<int, 3>& pointsFor, bool atHome) {
  SideFigures side;
  for (const int game : games) {
    const ScorePair tip = node.tips[game];
    if (!tip.HasScore()) continue;
    const int scored = atHome ? tip.home : tip.away;
    const int conceded = atHome ? tip.away : tip.home;
    ++side.games;
    side.goalsFor += scored;
    side.goalsAgainst += conceded;
    side.points += pointsFor[(scored > conceded) - (scored < conceded) + 1];
  }
  return side;
}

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
    std::string& name = basis.teamNames[team];
    name = Cut(FileText(config, TeamName(season, team)), kTeamNameCapacity);
    AppendSpaces(name, static_cast<int>(kTeamNameCapacity - name.size()));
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
    basis.homeGames[fixture.home].push_back(game);
    basis.awayGames[fixture.away].push_back(game);
  }
  return basis;
}

LeagueTable BuildLeagueTable(const TableBasis& basis, const PlayerNode& node) {
  const std::array<int, 3> pointsFor = {0, basis.drawPoints, basis.winPoints};
  LeagueTable table;
  for (int team = 1; team <= kTeams; ++team) {
    table.positions[team].team = static_cast<std::uint8_t>(team);
    Fill(table.positions[team], CountSide(basis.homeGames[team], node, pointsFor, true),
         CountSide(basis.awayGames[team], node, pointsFor, false));
  }
  return table;
}

void RankLeagueTable(LeagueTable& table, int variant) {
  // Each place's key with its former place below it; the exchanges compare the keys
  // alone and are made by selection rather than by branches, and the places are moved
  // once at the end.
  constexpr int kPlaceBits = 5;
  std::array<std::uint64_t, kTeams + 1> entries{};
  for (int place = 1; place <= kTeams; ++place) {
    entries[place] = RankKey(table.positions[place], variant) << kPlaceBits | place;
  }
  for (int i = 1; i < kTeams; ++i) {
    std::uint64_t atI = entries[i];
    for (int k = i + 1; k <= kTeams; ++k) {
      const std::uint64_t atK = entries[k];
      const bool exchange = atK >> kPlaceBits > atI >> kPlaceBits;
      entries[k] = exchange ? atI : atK;
      atI = exchange ? atK : atI;
    }
    entries[i] = atI;
  }
  const LeagueTable before = table;
  for (int place = 1; place <= kTeams; ++place) {
    table.positions[place] = before.positions[entries[place] & ((1u << kPlaceBits) - 1)];
  }
}
