#include "reports/league_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp437.h"
#include "support/report_season.h"
#include "support/season_builder.h"

namespace {

struct Figures {
  int games, goalsFor, goalsAgainst, points;
};

Figures Of(const LeagueTable& table, int place, int variant) {
  const TablePosition& team = table.positions[place];
  return {team.games[variant], team.goalsFor[variant], team.goalsAgainst[variant],
          team.points[variant]};
}

void ExpectFigures(const LeagueTable& table, int place, int variant, Figures expected) {
  const Figures got = Of(table, place, variant);
  EXPECT_EQ(got.games, expected.games) << "place " << place << " variant " << variant;
  EXPECT_EQ(got.goalsFor, expected.goalsFor) << "place " << place << " variant " << variant;
  EXPECT_EQ(got.goalsAgainst, expected.goalsAgainst) << "place " << place << " variant " << variant;
  EXPECT_EQ(got.points, expected.points) << "place " << place << " variant " << variant;
}

TEST(DateInPeriod, SeasonOrderWithBothEndsIncluded) {
  const struct {
    int fromDay, fromMonth, day, month, toDay, toMonth;
    bool inside;
  } cases[] = {
      {1, 8, 15, 1, 31, 12, false},  // January lies after December in the season
      {1, 8, 31, 12, 31, 12, true},  // the last day belongs to the period
      {1, 8, 1, 8, 31, 12, true},    // and so does the first
      {1, 8, 31, 7, 31, 12, false},
      {1, 1, 15, 1, 30, 6, true},  // the second half of the season
      {1, 1, 31, 12, 30, 6, false},
      {1, 7, 1, 7, 30, 6, true},
      {1, 7, 30, 6, 30, 6, true},
      {15, 9, 14, 9, 20, 9, false},
      {15, 9, 21, 9, 20, 9, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateInPeriod(c.fromDay, c.fromMonth, c.day, c.month, c.toDay, c.toMonth), c.inside)
        << c.day << "." << c.month << " in " << c.fromDay << "." << c.fromMonth << "-" << c.toDay
        << "." << c.toMonth;
  }
}

TEST(IsWholeSeason, OnlyFirstOfJulyToThirtiethOfJune) {
  EXPECT_TRUE(IsWholeSeason(ReportPeriod{}));
  EXPECT_FALSE(IsWholeSeason(ReportPeriod{1, 7, 30, 5}));
  EXPECT_FALSE(IsWholeSeason(ReportPeriod{2, 7, 30, 6}));
  EXPECT_FALSE(IsWholeSeason(ReportPeriod{1, 8, 31, 12}));
}

// A season whose results count for matchday 1 only, and a node to build tables from.
struct TableSeason {
  TableSeason() {
    season = SeasonWith(1);
    for (int team = 1; team <= kTeams; ++team) season.teamNames[team] = "T" + std::to_string(team);
    for (int k = 0; k < 2 * kGamesPerMatchday; ++k) {
      season.fixtures[1 + k] = {static_cast<std::uint8_t>(2 * (k % 9) + 1),
                                static_cast<std::uint8_t>(2 * (k % 9) + 2)};
    }
    FillMatchdays(season.players[0], 1, 1, {1, 0});
  }
  PlayerNode& Node() { return season.players[1]; }
  LeagueTable Build(bool limited = false) {
    return BuildLeagueTable(MakeTableBasis(season, config, limited), Node());
  }
  Season season;
  Config config;
};

TEST(BuildLeagueTable, WinDrawAndLossInEveryVariant) {
  TableSeason t;
  SetMatchday(t.Node(), 1, "2:2 3:1 0:2");
  const LeagueTable table = t.Build();
  // 2:2 between teams 1 (home) and 2 (away): a draw's points in total and in the side
  // each team played on.
  ExpectFigures(table, 1, kTotal, {1, 2, 2, 1});
  ExpectFigures(table, 1, kHome, {1, 2, 2, 1});
  ExpectFigures(table, 1, kAway, {0, 0, 0, 0});
  ExpectFigures(table, 2, kTotal, {1, 2, 2, 1});
  ExpectFigures(table, 2, kHome, {0, 0, 0, 0});
  ExpectFigures(table, 2, kAway, {1, 2, 2, 1});
  // 3:1, team 3 at home wins; 0:2, team 6 away wins.
  ExpectFigures(table, 3, kHome, {1, 3, 1, 3});
  ExpectFigures(table, 4, kAway, {1, 1, 3, 0});
  ExpectFigures(table, 5, kTotal, {1, 0, 2, 0});
  ExpectFigures(table, 6, kTotal, {1, 2, 0, 3});
  ExpectFigures(table, 6, kAway, {1, 2, 0, 3});
  EXPECT_EQ(table.positions[7].team, 7);
}

TEST(BuildLeagueTable, CountersWrapAsBytes) {
  TableSeason t;
  // Games 1 and 10 are both team 1 at home to team 2; let matchday 2 count as well.
  FillMatchdays(t.season.players[0], 2, 2, {1, 0});
  t.Node().tips[1] = {200, 100};
  t.Node().tips[10] = {200, 100};
  const LeagueTable table = t.Build();
  // 400 goals are 144 in a byte; the difference is taken from the bytes.
  ExpectFigures(table, 1, kTotal, {2, 144, 200, 6});
  ExpectFigures(table, 1, kHome, {2, 144, 200, 6});
  ExpectFigures(table, 2, kAway, {2, 200, 144, 0});
  EXPECT_EQ(table.positions[1].GoalDifference(kTotal), -56);
}

TEST(BuildLeagueTable, ConfiguredTablePoints) {
  TableSeason t;
  t.config.SSIEG = 2;
  t.config.SREMI = 0;
  SetMatchday(t.Node(), 1, "1:1 1:0");
  const LeagueTable table = t.Build();
  EXPECT_EQ(Of(table, 1, kTotal).points, 0);
  EXPECT_EQ(Of(table, 3, kTotal).points, 2);
}

TEST(BuildLeagueTable, OnlyTippedGamesUpToTheLastPlayedMatchday) {
  TableSeason t;
  SetMatchday(t.Node(), 1, "1:0 - 1:0");
  SetMatchday(t.Node(), 2, "5:0 5:0 5:0 5:0 5:0 5:0 5:0 5:0 5:0");
  const LeagueTable table = t.Build();
  ExpectFigures(table, 1, kTotal, {1, 1, 0, 3});
  ExpectFigures(table, 3, kTotal, {0, 0, 0, 0});
  ExpectFigures(table, 5, kTotal, {1, 1, 0, 3});
  // With no played matchday at all, nothing is counted.
  t.season.players[0].tips.fill({});
  const LeagueTable empty = t.Build();
  ExpectFigures(empty, 1, kTotal, {0, 0, 0, 0});
}

TEST(BuildLeagueTable, PeriodLimitsByGameDate) {
  TableSeason t;
  SetMatchday(t.Node(), 1, "1:0 1:0 1:0 1:0");
  t.season.gameDates[1] = {15, 1};
  t.season.gameDates[2] = {31, 12};
  t.season.gameDates[3] = {1, 8};
  t.season.gameDates[4] = {31, 7};
  t.season.reportPeriod = {1, 8, 31, 12};
  const LeagueTable limited = t.Build(true);
  const int expectedGames[] = {0, 1, 1, 0};
  for (int game = 1; game <= 4; ++game) {
    EXPECT_EQ(Of(limited, 2 * game - 1, kTotal).games, expectedGames[game - 1]) << game;
  }
  // Without the limit no date is looked at.
  const LeagueTable whole = t.Build();
  for (int game = 1; game <= 4; ++game) EXPECT_EQ(Of(whole, 2 * game - 1, kTotal).games, 1);
  // The second half of the season.
  t.season.reportPeriod = {1, 1, 30, 6};
  const LeagueTable spring = t.Build(true);
  EXPECT_EQ(Of(spring, 1, kTotal).games, 1);
  EXPECT_EQ(Of(spring, 3, kTotal).games, 0);
}

TEST(BuildLeagueTable, AGameOfADamagedFixturePlanCountsForNoTeam) {
  TableSeason t;
  // Games 1 to 3 were teams 1 to 6; a damaged TIPPLAN.DAT names 0, 19, 200 and 255.
  t.season.fixtures[1] = {0, 2};
  t.season.fixtures[2] = {1, 19};
  t.season.fixtures[3] = {200, 255};
  SetMatchday(t.Node(), 1, "1:0 1:0 1:0 1:0");
  const LeagueTable table = t.Build();
  for (int team = 1; team <= 6; ++team) ExpectFigures(table, team, kTotal, {0, 0, 0, 0});
  ExpectFigures(table, 7, kHome, {1, 1, 0, 3});
  ExpectFigures(table, 8, kAway, {1, 0, 1, 0});
}

TEST(MakeTableBasis, TeamNamesTransliteratedAndPaddedToTheirCapacity) {
  Season season = ReportSeason();
  Config config;
  config.SAUSG = false;
  const TableBasis basis = MakeTableBasis(season, config, false);
  EXPECT_EQ(basis.teamNames[4], "Borussia Moenchengladb");
  EXPECT_EQ(basis.teamNames[2], "Bayern Muenchen       ");
  config.SAUSG = true;
  EXPECT_EQ(MakeTableBasis(season, config, false).teamNames[4], Cp437("Borussia Mönchengladb."));
}

// A table of teams 1..18 in number order with the given total figures.
LeagueTable TableOf(const std::vector<Figures>& figures) {
  LeagueTable table;
  for (int place = 1; place <= kTeams; ++place) {
    TablePosition& team = table.positions[place];
    team.team = static_cast<std::uint8_t>(place);
    if (place <= static_cast<int>(figures.size())) {
      const Figures& f = figures[place - 1];
      team.games[kTotal] = static_cast<std::uint8_t>(f.games);
      team.goalsFor[kTotal] = static_cast<std::uint8_t>(f.goalsFor);
      team.goalsAgainst[kTotal] = static_cast<std::uint8_t>(f.goalsAgainst);
      team.points[kTotal] = static_cast<std::uint8_t>(f.points);
    }
  }
  return table;
}

std::vector<int> Order(const LeagueTable& table, int count) {
  std::vector<int> teams;
  for (int place = 1; place <= count; ++place) teams.push_back(table.positions[place].team);
  return teams;
}

TEST(RankLeagueTable, PointsThenDifferenceThenGoalsThenFewerGames) {
  const struct {
    const char* what;
    Figures first, second;
  } cases[] = {
      {"more points", {2, 0, 5, 1}, {2, 0, 0, 3}},
      {"better difference", {2, 1, 1, 3}, {2, 3, 1, 3}},
      {"more goals", {2, 1, 1, 3}, {2, 2, 2, 3}},
      {"fewer games", {3, 2, 2, 3}, {2, 2, 2, 3}},
  };
  for (const auto& c : cases) {
    LeagueTable table = TableOf({c.first, c.second});
    RankLeagueTable(table, kTotal);
    EXPECT_EQ(Order(table, 2), (std::vector<int>{2, 1})) << c.what;
  }
  LeagueTable tied = TableOf({{2, 2, 2, 3}, {2, 2, 2, 3}});
  RankLeagueTable(tied, kTotal);
  EXPECT_EQ(Order(tied, 2), (std::vector<int>{1, 2}));
}

TEST(RankLeagueTable, ExchangesLeaveTiesOutOfNumberOrder) {
  // Team 5 alone has points: exchanging it to the top sends team 1 to place 5, and the
  // equal teams are not put back in order.
  LeagueTable table = TableOf({{}, {}, {}, {}, {1, 1, 0, 3}});
  RankLeagueTable(table, kTotal);
  EXPECT_EQ(Order(table, 6), (std::vector<int>{5, 2, 3, 4, 1, 6}));
  // Two climbers: team 3 goes to place 1 and team 1 to place 3; team 4 then passes team 2.
  LeagueTable two = TableOf({{}, {}, {1, 2, 0, 3}, {1, 1, 0, 3}});
  RankLeagueTable(two, kTotal);
  EXPECT_EQ(Order(two, 5), (std::vector<int>{3, 4, 1, 2, 5}));
}

TEST(RankLeagueTable, RanksByTheChosenVariant) {
  LeagueTable table = TableOf({});
  table.positions[2].points[kHome] = 3;
  table.positions[3].points[kAway] = 3;
  RankLeagueTable(table, kHome);
  EXPECT_EQ(Order(table, 3), (std::vector<int>{2, 1, 3}));
  RankLeagueTable(table, kAway);
  EXPECT_EQ(Order(table, 3), (std::vector<int>{3, 1, 2}));
}

}  // namespace
