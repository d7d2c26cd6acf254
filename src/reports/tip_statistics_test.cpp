/*
 * Checks WriteTipStatistics on a season of three participants with two played matchdays, comparing
 * whole files with tables built by OverallFile and ParticipantFile. The expected numbers are
 * worked out below. With the fixture's settings a toto hit is worth 2 and a difference or exact
 * hit 1 each, as the STPKT 0 case shows, and places follow the running totals, with ties sharing a
 * place. Further cases cover the frame and umlaut switches, the choice of participant, empty
 * seasons, sums beyond 16 bits, the state left behind, the progress dots and files that cannot be
 * created or written.
 */
#include "platform/posix_files.h"
#include "reports/tip_statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/failing_files.h"
#include "support/report_run.h"
#include "support/season_builder.h"
#include "support/statistics_season.h"
#include "support/text_lines.h"

namespace {

// The overall table: head, the matchday lines, the totals line between empty lines and
// the bottom border without a line end.
std::string OverallFile(std::initializer_list<std::string_view> matchdays,
                        std::string_view totals) {
  // Cp437Lines ends each line; the bottom border is appended without one, so the file ends without
  // a line end.
  std::string text = Cp437Lines({
      "╔═════════════════════════════════════════╗",
      "║                                         ║",
      "║          Tip-Statistik gesamt           ║",
      "║                                         ║",
      "║Stg Tips  Toto  Diff   Erg   Pkt Pkt/Tip ║",
      "║                                         ║",
  });
  text += Cp437Lines(matchdays);
  text += Cp437Lines({"║                                         ║", totals,
                      "║                                         ║"});
  return text + Cp437("╚═════════════════════════════════════════╝");
}

// A participant's table, the same way, with the name line of its head.
std::string ParticipantFile(std::string_view name, std::initializer_list<std::string_view> matchdays,
                            std::string_view totals) {
  std::string text = Cp437Lines({
      "╔══════════════════════════════════════════════╗",
      "║                                              ║",
      "║              Tip-Statistik von               ║",
      name,
      "║                                              ║",
      "║Stg  Tip  Pos  Toto  Diff   Erg   Pkt Pkt/Stg ║",
      "║                                              ║",
  });
  text += Cp437Lines(matchdays);
  text += Cp437Lines({"║                                              ║", totals,
                      "║                                              ║"});
  return text + Cp437("╚══════════════════════════════════════════════╝");
}

// Matchday 1: two tips, 12×2 + 5 + 6 = 35 points, 17.50 each. Matchday 2: one tip, 5×2 + 1 + 5 =
// 16. Totals: 51 over 3 tips, 17.00.
const std::string kOverall = OverallFile(
    {
        "║ 01    2    12     5     6    35  17.50  ║",
        "║ 02    1     5     1     5    16  16.00  ║",
    },
    "║ --    3    17     6    11    51  17.00  ║");

// Matchday 2 does not count: its hits 1, 0, 0 stay out of the totals while its 2 points raise the
// sum to 26 over one counted matchday. Place 1 both times: 24 leads after matchday 1, and 26 ties
// for first after matchday 2.
const std::string kAnna = ParticipantFile(
    "║                  Anna Berg                   ║",
    {
        "║ 01    +    1     8     3     5    24  24.00  ║",
        "║ 02    -    1     1     0     0     2  26.00  ║",
    },
    "║ --    1    1     8     3     5    26  26.00  ║");

// Second after matchday 1 with 11 behind 24; third after matchday 2 behind two totals of 26.
const std::string kCarl = ParticipantFile(
    "║                  Carl Dorn                   ║",
    {
        "║ 01    +    2     4     2     1    11  11.00  ║",
        "║ 02    -    3     0     0     0     0  11.00  ║",
    },
    "║ --    1    3     4     2     1    11  11.00  ║");

// Matchday 1 does not count for him: its 10 points add, the average stays 0.00 until
// matchday 2 counts.
const std::string kJuergen = ParticipantFile(
    "║                Jürgen Bäcker                 ║",
    {
        "║ 01    -    3     4     2     0    10   0.00  ║",
        "║ 02    +    1     5     1     5    16  26.00  ║",
    },
    "║ --    1    1     5     1     5    26  26.00  ║");

// ID;matchday;place;toto;difference;exact;points;average, by ID and then by matchday.
const std::string kDatabaseLines = Cp437Lines({
    "1;1;1;8;3;5;24;24.00",
    "1;2;1;1;0;0;2;26.00",
    "2;1;2;4;2;1;11;11.00",
    "2;2;3;0;0;0;0;11.00",
    "3;1;3;4;2;0;10;0.00",
    "3;2;1;5;1;5;16;26.00",
});

struct Statistics : ReportRun {
  explicit Statistics(std::initializer_list<std::string_view> keys = {}) : ReportRun(keys) {
    season = StatisticsSeason();
  }
  ReportOutcome Run(int participant) {
    Context ctx = Ctx();
    return WriteTipStatistics(ctx, participant);
  }
  std::string Overall() const { return Read("DATABASE/STAT9899.ASC"); }
  // Prefixes "00", which gives the three-digit ID only for the one-digit IDs used here.
  std::string Table(int id) const { return Read("TABELLEN/00" + std::to_string(id) + "9899.STK"); }
  std::string DatabaseFile() const { return Read("DATABASE/DB_STAT.ASC"); }
};

// The full run waits for no key.
TEST(TipStatistics, AllParticipantsWriteTheOverallTableEveryTableAndTheirLines) {
  Statistics s;
  EXPECT_EQ(s.Run(-1), ReportOutcome::Written);
  EXPECT_EQ(s.Overall(), kOverall);
  EXPECT_EQ(s.Table(1), kAnna);
  EXPECT_EQ(s.Table(2), kCarl);
  EXPECT_EQ(s.Table(3), kJuergen);
  EXPECT_EQ(s.DatabaseFile(), kDatabaseLines);
  EXPECT_EQ(s.Names("TABELLEN"), (std::vector<std::string>{"0019899.STK", "0029899.STK",
                                                           "0039899.STK"}));
  EXPECT_EQ(s.screen.backend.ScreensAtKeys().size(), 0u);
}

// With STPKT 0 toto hits are not even counted, so the Toto column drops to 0. Matchday 1 then
// gives 5 + 6 = 11 points over 2 tips, 5.50, and the participant averages shrink to 8.00 and 3.00.
TEST(TipStatistics, TendencyPointsZeroCountNoTendencies) {
  Statistics s;
  s.config.STPKT = 0;
  s.Run(-1);
  EXPECT_EQ(s.Overall(), OverallFile(
                             {
                                 "║ 01    2     0     5     6    11   5.50  ║",
                                 "║ 02    1     0     1     5     6   6.00  ║",
                             },
                             "║ --    3     0     6    11    17   5.67  ║"));
  EXPECT_EQ(s.DatabaseFile(), Cp437Lines({
                                  "1;1;1;0;3;5;8;8.00",
                                  "1;2;1;0;0;0;0;8.00",
                                  "2;1;2;0;2;1;3;3.00",
                                  "2;2;3;0;0;0;0;3.00",
                                  "3;1;3;0;2;0;2;0.00",
                                  "3;2;1;0;1;5;6;8.00",
                              }));
}

TEST(TipStatistics, WithoutFrameAndUmlauts) {
  Statistics s;
  s.config.SRAHM = false;
  s.config.SAUSG = false;
  s.Run(3);
  EXPECT_EQ(s.Table(3), Cp437Lines({
                            "                                                ",
                            "               Tip-Statistik von                ",
                            "                Juergen Baecker                 ",
                            "                                                ",
                            " Stg  Tip  Pos  Toto  Diff   Erg   Pkt Pkt/Stg  ",
                            "                                                ",
                            "  01    -    3     4     2     0    10   0.00   ",
                            "  02    +    1     5     1     5    16  26.00   ",
                            "                                                ",
                            "  --    1    1     5     1     5    26  26.00   ",
                            "                                                ",
                        }));
}

// Without a played matchday only the heads and an all-zero totals line remain, place 0 included,
// and the database file is still created, empty.
TEST(TipStatistics, NoPlayedMatchdayLeavesFramesHeadingsAndZeros) {
  Statistics s;
  s.season.players[0].tips = PlayerNode{}.tips;
  s.Run(-1);
  EXPECT_EQ(s.Overall(), OverallFile({}, "║ --    0     0     0     0     0   0.00  ║"));
  EXPECT_EQ(s.Table(2), ParticipantFile("║                  Carl Dorn                   ║", {},
                                        "║ --    0    0     0     0     0     0   0.00  ║"));
  EXPECT_TRUE(s.Exists("DATABASE/DB_STAT.ASC"));
  EXPECT_EQ(s.DatabaseFile(), "");
}

// Places are found over all participants, so participant 2's table matches the one from the full
// run.
TEST(TipStatistics, OneParticipantGetsTheTableOfTheRunForAll) {
  Statistics s;
  EXPECT_EQ(s.Run(2), ReportOutcome::Written);
  EXPECT_EQ(s.Table(2), kCarl);
  EXPECT_EQ(s.DatabaseFile(), Cp437Lines({"2;1;2;4;2;1;11;11.00", "2;2;3;0;0;0;0;11.00"}));
  EXPECT_EQ(s.Names("TABELLEN"), std::vector<std::string>{"0029899.STK"});
  EXPECT_FALSE(s.Exists("DATABASE/STAT9899.ASC"));
}

// Participant 0 writes the overall table and an empty database file, and no table.
TEST(TipStatistics, TheResultsAloneWriteTheOverallTableAndAnEmptyStatisticsFile) {
  Statistics s;
  EXPECT_EQ(s.Run(0), ReportOutcome::Written);
  EXPECT_EQ(s.Overall(), kOverall);
  EXPECT_TRUE(s.Exists("DATABASE/DB_STAT.ASC"));
  EXPECT_EQ(s.DatabaseFile(), "");
  EXPECT_TRUE(s.Names("TABELLEN").empty());
}

// Only the results record remains; its two played matchdays still give two matchday lines, all
// zero.
TEST(TipStatistics, WithoutParticipantsEveryCountIsZero) {
  Statistics s;
  s.season.players.resize(1);
  EXPECT_EQ(s.Run(-1), ReportOutcome::Written);
  EXPECT_EQ(s.Overall(), OverallFile(
                             {
                                 "║ 01    0     0     0     0     0   0.00  ║",
                                 "║ 02    0     0     0     0     0   0.00  ║",
                             },
                             "║ --    0     0     0     0     0   0.00  ║"));
  EXPECT_EQ(s.DatabaseFile(), "");
  EXPECT_TRUE(s.Names("TABELLEN").empty());
}

// 20 participants hit every game of 34 matchdays exactly, each game worth 11 points: the
// season's 67320 points over 680 tipped matchdays average 99.00, although the sum no
// longer fits a record's 16-bit points.
TEST(TipStatistics, SeasonTotalsBeyondSixteenBits) {
  Statistics s;
  s.season = SeasonWith(20);
  s.config.STPKT = 5;
  s.config.SDPKT = 3;
  s.config.SEPKT = 3;
  // Every record, the results included, gets the same tips on all matchdays, so each game is a
  // toto, difference and exact hit at once, 5 + 3 + 3 = 11 points.
  for (PlayerNode& node : s.season.players) FillMatchdays(node, 1, 34, {2, 0});
  s.Run(0);
  const std::string overall = s.Overall();
  // Per matchday: 20 × 9 = 180 hits of each kind and 180 × 11 = 1980 points, 99 per tip. The
  // season is 34 times that, so its 67320 points pass 65535.
  EXPECT_NE(overall.find(Cp437("║ 34   20   180   180   180  1980  99.00  ║")), std::string::npos);
  EXPECT_NE(overall.find(Cp437("║ --  680  6120  6120  6120 67320  99.00  ║")), std::string::npos);
}

// For each selection the list starts as 0, 3, 2, 1 with scores marked fresh. It ends in ID order
// and marked stale, with totals after matchday 2, previousPoints after matchday 1, and each rank
// the place after matchday 2.
TEST(TipStatistics, LeavesTheTotalsOfTheLastPlayedMatchdayRanksAndIdOrder) {
  for (const int participant : {-1, 0, 2}) {
    Statistics s;
    PlayerList& players = s.season.players;
    std::swap(players[1], players[3]);  // 3, 2, 1
    s.season.scoresStale = false;
    s.Run(participant);
    EXPECT_EQ(IdsInOrder(players), (std::vector<int>{0, 1, 2, 3})) << participant;
    EXPECT_TRUE(s.season.scoresStale);
    const struct {
      int totalPoints, previousPoints, countedMatchdays, rank;
      const char* average;
    } expected[] = {{26, 24, 1, 1, "26.00"}, {11, 11, 1, 3, "11.00"}, {26, 10, 1, 1, "26.00"}};
    for (int i = 0; i < 3; ++i) {
      const PlayerNode& node = players[static_cast<std::size_t>(i + 1)];
      EXPECT_EQ(node.totalPoints, expected[i].totalPoints) << node.id;
      EXPECT_EQ(node.previousPoints, expected[i].previousPoints) << node.id;
      EXPECT_EQ(node.countedMatchdays, expected[i].countedMatchdays) << node.id;
      EXPECT_EQ(node.rank, expected[i].rank) << node.id;
      EXPECT_EQ(node.averageText, expected[i].average) << node.id;
    }
  }
}

// Records row 12 each time the screen is shown during the run.
class ProgressRows : public TestBackend {
 public:
  // Called each time the console shows progress, so every dot leaves one recorded row.
  void ShowProgress(const ScreenCells& cells) override {
    rows.push_back(RowText(cells, 12));
    TestBackend::ShowProgress(cells);
  }
  std::vector<std::string> rows;
};

TEST(TipStatistics, ADotGrowsForEveryMatchdayBehindTheHeader) {
  Statistics s;
  ProgressRows backend;
  // A console of its own, so every progress call reaches ProgressRows.
  Console con(backend, [] { return 123456; });
  Context ctx{con, s.config, s.season, RealFileSystem(), s.clock, s.dir.path + "/"};
  WriteTipStatistics(ctx, 1);
  std::vector<std::string> dots;
  for (const std::string& row : backend.rows) {
    // The text starts at index 19, and three places past it are read too, so the dots show as they
    // grow: one, then two.
    if (row.find("Berechne Daten") != std::string::npos) dots.push_back(row.substr(19, 17));
  }
  EXPECT_EQ(dots, (std::vector<std::string>{"Berechne Daten.  ", "Berechne Daten.. "}));
  // At the end the header is drawn again and the message row is cleared.
  EXPECT_NE(RowText(con.Cells(), 2).find("KORVANT 1.16"), std::string::npos);
  EXPECT_EQ(RowText(con.Cells(), 12).substr(1, 78), std::string(78, ' '));
}

// The single key closes the single prompt. A blocked overall or database file leaves no table.
// Swapping participants 1 and 2 shows that tables follow ID order, not list order: with table 2
// blocked, table 1 is written first and table 3 never. Every case ends in ID order and marked
// stale.
TEST(TipStatistics, AFileThatCannotBeCreatedAbandonsTheRun) {
  const struct {
    const char* blocked;
    std::vector<std::string> tables;
  } cases[] = {
      {"DATABASE/STAT9899.ASC", {}},
      {"DATABASE/DB_STAT.ASC", {}},
      {"TABELLEN/0029899.STK", {"0019899.STK", "0029899.STK"}},
  };
  for (const auto& c : cases) {
    Statistics s({"x"});
    s.Block(c.blocked);
    std::swap(s.season.players[1], s.season.players[2]);
    EXPECT_EQ(s.Run(-1), ReportOutcome::Abandoned) << c.blocked;
    EXPECT_TRUE(s.screen.backend.ScriptDone()) << c.blocked;
    const ScreenCells& shown = s.screen.backend.ScreensAtKeys().at(0);
    EXPECT_NE(RowText(shown, 12).find("Kann Datei nicht erstellen!"), std::string::npos)
        << c.blocked;
    EXPECT_NE(RowText(shown, 24).find("<Taste>"), std::string::npos) << c.blocked;
    EXPECT_EQ(s.Names("TABELLEN"), c.tables) << c.blocked;
    EXPECT_EQ(s.Table(1), c.tables.empty() ? "" : kAnna) << c.blocked;
    EXPECT_EQ(IdsInOrder(s.season.players), (std::vector<int>{0, 1, 2, 3})) << c.blocked;
    EXPECT_TRUE(s.season.scoresStale) << c.blocked;
  }
}

TEST(TipStatistics, AFailedWriteAbandonsTheRunAndRemovesTheFile) {
  // A failed write to any of the three files abandons the run and leaves that file in neither
  // directory.
  for (const char* name : {"STAT9899.ASC", "0019899.STK", "DB_STAT.ASC"}) {
    Statistics s({"x"});
    FailingFiles files;
    files.failingName = name;
    s.files = &files;
    EXPECT_EQ(s.Run(-1), ReportOutcome::Abandoned) << name;
    EXPECT_TRUE(s.screen.backend.ScriptDone()) << name;
    EXPECT_TRUE(s.season.scoresStale) << name;
    EXPECT_FALSE(s.Exists(std::string("DATABASE/") + name)) << name;
    EXPECT_FALSE(s.Exists(std::string("TABELLEN/") + name)) << name;
  }
}

}  // namespace
