/*
 * Checks the byte layout of each season table by serialising known values, comparing chosen byte
 * ranges, then parsing them back and serialising again to the same bytes. Further cases cover a
 * damaged length byte, records one byte short that must leave the tables untouched, and game dates
 * filled from matchday dates.
 */
#include "core/season_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

TEST(SeasonTables, TeamNamesAre18ShortStringsOf22) {
  std::array<std::string, kTeams + 1> names{};
  names[1] = "MSV Duisburg";
  // In code page 437 the ü is the single byte 0x81, so the name is 14 bytes long.
  names[2] = Cp437("1. FC Nürnberg");
  names[18] = "A name that is longer than 22";
  const std::string bytes = SerialiseTeamNames(names);
  ASSERT_EQ(bytes.size(), kTeamsRecordSize);
  // Twelve characters give length byte 0x0C, and 10 zero bytes fill the rest of the 23-byte field.
  EXPECT_EQ(bytes.substr(0, 23), std::string("\x0CMSV Duisburg") + std::string(10, '\0'));
  // Only the first 15 bytes of team 2's field at offset 23 are compared: length 0x0E and the 14
  // characters.
  EXPECT_EQ(bytes.substr(23, 15), "\x0E" "1. FC N\x81rnberg");
  // Team 3 was left empty, so its whole field is a zero length and 22 zero bytes.
  EXPECT_EQ(bytes.substr(46, 23), std::string(23, '\0'));
  // Team 18 starts at 23 * 17 = 391 and is cut to 22 characters, length byte 0x16.
  EXPECT_EQ(bytes.substr(23 * 17), "\x16" "A name that is longer ");

  std::array<std::string, kTeams + 1> read{};
  // The bytes behind the 414-byte record must be ignored.
  ASSERT_TRUE(ParseTeamNames(bytes + "behind", read));
  EXPECT_EQ(read[1], "MSV Duisburg");
  EXPECT_EQ(read[2], Cp437("1. FC Nürnberg"));
  EXPECT_EQ(read[3], "");
  EXPECT_EQ(read[18], "A name that is longer ");
  EXPECT_EQ(SerialiseTeamNames(read), bytes);
}

TEST(SeasonTables, ADamagedTeamNameLengthStaysInsideItsField) {
  std::string bytes(kTeamsRecordSize, 'x');
  // Length 255 is cut to the capacity 22, so team 1 reads 22 'x' and never reaches team 2's length
  // byte at offset 23.
  bytes[0] = '\xFF';
  // As a length byte 'y' is also above 22, so team 2 reads its own 22 'x' as well.
  bytes[23] = 'y';
  std::array<std::string, kTeams + 1> read{};
  ASSERT_TRUE(ParseTeamNames(bytes, read));
  EXPECT_EQ(read[1], std::string(22, 'x'));
  EXPECT_EQ(read[2], std::string(22, 'x'));
  EXPECT_EQ(read[18].size(), 22u);
}

TEST(SeasonTables, FixturePlanHoldsHomeAndAwayPerGame) {
  std::array<Fixture, kGames + 1> fixtures{};
  fixtures[1] = {1, 2};
  fixtures[2] = {17, 18};
  fixtures[306] = {3, 18};
  const std::string bytes = SerialiseFixturePlan(fixtures);
  ASSERT_EQ(bytes.size(), kFixtureRecordSize);
  // Games 1 and 2 fill offsets 0..3; 17 and 18 are the bytes 0x11 and 0x12.
  EXPECT_EQ(bytes.substr(0, 4), "\x01\x02\x11\x12");
  // Game 306 sits at offset 2 * 305 = 610.
  EXPECT_EQ(bytes.substr(610), "\x03\x12");
  std::array<Fixture, kGames + 1> read{};
  ASSERT_TRUE(ParseFixturePlan(bytes, read));
  EXPECT_EQ(read[2].home, 17);
  EXPECT_EQ(read[2].away, 18);
  EXPECT_EQ(read[306].home, 3);
  EXPECT_EQ(SerialiseFixturePlan(read), bytes);
}

TEST(SeasonTables, MatchdayDatesKeepTheYearAsLittleEndianWord) {
  std::array<MatchdayDate, kMatchdays + 1> dates{};
  dates[1] = {15, 8, 1998};
  dates[34] = {29, 5, 1999};
  const std::string bytes = SerialiseMatchdayDates(dates);
  ASSERT_EQ(bytes.size(), kMatchdayDatesRecordSize);
  // 1998 is 0x07CE, stored low byte first.
  EXPECT_EQ(bytes.substr(0, 4), "\x0F\x08\xCE\x07");
  // Matchday 2 was never set, so its four bytes stay zero.
  EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0'));
  // Matchday 34 sits at 4 * 33 = 132; 1999 is 0x07CF.
  EXPECT_EQ(bytes.substr(132), "\x1D\x05\xCF\x07");
  std::array<MatchdayDate, kMatchdays + 1> read{};
  ASSERT_TRUE(ParseMatchdayDates(bytes, read));
  EXPECT_EQ(read[34].day, 29);
  EXPECT_EQ(read[34].month, 5);
  EXPECT_EQ(read[34].year, 1999);
  EXPECT_EQ(SerialiseMatchdayDates(read), bytes);
}

TEST(SeasonTables, GameDatesHoldDayAndMonthPerGame) {
  std::array<GameDate, kGames + 1> dates{};
  dates[1] = {14, 8};
  dates[306] = {29, 5};
  const std::string bytes = SerialiseGameDates(dates);
  ASSERT_EQ(bytes.size(), kGameDatesRecordSize);
  EXPECT_EQ(bytes.substr(0, 2), "\x0E\x08");
  EXPECT_EQ(bytes.substr(610), "\x1D\x05");
  std::array<GameDate, kGames + 1> read{};
  ASSERT_TRUE(ParseGameDates(bytes, read));
  EXPECT_EQ(read[306].day, 29);
  EXPECT_EQ(read[306].month, 5);
  EXPECT_EQ(SerialiseGameDates(read), bytes);
}

TEST(SeasonTables, ATableShorterThanItsRecordIsAReadErrorAndChangesNothing) {
  Season season;
  season.teamNames[1] = "kept";
  season.fixtures[1] = {5, 6};
  season.matchdayDates[1] = {1, 2, 2000};
  season.gameDates[1] = {3, 4};
  EXPECT_FALSE(ParseTeamNames(std::string(kTeamsRecordSize - 1, '\0'), season.teamNames));
  EXPECT_FALSE(ParseFixturePlan(std::string(kFixtureRecordSize - 1, '\0'), season.fixtures));
  EXPECT_FALSE(ParseMatchdayDates(std::string(kMatchdayDatesRecordSize - 1, '\0'),
                                  season.matchdayDates));
  // Even an empty record must fail without touching the table.
  EXPECT_FALSE(ParseGameDates("", season.gameDates));
  EXPECT_EQ(season.teamNames[1], "kept");
  EXPECT_EQ(season.fixtures[1].home, 5);
  EXPECT_EQ(season.matchdayDates[1].year, 2000);
  EXPECT_EQ(season.gameDates[1].month, 4);
}

TEST(SeasonTables, WithoutGameDatesEveryGameTakesItsMatchdaysDate) {
  Season season;
  for (int matchday = 1; matchday <= kMatchdays; ++matchday) {
    // Matchday m gets day m and month m % 12 + 1: matchday 2 gives 2 March, matchday 34 gives day
    // 34 and month 11.
    season.matchdayDates[matchday] = {static_cast<std::uint8_t>(matchday),
                                      static_cast<std::uint8_t>(matchday % 12 + 1), 1999};
  }
  FillGameDatesFromMatchdays(season);
  // Games 10..18 form matchday 2.
  for (int game = 10; game <= 18; ++game) {
    EXPECT_EQ(season.gameDates[game].day, 2) << game;
    EXPECT_EQ(season.gameDates[game].month, 3) << game;
  }
  // Game 9 is the last of matchday 1 and game 19 the first of matchday 3, so the matchday
  // boundaries hold on both sides.
  EXPECT_EQ(season.gameDates[9].day, 1);
  EXPECT_EQ(season.gameDates[19].day, 3);
  EXPECT_EQ(season.gameDates[306].day, 34);
  EXPECT_EQ(season.gameDates[306].month, 11);
}

}  // namespace
