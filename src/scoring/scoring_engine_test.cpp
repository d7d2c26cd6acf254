/*
 * Checks the points of single games against every row of the points table and with default values,
 * and ScoreParticipants on small seasons: per-matchday parts, totals, counted matchdays and
 * averages, the minimum of tipped games, ranges that keep earlier matchdays, and the stale flag
 * that gates every run.
 */
#include "scoring/scoring_engine.h"

#include <gtest/gtest.h>

#include "scoring/scoring_queries.h"
#include "support/season_builder.h"

namespace {

// Point values that tell every part of the table apart.
Config Distinct(bool sunen) {
  Config config;
  config.STPKT = 3;
  config.SDPKT = 5;
  config.SEPKT = 7;
  config.SUPKT = 11;
  config.SUNEN = sunen;
  return config;
}

TEST(PointsForGame, EveryRowOfThePointsTable) {
  const struct {
    const char* tip;
    const char* result;
    bool sunen;
    GamePoints points;
  } cases[] = {
      // other tendency
      {"2:0", "0:2", false, {0, 0, 0}},
      {"2:0", "0:2", true, {0, 0, 0}},
      {"1:1", "2:1", true, {0, 0, 0}},
      {"1:0", "1:1", false, {0, 0, 0}},
      // same tendency, other goal difference
      {"3:0", "1:0", false, {3, 0, 0}},
      {"0:3", "1:2", true, {3, 0, 0}},
      // same goal difference, not a draw, not exact
      {"2:1", "3:2", false, {3, 5, 0}},
      {"1:3", "0:2", true, {3, 5, 0}},
      // exact, not a draw
      {"2:1", "2:1", false, {3, 5, 7}},
      {"0:4", "0:4", true, {3, 5, 7}},
      // draw on a draw, not exact
      {"1:1", "2:2", false, {3, 0, 0}},
      {"1:1", "2:2", true, {3, 5, 0}},
      // exact draw
      {"0:0", "0:0", false, {3, 0, 11}},
      {"0:0", "0:0", true, {3, 5, 7}},
      {"3:3", "3:3", false, {3, 0, 11}},
  };
  // Each triple is toto, difference, exact; without SUNEN a drawn tip on a draw never earns the
  // difference, and an exact one earns 11 instead of 7.
  for (const auto& c : cases) {
    const GamePoints points = PointsForGame(Distinct(c.sunen), Score(c.tip), Score(c.result));
    EXPECT_EQ(points, c.points) << c.tip << " on " << c.result << " SUNEN " << c.sunen << ": "
                                << points.toto << "/" << points.difference << "/" << points.exact;
  }
}

TEST(PointsForGame, DefaultValues) {
  const struct {
    const char* tip;
    const char* result;
    bool sunen;
    int total;
  } cases[] = {
      {"2:1", "3:2", false, 3}, {"1:1", "2:2", false, 2}, {"1:1", "2:2", true, 3},
      {"0:0", "0:0", false, 4}, {"0:0", "0:0", true, 4},  {"2:1", "2:1", false, 4},
      {"3:1", "1:0", false, 2}, {"2:0", "0:2", false, 0},
  };
  for (const auto& c : cases) {
    Config config;
    config.SUNEN = c.sunen;
    const GamePoints p = PointsForGame(config, Score(c.tip), Score(c.result));
    // The totals fit defaults of 2 toto, 1 difference, 1 exact and 2 for an exact draw without
    // SUNEN: 0:0 on 0:0 gives 2 + 2 without it and 2 + 1 + 1 with it.
    EXPECT_EQ(p.toto + p.difference + p.exact, c.total) << c.tip << " on " << c.result;
  }
}

// Results for matchdays 1..3 (nine games each, all 2:1) and two participants.
Season ThreeMatchdays() {
  Season season = SeasonWith(2);
  FillMatchdays(season.players[0], 1, 3, {2, 1});
  return season;
}

TEST(ScoreParticipants, FillsTheTotalsOfEveryParticipant) {
  Season season = ThreeMatchdays();
  PlayerNode& p1 = season.players[1];
  FillMatchdays(p1, 1, 3, {2, 1});    // exact everywhere: 4 per game
  SetMatchday(p1, 2, "3:2 2:0 0:1");  // 3, 2, 0 instead of 4, 4, 4
  PlayerNode& p2 = season.players[2];
  SetMatchday(p2, 3, "2:1");
  // Matchday 2 of p1: 3:2 earns toto 2 and difference 1, 2:0 toto 2, 0:1 nothing, and the six
  // exact games 4 each, so toto 16, difference 7, exact 6, 29 in all.
  ScoreParticipants(season, Config{}, 1, 34);
  EXPECT_FALSE(season.scoresStale);
  EXPECT_EQ(p1.totoPoints[2], 16);
  EXPECT_EQ(p1.differencePoints[2], 7);
  EXPECT_EQ(p1.exactPoints[2], 6);
  EXPECT_EQ(p1.countedMatchdays, 3);
  EXPECT_EQ(p1.totalPoints, 36 + 29 + 36);
  EXPECT_EQ(p1.previousPoints, 36 + 29);
  EXPECT_EQ(p1.matchdayPoints, 36);
  // 101 points over three counted matchdays round to 33.67.
  EXPECT_EQ(p1.averageText, "33.67");
  // One tip is fewer than the minimum, so matchday 3 gives p2 points but no counted matchday.
  EXPECT_EQ(p2.countedMatchdays, 0);
  EXPECT_EQ(p2.totalPoints, 4);
  EXPECT_EQ(p2.previousPoints, 0);
  EXPECT_EQ(p2.matchdayPoints, 4);
  EXPECT_EQ(p2.averageText, " 0.00");  // points, but no counted matchday
  const PlayerNode& results = season.players[0];
  // The loop starts after node 0, so the results node is never scored.
  EXPECT_EQ(results.totalPoints, 0);
  EXPECT_EQ(results.totoPoints[1], 0);
  EXPECT_EQ(results.averageText, "");
}

TEST(ScoreParticipants, NoResultsGiveZeroTotalsAndClearTheRange) {
  Season season = SeasonWith(1);
  PlayerNode& p = season.players[1];
  FillMatchdays(p, 1, 34, {1, 0});
  p.totoPoints[5] = 7;
  p.exactPoints[34] = 3;
  p.totalPoints = 99;
  // With no results counting, the scored matchday is 0: no game is scored, yet matchdays 1..34 are
  // zeroed, wiping the planted 7 and 3.
  ScoreParticipants(season, Config{}, 1, 34);
  EXPECT_EQ(p.countedMatchdays, 0);
  EXPECT_EQ(p.totalPoints, 0);
  EXPECT_EQ(p.previousPoints, 0);
  EXPECT_EQ(p.matchdayPoints, 0);
  EXPECT_EQ(p.averageText, " 0.00");
  EXPECT_EQ(p.totoPoints[5], 0);
  EXPECT_EQ(p.exactPoints[34], 0);
}

TEST(ScoreParticipants, IncompleteMatchdayAfterTheLastCountingOneIsNotScored) {
  Season season = SeasonWith(1);
  PlayerNode& results = season.players[0];
  SetMatchday(results, 1, "1:0 1:0 1:0");  // too few, but before a counting matchday
  FillMatchdays(results, 2, 2, {1, 0});
  SetMatchday(results, 3, "1:0 1:0 1:0 1:0 1:0");  // too few, after it
  PlayerNode& p = season.players[1];
  FillMatchdays(p, 1, 3, {1, 0});
  // The results count only through matchday 2, so matchday 1's three games still score 4 each
  // (12), matchday 3 is not scored, and the total is 12 + 36 = 48.
  ScoreParticipants(season, Config{}, 1, 34);
  EXPECT_EQ(p.totoPoints[1], 6);
  EXPECT_EQ(MatchdayPoints(p, 1), 12);
  EXPECT_EQ(MatchdayPoints(p, 2), 36);
  EXPECT_EQ(MatchdayPoints(p, 3), 0);
  EXPECT_EQ(p.totalPoints, 48);
  EXPECT_EQ(p.matchdayPoints, 36);
  EXPECT_EQ(p.previousPoints, 12);
  EXPECT_EQ(p.countedMatchdays, 2);  // the participant's own tips count, up to matchday 2
}

TEST(ScoreParticipants, PartialTipsEarnPointsButCountOnlyFromTheMinimumOn) {
  Season season = SeasonWith(2);
  FillMatchdays(season.players[0], 1, 1, {2, 2});
  SetMatchday(season.players[1], 1, "2:2 1:1 0:3 2:2 2:2");
  SetMatchday(season.players[2], 1, "2:2 1:1 0:3 2:2 2:2 0:0");
  // An exact 2:2 earns 4, 1:1 on 2:2 earns 2 and 0:3 nothing; six tips reach the minimum, five do
  // not, and the sixth tip adds 2 for 0:0.
  ScoreParticipants(season, Config{}, 1, 34);
  EXPECT_EQ(season.players[1].totalPoints, 4 + 2 + 0 + 4 + 4);
  EXPECT_EQ(season.players[1].countedMatchdays, 0);
  EXPECT_EQ(season.players[1].averageText, " 0.00");
  EXPECT_EQ(season.players[2].totalPoints, 16);
  EXPECT_EQ(season.players[2].countedMatchdays, 1);
  EXPECT_EQ(season.players[2].averageText, "16.00");
}

TEST(ScoreParticipants, MinimumZeroScoresUpToTheAskedMatchday) {
  Config config;
  // A stored minimum of -1 lets every matchday count, even empty ones, so the results count up to
  // 34 and scoring stops at the asked 20; 4 points over 20 matchdays give 0.20.
  config.SMINI = -1;
  Season season = SeasonWith(1);
  SetMatchday(season.players[0], 4, "1:0");
  SetMatchday(season.players[1], 4, "1:0");
  ScoreParticipants(season, config, 1, 20);
  const PlayerNode& p = season.players[1];
  EXPECT_EQ(p.countedMatchdays, 20);
  EXPECT_EQ(p.totalPoints, 4);
  EXPECT_EQ(p.matchdayPoints, 0);  // matchday 20
  EXPECT_EQ(p.averageText, " 0.20");
}

TEST(ScoreParticipants, MinimumAboveNineCountsNothing) {
  Config config;
  // No matchday holds more than nine scored games, so the results never count and nothing is
  // scored.
  config.SMINI = 9;
  Season season = ThreeMatchdays();
  FillMatchdays(season.players[1], 1, 3, {2, 1});
  ScoreParticipants(season, config, 1, 34);
  EXPECT_EQ(season.players[1].totalPoints, 0);
  EXPECT_EQ(season.players[1].countedMatchdays, 0);
  EXPECT_EQ(season.players[1].totoPoints[1], 0);
}

TEST(ScoreParticipants, DoesNothingWhileScoresAreCurrent) {
  Season season = ThreeMatchdays();
  FillMatchdays(season.players[1], 1, 3, {2, 1});
  season.scoresStale = false;
  ScoreParticipants(season, Config{}, 1, 34);
  EXPECT_EQ(season.players[1].totalPoints, 0);
  EXPECT_EQ(season.players[1].averageText, "");
  MarkScoresStale(season);
  ScoreParticipants(season, Config{}, 1, 34);
  EXPECT_EQ(season.players[1].totalPoints, 108);
  FillMatchdays(season.players[1], 1, 3, {});
  // The run before cleared the flag, so the emptied tips and the new range go unscored.
  ScoreParticipants(season, Config{}, 1, 1);  // current: another range changes nothing
  EXPECT_EQ(season.players[1].totalPoints, 108);
}

TEST(ScoreParticipants, RangeKeepsTheOtherMatchdaysOfAnEarlierRun) {
  Season season = ThreeMatchdays();
  PlayerNode& p = season.players[1];
  FillMatchdays(p, 1, 3, {2, 1});
  ScoreParticipants(season, Config{}, 1, 34);
  // 3:0 on 2:1 keeps the tendency but not the difference: toto 2 only, 18 per matchday.
  FillMatchdays(p, 1, 3, {3, 0});  // now 2 points a game
  MarkScoresStale(season);
  ScoreParticipants(season, Config{}, 2, 2);
  EXPECT_EQ(MatchdayPoints(p, 1), 36);  // kept from the first run
  EXPECT_EQ(MatchdayPoints(p, 2), 18);
  EXPECT_EQ(MatchdayPoints(p, 3), 36);  // beyond the scored matchday 2: kept as well
  // Totals run over matchdays 1..2 only: 36 + 18 = 54, averaging 27 over two counted matchdays.
  EXPECT_EQ(p.totalPoints, 54);
  EXPECT_EQ(p.previousPoints, 36);
  EXPECT_EQ(p.matchdayPoints, 18);
  EXPECT_EQ(p.countedMatchdays, 2);
  EXPECT_EQ(p.averageText, "27.00");
}

TEST(ScoreParticipants, RangeBeyondTheResultsIsClearedButNotScored) {
  Season season = ThreeMatchdays();
  PlayerNode& p = season.players[1];
  FillMatchdays(p, 1, 5, {2, 1});
  p.totoPoints[5] = 9;
  // The scored matchday is min(5, 3) = 3, below the range start, so matchday 5 is zeroed, no game
  // is scored, and the totals add the never-filled matchdays 1..3.
  ScoreParticipants(season, Config{}, 5, 5);
  EXPECT_EQ(p.totoPoints[5], 0);
  EXPECT_EQ(p.totoPoints[1], 0);  // never scored, and outside the range
  EXPECT_EQ(p.countedMatchdays, 3);
  EXPECT_EQ(p.totalPoints, 0);
}

TEST(ScoreParticipants, EmptyListAndResultsAloneLeaveTheFlagSet) {
  Season empty;
  // An empty player list returns at once, so the flag stays set.
  ScoreParticipants(empty, Config{}, 1, 34);
  EXPECT_TRUE(empty.scoresStale);
  Season resultsOnly = SeasonWith(0);
  FillMatchdays(resultsOnly.players[0], 1, 2, {1, 1});
  ScoreParticipants(resultsOnly, Config{}, 1, 34);
  EXPECT_TRUE(resultsOnly.scoresStale);
  EXPECT_EQ(resultsOnly.players[0].totalPoints, 0);
}

}  // namespace
