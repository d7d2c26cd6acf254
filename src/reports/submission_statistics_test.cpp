/*
 * Runs the submission statistics on the fixture season and checks the whole file, the second
 * half's columns with a configured name, the cleared status row, and that a file that cannot be
 * created or written abandons the run.
 */
#include "reports/submission_statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "support/failing_files.h"
#include "support/report_run.h"
#include "support/statistics_season.h"
#include "support/text_lines.h"

namespace {

struct Submission : ReportRun {
  explicit Submission(std::initializer_list<std::string_view> keys = {}) : ReportRun(keys) {
    season = StatisticsSeason();
  }
  ReportOutcome Run() {
    Context ctx = Ctx();
    return WriteSubmissionStatistics(ctx);
  }
};

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(SubmissionStatistics, ARowPerRecordWithItsCountingMatchdays) {
  Submission s;
  EXPECT_EQ(s.Run(), ReportOutcome::Written);
  const std::string heading =
      "ID  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 ID"
      " 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 ID";
  // The results count on matchdays 1 and 2 (matchday 3 holds two results), Anna on 1,
  // Carl on 1 and Jürgen on 2 (four tips on matchday 1 are too few).
  const std::string expected = Cp437Lines({
      heading,
      "000 +  + " + Blanks(45) + "000" + Blanks(51) + "000",
      "001 +    " + Blanks(45) + "001" + Blanks(51) + "001",
      "002 +    " + Blanks(45) + "002" + Blanks(51) + "002",
      "003    + " + Blanks(45) + "003" + Blanks(51) + "003",
  });
  // Rows are one longer because the ID has three characters: "000 +  + " covers matchdays 1 and 2,
  // 45 blanks cover 3 to 17, and 51 blanks cover 18 to 34.
  EXPECT_EQ(heading.size(), 110u);
  EXPECT_EQ(s.Read("DATABASE/ABGABE.ASC"), expected);
  EXPECT_EQ(s.screen.Row(12).substr(1, 78), Blanks(78));
}

TEST(SubmissionStatistics, TheSecondHalfOfTheSeasonAndTheConfiguredName) {
  Submission s;
  s.config.SABGA = "TIPABG.TXT";
  s.season.players.resize(2);
  // Record 1's tips are reset to an empty record's, so only the matchdays filled next can count.
  s.season.players[1].tips = PlayerNode{}.tips;
  FillMatchdays(s.season.players[1], 17, 18, {1, 1});
  FillMatchdays(s.season.players[1], 34, 34, {1, 1});
  s.Run();
  // Matchdays 1 to 16 take 48 blanks, then come 17, the ID, 18, 45 blanks for 19 to 33, 34 and the
  // ID: 111 characters.
  const std::string row = "001" + Blanks(48) + " + 001 + " + Blanks(45) + " + 001";
  EXPECT_EQ(row.size(), 111u);
  // Position 112 skips the 110-character heading and its CR LF.
  EXPECT_EQ(s.Read("DATABASE/TIPABG.TXT").substr(112),
            Cp437Lines({"000 +  + " + Blanks(45) + "000" + Blanks(51) + "000", row}));
}

TEST(SubmissionStatistics, AFileThatCannotBeCreatedOrWrittenAbandonsTheRun) {
  // The scripted key "x" answers the failure message, and ScriptDone checks that it was used.
  Submission blocked({"x"});
  blocked.Block("DATABASE/ABGABE.ASC");
  EXPECT_EQ(blocked.Run(), ReportOutcome::Abandoned);
  EXPECT_NE(blocked.screen.Row(12).find("Kann Datei ABGABE.ASC nicht erstellen!"),
            std::string::npos);
  EXPECT_TRUE(blocked.screen.backend.ScriptDone());

  Submission failing({"x"});
  FailingFiles files;
  files.failingName = "ABGABE.ASC";
  failing.files = &files;
  EXPECT_EQ(failing.Run(), ReportOutcome::Abandoned);
  EXPECT_TRUE(failing.screen.backend.ScriptDone());
  // A failed write leaves no file behind.
  EXPECT_FALSE(failing.Exists("DATABASE/ABGABE.ASC"));
}

}  // namespace
