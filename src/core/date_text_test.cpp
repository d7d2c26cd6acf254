/*
 * Checks how the hand-edited matchday and game date texts are read into their tables, how both
 * texts are written, how the century of a game date year is chosen, and that written texts read
 * back to the same tables. Tables start zeroed, with a few entries preset to show which ones a
 * text leaves alone.
 */
#include "core/date_text.h"

#include <gtest/gtest.h>

namespace {

// Compares all three fields, so a whole matchday date can be checked in one EXPECT_TRUE.
bool operator==(const MatchdayDate& a, const MatchdayDate& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

TEST(DateText, MatchdayLinesInFixedColumns) {
  MatchdayDateTable dates{};
  dates[3] = {1, 2, 2000};
  dates[34] = {9, 9, 1999};
  ApplyMatchdayDateLines(
      "01;14.08.1998\r\n"
      "02;21.08.1998 Freitag\r\n"
      "35;01.01.1999\r\n"   // no such matchday
      "00;01.01.1999\r\n"
      "xx;01.01.1999\r\n"
      "\r\n"
      "4;28.08.1998\r\n"    // columns, not fields: day "8.", month "8.", year "998"
      "05;11.09\r\n"        // short line: the missing year is empty
      "06\r\n"
      "07;ab.cd.efgh\r\n"
      "34;22.05.1999\r\n"
      "02;22.08.1998\r\n",  // a later line for matchday 2 wins
      dates);
  const struct {
    int matchday;
    MatchdayDate date;
  } expected[] = {
      {1, {14, 8, 1998}}, {2, {22, 8, 1998}}, {3, {1, 2, 2000}}, {4, {8, 8, 998}},
      {5, {11, 9, 0}},    {6, {0, 0, 0}},     {7, {0, 0, 0}},    {8, {0, 0, 0}},
      {34, {22, 5, 1999}},
  };
  // Matchday 3 had no line and keeps its preset date, and matchday 8 had none and stays zero; 6
  // and 7 have lines but no digits in their date columns, so they get zeros.
  for (const auto& e : expected) EXPECT_TRUE(dates[e.matchday] == e.date) << e.matchday;
}

TEST(DateText, MatchdayLinesAreReadUpToTwentyCharacters) {
  MatchdayDateTable dates{};
  // The line is exactly 20 characters, so nothing is cut; the space in column 1 still reads as
  // matchday 9.
  ApplyMatchdayDateLines(" 9;03.10.1998      7", dates);
  EXPECT_TRUE(dates[9] == (MatchdayDate{3, 10, 1998}));
  // The 21st character lies beyond what is read: columns 1-2 hold no digit.
  dates = {};
  ApplyMatchdayDateLines(std::string(20, ' ') + "09;03.10.1998", dates);
  EXPECT_TRUE(dates[9] == MatchdayDate{});
}

TEST(DateText, GameLinesTakeDayAndMonthOnly) {
  GameDateTable dates{};
  dates[8] = {1, 1};
  // The last game number stops growing at the bound in GameNumber, so it falls outside 1..306 and
  // the line is skipped without overflow.
  ApplyGameDateLines(
      "7;24.12.2061\r\n"
      "007;25.12.\r\n"        // no year needed; the later line wins
      "306;5.6.1999\r\n"
      "0306;7.6.1999\r\n"     // leading zeros still name game 306
      "307;01.01.1999\r\n"    // no such game
      "0;01.01.1999\r\n"
      " 9;01.01.1999\r\n"     // a space counts -1: game -1 * 10 + 9 = -1
      "10;01.01\r\n"          // no second point
      "11.01.01;1999\r\n"     // no points behind the semicolon
      "12 01.01.1999\r\n"     // no semicolon
      "13;x1.1x.1999\r\n"     // each non-digit counts -1, in a byte
      "14;.;\r\n"             // ";" "." "." missing the second point
      "15;..\r\n"             // empty day and month
      "99999999999999999999999999;01.01.1999\r\n",
      dates);
  EXPECT_EQ(dates[7].day, 25);
  EXPECT_EQ(dates[7].month, 12);
  EXPECT_EQ(dates[306].day, 7);
  EXPECT_EQ(dates[306].month, 6);
  EXPECT_EQ(dates[8].day, 1);  // untouched
  // Game 1 had no line, and games 9, 10, 11, 12 and 14 had only rejected lines, so each keeps its
  // zero day.
  for (int game : {1, 9, 10, 11, 12, 14}) EXPECT_EQ(dates[game].day, 0) << game;
  // Day "x1": 0 * 10 - 1 = -1, then -1 * 10 + 1 = -9, which a byte holds as 247; month "1x": 1 *
  // 10 - 1 = 9.
  EXPECT_EQ(dates[13].day, 255 & (-1 * 10 + 1));
  EXPECT_EQ(dates[13].month, 255 & (1 * 10 - 1));
  EXPECT_EQ(dates[15].day, 0);
  EXPECT_EQ(dates[15].month, 0);
}

TEST(DateText, GameDateYearFromTheSeasonText) {
  const struct {
    int month;
    const char* season;
    const char* year;
  } cases[] = {
      {8, "1998.99", "1998"},  {3, "1998.99", "1999"},  {7, "1998.99", "1999"},
      {12, "1998.99", "1998"}, {8, "2050.51", "2050"},  {1, "2050.51", "1951"},
      {1, "1999.00", "2000"},  {9, "1999.00", "1999"},  {1, "ab", "20"},
      {9, "19xx.yy", "20xx"},  {0, "1998.99", "1999"},
  };
  // "2050.51" in January gives 1951 because 51 is above 50; "ab" has no characters 6-7, so only
  // the century "20" is left; month 0 counts among the months before 8.
  for (const auto& c : cases) {
    EXPECT_EQ(GameDateYear(c.month, c.season), c.year) << c.month << " " << c.season;
  }
}

TEST(DateText, WrittenLines) {
  GameDateTable games{};
  games[1] = {15, 8};
  games[2] = {20, 3};
  const std::string gameText = GameDateLines(games, "1998.99");
  EXPECT_TRUE(gameText.starts_with("001;15.08.1998\r\n002;20.03.1999\r\n003;00.00.1999\r\n"));
  EXPECT_TRUE(gameText.ends_with("306;00.00.1999\r\n"));
  // Each game line is 16 bytes: three digits, ';', dd.mm.yyyy and CR LF.
  EXPECT_EQ(gameText.size(), 306u * 16);

  MatchdayDateTable matchdays{};
  matchdays[1] = {7, 8, 1998};
  matchdays[2] = {1, 12, 998};
  const std::string matchdayText = MatchdayDateLines(matchdays);
  // Matchday years are written without padding, so 998 and a zero year appear as they are.
  EXPECT_TRUE(matchdayText.starts_with("01;07.08.1998\r\n02;01.12.998\r\n03;00.00.0\r\n"));
  EXPECT_TRUE(matchdayText.ends_with("34;00.00.0\r\n"));
}

TEST(DateText, WrittenTextsReadBackTheSame) {
  MatchdayDateTable matchdays{};
  GameDateTable games{};
  for (int md = 1; md <= kMatchdays; ++md) {
    matchdays[md] = {static_cast<std::uint8_t>(md % 28 + 1),
                     static_cast<std::uint8_t>(md % 12 + 1),
                     static_cast<std::uint16_t>(1998 + md / 20)};
  }
  for (int game = 1; game <= kGames; ++game) {
    games[game] = {static_cast<std::uint8_t>(game % 31), static_cast<std::uint8_t>(game % 13)};
  }
  MatchdayDateTable matchdaysBack{};
  ApplyMatchdayDateLines(MatchdayDateLines(matchdays), matchdaysBack);
  GameDateTable gamesBack{};
  ApplyGameDateLines(GameDateLines(games, "1998.99"), gamesBack);
  for (int md = 1; md <= kMatchdays; ++md) EXPECT_TRUE(matchdaysBack[md] == matchdays[md]) << md;
  // The game year is not read back, so only day and month are compared; days 0..30 and months
  // 0..12 all fit two digits.
  for (int game = 1; game <= kGames; ++game) {
    EXPECT_EQ(gamesBack[game].day, games[game].day) << game;
    EXPECT_EQ(gamesBack[game].month, games[game].month) << game;
  }
}

}  // namespace
