/*
 * Checks each point query on hand-built records: game tendencies, which byte makes a game scored,
 * the signed minimum comparison, counted and last counted matchdays, point sums cut at the
 * results' last played matchday and wrapping at 16 bits, and the five-character average with its
 * rounding, decimal comma, overflow text and summary divisor.
 */
#include "scoring/scoring_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/season_builder.h"

namespace {

// The configured minimum of tipped games as the settings hold it (value minus one).
Config WithMinimum(int configured) {
  Config config;
  // Stored as int8, so a configured 128 becomes 127 and a configured 0 becomes -1.
  config.SMINI = static_cast<std::int8_t>(configured - 1);
  return config;
}

// A summary record of the statistics with its own total and divisor.
PlayerNode Summary(int total, int divisor) {
  PlayerNode record;
  // The marker makes AverageText divide by countedMatchdays, so each case sets the divisor
  // directly.
  record.tips[kSummaryMarkerGame] = kSummaryMarker;
  record.totalPoints = static_cast<std::uint16_t>(total);
  record.countedMatchdays = static_cast<std::uint16_t>(divisor);
  return record;
}

TEST(Tendency, ClassesHomeWinDrawAndAwayWin) {
  EXPECT_EQ(Tendency(2, 1), Outcome::HomeWin);
  EXPECT_EQ(Tendency(0, 0), Outcome::Draw);
  EXPECT_EQ(Tendency(3, 3), Outcome::Draw);
  EXPECT_EQ(Tendency(0, 2), Outcome::AwayWin);
  EXPECT_EQ(Tendency(15, 0), Outcome::HomeWin);
}

TEST(ScoredGames, CountsTheHomeBytesOfTheMatchdayOnly) {
  PlayerNode record;
  // Three of these games carry a score; the lines after add game 3 by its home byte, while game
  // 1's away byte alone does not count.
  SetMatchday(record, 3, "1:0 - 2:2 - 0:1");
  record.tips[FirstGameOf(3) + 3] = {4, kNoScore};  // home byte alone decides
  record.tips[FirstGameOf(3) + 1] = {kNoScore, 2};
  SetMatchday(record, 4, "1:1");
  EXPECT_EQ(ScoredGames(record, 3), 4);
  EXPECT_EQ(ScoredGames(record, 4), 1);
  EXPECT_EQ(ScoredGames(record, 2), 0);
  EXPECT_EQ(ScoredGames(record, 0), 0);
  EXPECT_EQ(ScoredGames(record, 35), 0);
  FillMatchdays(record, 34, 34, {1, 0});
  EXPECT_EQ(ScoredGames(record, 34), 9);
}

TEST(MatchdayCounts, ComparesWithTheConfiguredMinimumSigned) {
  const struct {
    int configured;
    int scored;
    bool counts;
  } cases[] = {
      {6, 5, false}, {6, 6, true}, {6, 9, true},   {0, 0, true},    {1, 0, false},
      {1, 1, true},  {9, 9, true}, {10, 9, false}, {128, 9, false},
  };
  // Configured 0 stores -1, so even 0 scored games count; configured 128 stores 127, which 9 can
  // never exceed.
  for (const auto& c : cases) {
    PlayerNode record;
    for (int i = 0; i < c.scored; ++i) record.tips[FirstGameOf(7) + i] = {1, 1};
    EXPECT_EQ(MatchdayCounts(WithMinimum(c.configured), record, 7), c.counts)
        << c.configured << " / " << c.scored;
  }
}

TEST(CountedMatchdays, CountsOnlyUpToN) {
  const Config config;
  PlayerNode record;
  FillMatchdays(record, 1, 3, {1, 0});
  FillMatchdays(record, 6, 6, {1, 0});
  SetMatchday(record, 4, "1:0 1:0 1:0 1:0 1:0");  // five: too few
  // Matchday 4 has five of the six needed games and matchday 5 none, so up to 5 only matchdays
  // 1..3 count; up to 34 matchday 6 adds one.
  EXPECT_EQ(CountedMatchdays(config, record, 0), 0);
  EXPECT_EQ(CountedMatchdays(config, record, 2), 2);
  EXPECT_EQ(CountedMatchdays(config, record, 5), 3);
  EXPECT_EQ(CountedMatchdays(config, record, 34), 4);
  EXPECT_EQ(LastCountedMatchday(config, record), 6);
  EXPECT_EQ(LastCountedMatchday(config, PlayerNode{}), 0);
}

TEST(LastCountedMatchday, EveryMatchdayCountsWithMinimumZero) {
  EXPECT_EQ(LastCountedMatchday(WithMinimum(0), PlayerNode{}), 34);
  EXPECT_EQ(CountedMatchdays(WithMinimum(0), PlayerNode{}, 34), 34);
  PlayerNode full;
  FillMatchdays(full, 1, 34, {0, 0});
  EXPECT_EQ(LastCountedMatchday(WithMinimum(10), full), 0);
}

TEST(PointsQueries, SumUpToTheLastPlayedMatchdayOfTheResults) {
  const Config config;
  Season season = SeasonWith(1);
  FillMatchdays(season.players[0], 1, 4, {2, 1});
  PlayerNode& record = season.players[1];
  for (int md = 1; md <= 34; ++md) {
    record.totoPoints[md] = 2;
    record.differencePoints[md] = 1;
    record.exactPoints[md] = static_cast<std::uint16_t>(md == 3 ? 1 : 0);
  }
  EXPECT_EQ(MatchdayPoints(record, 3), 4);
  EXPECT_EQ(MatchdayPoints(record, 2), 3);
  EXPECT_EQ(MatchdayPoints(record, 0), 0);
  EXPECT_EQ(MatchdayPoints(record, 35), 0);
  // The results count for matchdays 1..4, so sums stop there: 3 + 3 + 4 + 3 = 13 for any n from 4
  // on.
  EXPECT_EQ(PointsUpTo(season.players, config, record, 2), 6);
  EXPECT_EQ(PointsUpTo(season.players, config, record, 3), 10);
  EXPECT_EQ(PointsUpTo(season.players, config, record, 34), 13);  // cut at matchday 4
  EXPECT_EQ(PointsUpTo(season.players, config, record, 0), 0);
  EXPECT_EQ(PointsBefore(season.players, config, record, 0), 0);
  EXPECT_EQ(PointsBefore(season.players, config, record, 1), 0);
  // PointsBefore(4) covers matchdays 1..3, 3 + 3 + 4 = 10; for 34 it runs to min(33, 4), the same
  // 13 as PointsUpTo.
  EXPECT_EQ(PointsBefore(season.players, config, record, 4), 10);
  EXPECT_EQ(PointsBefore(season.players, config, record, 34), 13);
  EXPECT_EQ(PointsUpTo(PlayerList{}, config, record, 34), 0);
  EXPECT_EQ(PointsBefore(PlayerList{}, config, record, 34), 0);
}

TEST(PointsQueries, SumsWrapLikeSixteenBitWords) {
  Season season = SeasonWith(1);
  FillMatchdays(season.players[0], 1, 2, {0, 0});
  PlayerNode& record = season.players[1];
  record.totoPoints[1] = 60000;
  record.exactPoints[2] = 6000;
  // 60000 + 6000 = 66000, which wraps to 66000 - 65536 = 464.
  EXPECT_EQ(PointsUpTo(season.players, Config{}, record, 2), 464);
}

TEST(AverageText, RoundsHalfUpIntoFiveCharacters) {
  const struct {
    int total;
    int divisor;
    const char* text;
  } cases[] = {
      {0, 0, " 0.00"},      {17, 0, " 0.00"},      {1, 8, " 0.13"},       {75, 6, "12.50"},
      {5, 2, " 2.50"},      {49, 4, "12.25"},      {70, 7, "10.00"},      {1999, 200, "10.00"},
      {4999, 250, "20.00"}, {2, 3, " 0.67"},       {1, 3, " 0.33"},       {1, 200, " 0.01"},
      {1, 201, " 0.00"},    {19998, 200, "99.99"}, {19999, 200, ">99.9"}, {65535, 1, ">99.9"},
  };
  for (const auto& c : cases) {
    // Through (200·total + divisor) / (2·divisor): 1999/200 is 9.995 and rounds to 10.00, 1/201
    // stays under half a hundredth and gives 0.00, and 19999/200 reaches 10000 hundredths, past
    // the five characters.
    EXPECT_EQ(AverageText(Config{}, Summary(c.total, c.divisor), 34), c.text)
        << c.total << " / " << c.divisor;
  }
}

TEST(AverageText, DecimalCommaWithSkoma) {
  Config config;
  config.SKOMA = true;
  EXPECT_EQ(AverageText(config, Summary(1, 8), 34), " 0,13");
  EXPECT_EQ(AverageText(config, Summary(0, 0), 34), " 0,00");
  EXPECT_EQ(AverageText(config, Summary(19999, 200), 34), ">99,9");
}

TEST(AverageOfSum, SumsBeyondSixteenBits) {
  Config config;
  // 67320 would not fit a record's 16-bit total; over 680 it is exactly 99.
  EXPECT_EQ(AverageOfSum(config, 67320, 680), "99.00");
  EXPECT_EQ(AverageOfSum(config, 100000, 1001), "99.90");
  // 100000/1001 gives 9990 hundredths; 100000/1000 gives 10000, the first value that no longer
  // fits.
  EXPECT_EQ(AverageOfSum(config, 100000, 1000), ">99.9");
  EXPECT_EQ(AverageOfSum(config, 12, 0), " 0.00");
  config.SKOMA = true;
  EXPECT_EQ(AverageOfSum(config, 70000, 8000), " 8,75");
}

TEST(AverageText, DividesByTheCountedMatchdaysUpToN) {
  const Config config;
  PlayerNode record;
  FillMatchdays(record, 1, 8, {1, 1});
  SetMatchday(record, 9, "1:1 1:1");  // does not count
  record.totalPoints = 1;
  // Eight full matchdays count and matchday 9's two tips do not, so 1/8 rounds to 0.13; up to 4
  // the divisor is 4.
  EXPECT_EQ(AverageText(config, record, 34), " 0.13");
  EXPECT_EQ(AverageText(config, record, 4), " 0.25");
  EXPECT_EQ(AverageText(config, record, 0), " 0.00");
  record.totalPoints = 75;
  FillMatchdays(record, 1, 34, {});
  FillMatchdays(record, 10, 15, {0, 1});
  EXPECT_EQ(AverageText(config, record, 34), "12.50");
  // Matchdays 10..15 are the six counting ones, so by matchday 9 the divisor is 0.
  EXPECT_EQ(AverageText(config, record, 9), " 0.00");  // points, but nothing counted yet
}

TEST(AverageText, SummaryRecordAlwaysDividesByItsOwnCount) {
  // Every matchday counts by itself with a minimum of 0; the summary keeps its divisor.
  const Config everyMatchday = WithMinimum(0);
  EXPECT_EQ(AverageText(everyMatchday, Summary(10, 4), 1), " 2.50");
  EXPECT_EQ(AverageText(everyMatchday, Summary(10, 0), 1), " 0.00");
  EXPECT_EQ(AverageText(Config{}, Summary(10, 4), 0), " 2.50");
  PlayerNode notMarked = Summary(10, 4);
  notMarked.tips[kSummaryMarkerGame] = {251, 251};
  // With the marker pair changed the record is plain, and a minimum of 0 counts matchday 1 alone,
  // so 10 over 1.
  EXPECT_EQ(AverageText(everyMatchday, notMarked, 1), "10.00");
  EXPECT_FALSE(IsSummaryRecord(notMarked));
}

TEST(AverageText, TextOrderFollowsTheValue) {
  struct Average {
    int total;
    int divisor;
    std::string text;
  };
  std::vector<Average> averages;
  for (int divisor : {1, 3, 7, 34, 200}) {
    for (int total = 0; total <= 25000; total += (total < 3500 ? 1 : 97)) {
      averages.push_back({total, divisor, AverageText(Config{}, Summary(total, divisor), 34)});
    }
  }
  std::sort(averages.begin(), averages.end(), [](const Average& a, const Average& b) {
    // Cross-multiplied so averages compare exactly without division; totals and divisors stay
    // small enough for int.
    return a.total * b.divisor < b.total * a.divisor;
  });
  for (std::size_t i = 1; i < averages.size(); ++i) {
    const Average& a = averages[i - 1];
    const Average& b = averages[i];
    // Each neighbouring pair must keep text order no lower than value order, so sorting the texts
    // sorts the averages.
    ASSERT_LE(a.text, b.text) << a.total << "/" << a.divisor << " " << b.total << "/" << b.divisor;
    ASSERT_EQ(a.text.size(), 5u);
  }
}

}  // namespace
