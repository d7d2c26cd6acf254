/*
 * FileNotCreated and FinishReport are checked for the row they write, whether they wait for a key
 * and the outcome they give. FailingFiles makes writes to one named file fail. TempDir supplies a
 * host directory for the report, whose path the tests build with backslashes.
 */
#include "console/file_failure.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix_files.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

TEST(FileFailure, AbandonWaitsForAKeyAndSkipDoesNot) {
  // Abandon shows the message on row 10 and "<Taste>" on row 24, then consumes the one scripted
  // key "x".
  const FileFailure abandon{"Fehler beim Erstellen einer Statistik-Datei!", 10, OnFailure::Abandon};
  TestScreen s({"x"});
  EXPECT_EQ(FileNotCreated(s.con, abandon), ReportOutcome::Abandoned);
  EXPECT_TRUE(s.backend.ScriptDone());
  EXPECT_NE(s.Row(10).find("Fehler beim Erstellen einer Statistik-Datei!"), std::string::npos);
  EXPECT_NE(s.Row(24).find("<Taste>"), std::string::npos);

  const FileFailure skip{"Datei 005_9899.txt konnte nicht angelegt werden", 12, OnFailure::Skip};
  TestScreen t;
  EXPECT_EQ(FileNotCreated(t.con, skip), ReportOutcome::Skipped);
  // Skip writes the message without reading a key, so no screen was captured at a key.
  EXPECT_EQ(t.backend.ScreensAtKeys().size(), 0u);
  EXPECT_NE(t.Row(12).find("Datei 005_9899.txt konnte nicht angelegt werden"), std::string::npos);
}

TEST(FileFailure, FailedWriteIsReportedAndTheFileRemoved) {
  for (const OnFailure then : {OnFailure::Abandon, OnFailure::Skip}) {
    TempDir dir;
    FailingFiles files;
    files.failingName = "TIP05I.ERG";
    TestScreen s({"x"});
    ReportFile file(files, dir.path + "\\TIP05I.ERG", kHighScoreLineWidth);
    file.Line("Zeile");
    // Both outcomes show the same message and consume one key. Only the outcome differs.
    EXPECT_EQ(FinishReport(s.con, file, then),
              then == OnFailure::Abandon ? ReportOutcome::Abandoned : ReportOutcome::Skipped);
    EXPECT_TRUE(s.backend.ScriptDone());
    EXPECT_NE(s.Row(12).find("E/A-Fehler: " + dir.path + "\\TIP05I.ERG kann nicht geschrieben"),
              std::string::npos);
    // The removal is checked through the host form of the same path.
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/TIP05I.ERG"));
  }
}

TEST(FileFailure, FailedWriteInALongPathNamesTheBareFile) {
  TempDir dir;
  // The 40-character folder pushes the full message past 78 characters, so only the bare file name
  // is used.
  const std::string folder(40, 'D');
  std::filesystem::create_directories(dir.path + "/" + folder);
  FailingFiles files;
  files.failingName = "TIP05I.ERG";
  TestScreen s({"x"});
  ReportFile file(files, dir.path + "\\" + folder + "\\TIP05I.ERG", kHighScoreLineWidth);
  file.Line("Zeile");
  EXPECT_EQ(FinishReport(s.con, file, OnFailure::Abandon), ReportOutcome::Abandoned);
  const std::string message = "E/A-Fehler: TIP05I.ERG kann nicht geschrieben werden";
  // The message is 52 characters long, and centred on 80 columns it runs from column 15 to column
  // 66.
  EXPECT_EQ(s.Text(12, 41 - 26, 40 + 26), message);
}

TEST(FileFailure, WrittenReportNeedsNoKey) {
  TempDir dir;
  TestScreen s;
  ReportFile file(RealFileSystem(), dir.path + "\\OK.TXT", kTableLineWidth);
  file.Line("Zeile");
  // A written report reads no key, and its line ends in CR LF.
  EXPECT_EQ(FinishReport(s.con, file, OnFailure::Abandon), ReportOutcome::Written);
  EXPECT_EQ(dir.Read("OK.TXT"), "Zeile\r\n");
}

}  // namespace
