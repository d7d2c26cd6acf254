/*
 * Tests DeleteLogFile against a temporary season directory. A table of cases prepares SYSTEM/ and
 * runs the deletion with a scripted key sequence. Each case then checks the message on row 12, the
 * key hint on row 24, that every scripted key was used, and how many directory entries are left. A
 * second test routes the deletion through a file system whose removal of one name fails, and
 * checks that the failure is reported, the action returns and the file stays.
 */
#include "app/log_file_deletion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/posix_files.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace {

// One row of the table: a label shown on failure, the name put into SLOGF, how SYSTEM/ is
// prepared, the tail of the expected message, and whether exactly one directory entry disappears.
struct LogCase {
  const char* what;
  const char* slogf;
  std::function<void(const TempDir&)> prepare;
  const char* message;  // behind "Datei " or "Kann Datei " and the path
  bool removed;
};

TEST(DeleteLogFile, DeletesTheFileNamedBySlogfOrSaysWhy) {
  // In the second case the file on disk is lowercase, yet it is found and removed for the
  // uppercase SLOGF name, and the message keeps the SLOGF spelling.
  const LogCase cases[] = {
      {"present", "LOGFILE.TXT",
       [](const TempDir& d) { d.Write("SYSTEM/LOGFILE.TXT", "OK;0001;01;\r\n"); },
       " wurde gelöscht!", true},
      {"other letter case on disk", "LOGFILE.TXT",
       [](const TempDir& d) { d.Write("SYSTEM/logfile.txt", "x"); }, " wurde gelöscht!", true},
      {"missing", "LOGFILE.TXT", [](const TempDir&) {}, " nicht finden!", false},
      {"a directory of that name", "LOGFILE.TXT",
       [](const TempDir& d) {
         // A directory carrying the log's name is not taken for the file: it is reported as not
         // found and stays in place.
         std::filesystem::create_directories(d.path + "/SYSTEM/LOGFILE.TXT");
       },
       " nicht finden!", false},
      {"another name", "IMPORT.LOG",
       [](const TempDir& d) {
         // Only the SLOGF name is deleted, so the other file stays and the entry count drops from
         // 2 to 1.
         d.Write("SYSTEM/LOGFILE.TXT", "x");
         d.Write("SYSTEM/IMPORT.LOG", "x");
       },
       " wurde gelöscht!", true},
  };
  for (const LogCase& c : cases) {
    TempDir dir;
    std::filesystem::create_directories(dir.path + "/SYSTEM");
    c.prepare(dir);
    // F3 started the action before, so it does not dismiss the message.
    TestContext t({"F3", "x"});
    // VDATA ends in a backslash as the program holds it, so the path in the message is VDATA
    // followed directly by SLOGF, for example ".../SYSTEM\LOGFILE.TXT".
    t.config.VDATA = dir.path + "/SYSTEM\\";
    t.config.SLOGF = c.slogf;
    const std::size_t before =
        std::distance(std::filesystem::directory_iterator(dir.path + "/SYSTEM"),
                      std::filesystem::directory_iterator());
    DeleteLogFile(t.ctx);

    const std::string path = t.config.VDATA + c.slogf;
    const std::string expected = (c.removed ? "Datei " : "Kann Datei ") + path + c.message;
    const auto& screens = t.screen.backend.ScreensAtKeys();
    // There are two key reads: F3 is read and ignored, then x ends the wait. The message is
    // checked on the screen captured when x was read.
    ASSERT_EQ(screens.size(), 2u) << c.what;
    EXPECT_NE(RowText(screens[1], 12).find(expected), std::string::npos) << c.what;
    EXPECT_EQ(TextAt(screens[1], 24, 73, 79), "<Taste>") << c.what;
    EXPECT_TRUE(t.screen.backend.ScriptDone()) << c.what;
    const std::size_t after =
        std::distance(std::filesystem::directory_iterator(dir.path + "/SYSTEM"),
                      std::filesystem::directory_iterator());
    // The count drops by one only in the removing cases and stays the same otherwise, so the
    // action neither creates nor removes anything else.
    EXPECT_EQ(after, before - (c.removed ? 1 : 0)) << c.what;
  }
}

TEST(DeleteLogFile, AFileThatCannotBeDeletedIsReportedAndTheActionReturns) {
  TempDir dir;
  dir.Write("SYSTEM/LOGFILE.TXT", "OK;0001;01;\r\n");
  // The deletion fails, as on a read-only medium.
  FailingFiles files;
  files.failingName = "LOGFILE.TXT";
  files.failingStep = FailingFiles::Step::Remove;
  TestContext t({"x"});
  t.config.VDATA = dir.path + "/SYSTEM\\";
  // The context is built by hand so that file calls go to FailingFiles, while console, settings,
  // season and clock come from the test context.
  Context ctx{t.screen.con, t.config, t.season, files, t.clock, ""};
  DeleteLogFile(ctx);  // returns instead of ending the program
  EXPECT_NE(t.screen.Row(12).find("Kann Datei " + t.config.VDATA + "LOGFILE.TXT nicht löschen!"),
            std::string::npos);
  EXPECT_EQ(t.screen.Text(24, 73, 79), "<Taste>");
  EXPECT_TRUE(t.screen.backend.ScriptDone());
  // The failed removal leaves the log file on disk.
  EXPECT_TRUE(std::filesystem::exists(dir.path + "/SYSTEM/LOGFILE.TXT"));
}

}  // namespace
