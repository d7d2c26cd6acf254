/*
 * Tests the database import files. DatabaseGamesText is checked line by line, including how a
 * date's month picks the year out of SJAHR. HitsOf and DatabaseStatLine are checked with worked
 * numbers. WriteDatabaseFiles runs on a small tip season and writes both files, and a blocked or
 * failing file is passed over with one message at the end.
 */
#include "reports/database_files.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "support/failing_files.h"
#include "support/report_run.h"
#include "support/season_builder.h"
#include "support/statistics_season.h"
#include "support/text_lines.h"
#include "support/tip_season.h"

namespace {

// Game g's line of DB_SPIEL.ASC, which holds one line for each game.
std::string GameLine(const Config& config, const Season& season, int game) {
  const std::vector<std::string> lines = SplitTextLines(DatabaseGamesText(config, season));
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kGames));
  return lines.at(static_cast<std::size_t>(game - 1));
}

// Game 21 has no result and ends in two empty fields. Game 306, on matchday 34, has no date: month
// 00 takes the second year of the season.
TEST(DatabaseGamesText, DateTeamsAndResult) {
  const Season season = StatisticsSeason();
  const struct {
    int game;
    const char* line;
  } cases[] = {
      {1, "1;1;15.08.1998;1;2;2;1"},     {2, "2;1;15.08.1998;3;4;0;0"},
      {13, "13;2;22.08.1998;7;5;3;1"},   {19, "19;3;03.01.1999;1;2;1;1"},
      {21, "21;3;03.01.1999;5;6;;"},     {306, "306;34;00.00.1999;16;17;;"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameLine(Config{}, season, c.game), c.line) << c.game;
  }
}

// With "1998.99", August takes the first year, while March and July take the second. With
// "2050.51", March gives 1951, so the two digits alone decide the century.
TEST(DatabaseGamesText, YearByMonthAndCentury) {
  const struct {
    const char* seasonText;
    GameDate date;
    const char* text;
  } cases[] = {
      {"1998.99", {15, 8}, "15.08.1998"}, {"1998.99", {20, 3}, "20.03.1999"},
      {"1998.99", {10, 7}, "10.07.1999"}, {"1999.00", {3, 1}, "03.01.2000"},
      {"1999.00", {31, 12}, "31.12.1999"}, {"1999.00", {0, 0}, "00.00.2000"},
      {"2050.51", {20, 3}, "20.03.1951"}, {"2050.51", {1, 8}, "01.08.2050"},
  };
  for (const auto& c : cases) {
    Config config;
    config.SJAHR = c.seasonText;
    Season season = TipSeason();
    // Game 28 is on matchday 4 ((28 - 1) / 9 + 1) and is the first fixture of its matchday (teams
    // 1 and 2). It has no result, so the line ends ";;".
    season.gameDates[28] = c.date;
    EXPECT_EQ(GameLine(config, season, 28), std::string("28;4;") + c.text + ";1;2;;")
        << c.seasonText << " " << c.text;
  }
}

// The month changes from game to game, so the cached year in DatabaseGamesText must be worked out
// again at each change, including the change from January back to December.
TEST(DatabaseGamesText, EveryGameHasTheYearOfItsOwnMonth) {
  Config config;
  config.SJAHR = "1999.00";
  Season season = TipSeason();
  const GameDate dates[] = {{1, 12}, {2, 1}, {3, 12}, {4, 7}, {5, 8}, {6, 8}, {7, 0}};
  const char* const texts[] = {"01.12.1999", "02.01.2000", "03.12.1999", "04.07.2000",
                               "05.08.1999", "06.08.1999", "07.00.2000"};
  for (int i = 0; i < 7; ++i) season.gameDates[10 + i] = dates[i];
  const std::vector<std::string> lines = SplitTextLines(DatabaseGamesText(config, season));
  // Games 10 to 16 lie on matchday 2, so the prefix "10;2;" is five characters and the date starts
  // at offset 5.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(lines.at(9 + i).substr(5, 10), texts[i]) << i;
}

TEST(DatabaseStatLine, FieldsAndTheAverageWithoutItsLeadingBlank) {
  const PlayerNode node = Participant(7);
  // " 0.00" loses its leading blank. "12.50" has none to lose.
  EXPECT_EQ(DatabaseStatLine(node, 3, 12, {4, 2, 1}, 11, " 0.00"), "7;3;12;4;2;1;11;0.00");
  EXPECT_EQ(DatabaseStatLine(node, 34, 1, {0, 0, 0}, 0, "12.50"), "7;34;1;0;0;0;0;12.50");
}

// Points on matchday 4 are 6, 3 and 5. Settings 2, 1 and 1 give 3, 3 and 5 hits. Zero settings
// give zero instead of dividing. Settings 4, 2 and 2 truncate: 6/4 = 1, 3/2 = 1, 5/2 = 2.
TEST(HitsOf, PointsPerHitOfAWinAndZeroForAZeroSetting) {
  PlayerNode node;
  node.totoPoints[4] = 6;
  node.differencePoints[4] = 3;
  node.exactPoints[4] = 5;
  const struct {
    int toto, difference, exact;
    MatchdayHits hits;
  } cases[] = {
      {2, 1, 1, {3, 3, 5}},
      {0, 0, 0, {0, 0, 0}},
      {4, 2, 2, {1, 1, 2}},
  };
  for (const auto& c : cases) {
    Config config;
    config.STPKT = static_cast<std::uint8_t>(c.toto);
    config.SDPKT = static_cast<std::uint8_t>(c.difference);
    config.SEPKT = static_cast<std::uint8_t>(c.exact);
    const MatchdayHits hits = HitsOf(config, node, 4);
    EXPECT_EQ(hits.toto, c.hits.toto) << c.toto;
    EXPECT_EQ(hits.difference, c.hits.difference) << c.difference;
    EXPECT_EQ(hits.exact, c.hits.exact) << c.exact;
  }
}

// The fixtures of every matchday of the tip season, home and away.
const int kPlan[9][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 5}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}};

// Nine games make a matchday, so game 10 gives "2". Teams takes the fixture by the game's position
// within its matchday.
std::string Md(int game) { return std::to_string((game - 1) / 9 + 1); }
std::string Teams(int game) {
  const int* fixture = kPlan[(game - 1) % 9];
  return std::to_string(fixture[0]) + ";" + std::to_string(fixture[1]);
}

// Results 2:2 and 1:0 in games 1 and 2; participant 5 tipped 1:1 in game 1 and 2:0 in
// game 3, which has no result. Matchday 1 is dated 15 August.
struct DatabaseFiles : ReportRun {
  // The failure cases pass one key, for the single wait at the end of the run.
  explicit DatabaseFiles(std::initializer_list<std::string_view> keys = {}) : ReportRun(keys) {
    season = TipSeason();
    // Only the first record, which holds the real results, is kept. Participant 5 then becomes the
    // second record.
    season.players.resize(1);
    SetScores(season.players[0], 1, "2:2 1:0");
    season.players.push_back(Participant(5, "Funf", "Fritz"));
    SetScores(season.players[1], 1, "1:1 - 2:0");
    // Only matchday 1 is dated. The other games keep 00.00, which the default settings place in
    // 1999.
    for (int game = 1; game <= 9; ++game) season.gameDates[game] = {15, 8};
  }
  ReportOutcome Run() {
    Context ctx = Ctx();
    return WriteDatabaseFiles(ctx);
  }
};

std::string ExpectedGames() {
  // Games 1 and 2 carry the results 2:2 and 1:0; every later game has empty goal fields.
  std::string text = Cp437Lines({"1;1;15.08.1998;1;2;2;2", "2;1;15.08.1998;3;4;1;0"});
  for (int game = 3; game <= 306; ++game) {
    const std::string date = game <= 9 ? "15.08.1998" : "00.00.1999";
    text += std::to_string(game) + ";" + Md(game) + ";" + date + ";" + Teams(game) + ";;\r\n";
  }
  return text;
}

std::string ExpectedTips() {
  // The results record (ID 0) tips its own results. For 2:2 the difference flag stays "-" because
  // draws count it only with SUNEN. For 1:0 all three flags are "+".
  std::string text = Cp437Lines({"1;1;1;2;0;2;2;+;-;+", "2;1;3;4;0;1;0;+;+;+"});
  for (int game = 3; game <= 306; ++game) {
    text += std::to_string(game) + ";" + Md(game) + ";" + Teams(game) + ";0;255;255;;;\r\n";
  }
  // Participant 5: 1:1 against 2:2 meets only the tendency. Game 2 has no tip, so it shows 255;255
  // and "-" flags. Game 3 has no result, so its flags are empty.
  text += Cp437Lines({"1;1;1;2;5;1;1;+;-;-", "2;1;3;4;5;255;255;-;-;-", "3;1;5;6;5;2;0;;;"});
  for (int game = 4; game <= 306; ++game) {
    text += std::to_string(game) + ";" + Md(game) + ";" + Teams(game) + ";5;255;255;;;\r\n";
  }
  return text;
}

TEST(DatabaseFiles, GamesAndTipsOfEveryRecord) {
  DatabaseFiles d;
  EXPECT_EQ(d.Run(), ReportOutcome::Written);
  EXPECT_EQ(d.Read("DATABASE/DB_SPIEL.ASC"), ExpectedGames());
  EXPECT_EQ(d.Read("DATABASE/DB_TIPS.ASC"), ExpectedTips());
  // A clean run waits for no key, and the status row is cleared afterwards.
  EXPECT_EQ(d.screen.backend.ScreensAtKeys().size(), 0u);
  EXPECT_EQ(d.screen.Row(12).substr(1, 78), std::string(78, ' '));
}

TEST(DatabaseFiles, WithoutAnyResultEveryLineEndsInEmptyFields) {
  DatabaseFiles d;
  // The tips go to the renamed STIPS. Clearing the results leaves every game without a result, and
  // 612 lines means two records of 306 games each.
  d.config.STIPS = "TIPPS.DB";
  d.season.players[0].tips = PlayerNode{}.tips;
  d.Run();
  const std::vector<std::string> games = SplitTextLines(d.Read("DATABASE/DB_SPIEL.ASC"));
  const std::vector<std::string> tips = SplitTextLines(d.Read("DATABASE/TIPPS.DB"));
  ASSERT_EQ(games.size(), 306u);
  ASSERT_EQ(tips.size(), 612u);
  for (const std::string& line : games) EXPECT_TRUE(line.ends_with(";;")) << line;
  for (const std::string& line : tips) EXPECT_TRUE(line.ends_with(";;;")) << line;
  // Index 308 is the second record's game 3.
  EXPECT_EQ(tips[306 + 2], "3;1;5;6;5;2;0;;;");
}

// In the third case both files fail. Only one key is read, and the message shown at that wait
// names the later file, the tips file.
TEST(DatabaseFiles, AFileThatFailsIsPassedOverAndTheRunEndsWithItsMessage) {
  const struct {
    const char* blocked;  // a directory in the way
    const char* failing;  // writes fail
    const char* message;
    bool gamesWritten;
    bool tipsWritten;
  } cases[] = {
      {"DB_SPIEL.ASC", "", "DB_SPIEL.ASC", false, true},
      {"", "DB_TIPS.ASC", "DB_TIPS.ASC", true, false},
      {"DB_SPIEL.ASC", "DB_TIPS.ASC", "DB_TIPS.ASC", false, false},
  };
  for (const auto& c : cases) {
    DatabaseFiles d({"x"});
    FailingFiles files;
    files.failingName = c.failing;
    d.files = &files;
    if (*c.blocked != '\0') d.Block(std::string("DATABASE/") + c.blocked);
    EXPECT_EQ(d.Run(), ReportOutcome::Skipped) << c.message;
    EXPECT_TRUE(d.screen.backend.ScriptDone()) << c.message;
    const ScreenCells& shown = d.screen.backend.ScreensAtKeys().at(0);
    const std::string message = "Datei " + d.config.VDBSE + c.message + " konnte nicht angelegt werden";
    // VDBSE ends in a backslash, so the message path is the directory followed directly by the
    // name.
    EXPECT_EQ(d.config.VDBSE, d.Directory("DATABASE\\"));
    EXPECT_NE(RowText(shown, 12).find(message), std::string::npos) << c.message;
    EXPECT_NE(RowText(shown, 24).find("<Taste>"), std::string::npos) << c.message;
    // A file that was passed over reads as empty.
    EXPECT_EQ(d.Read("DATABASE/DB_SPIEL.ASC"), c.gamesWritten ? ExpectedGames() : "");
    EXPECT_EQ(d.Read("DATABASE/DB_TIPS.ASC"), c.tipsWritten ? ExpectedTips() : "");
    EXPECT_EQ(d.screen.Row(12).substr(1, 78), std::string(78, ' ')) << c.message;
  }
}

}  // namespace
