/*
 * Runs WriteConfiguration against a temporary program directory. Each case builds a WriterSetup
 * and picks a file system: the real disk, one that fails at a chosen step, or one that records the
 * screen when a file is opened. It then runs the writer and checks three things: the screen as it
 * stood at the first key wait, the files left in the directory, and the settings in memory.
 */
#include "app/configuration_writing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/config_file.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/posix_files.h"
#include "support/failing_files.h"
#include "support/fixture_season.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

const std::string kOldConfiguration = "; alt\r\nSTPKT='2'\r\nVXP='XP'\r\n";

// Holds everything a Context is built from; the default single SPACE key answers the key prompt
// that follows the outcome message.
struct WriterSetup {
  explicit WriterSetup(std::initializer_list<std::string_view> keys = {"SPACE"}) : screen(keys) {}
  Context ContextWith(FileSystem& files) {
    // The file system must be told the same directory the Context carries, so both work in the
    // temporary folder.
    files.SetProgramDirectory(dir.DosPath());
    return Context{screen.con, config, season, files, clock, dir.DosPath()};
  }
  // The first key wait is the outcome message, so its rows show the result; at() throws if no key
  // was ever awaited.
  std::string ScreenRowAtKey(int row) const {
    return RowText(screen.backend.ScreensAtKeys().at(0), row);
  }

  TempDir dir;
  PosixFileSystem disk;
  TestScreen screen;
  Config config;
  Season season;
  FixedClock clock{Date{1999, 5, 29, 6}};
};

// Every failing step must leave the old file, no extra file and the setting in memory, with a
// message matching the step; the four steps before the rename all report that KORVANT.TMP could
// not be created.
TEST(ConfigurationWriting, WriterFailuresLeaveTheFileAndTheSettingsAndSayWhichStep) {
  using Step = FailingFiles::Step;
  const struct {
    Step fail;
    std::string message;
  } cases[] = {
      {Step::Read, "KORVANT.CFG nicht öffnen"},
      {Step::Create, "KORVANT.TMP nicht anlegen"},
      {Step::Permissions, "KORVANT.TMP nicht anlegen"},
      {Step::Write, "KORVANT.TMP nicht anlegen"},
      {Step::Sync, "KORVANT.TMP nicht anlegen"},
      {Step::Rename, "KORVANT.TMP nicht umbenennen!"},
  };
  for (const auto& c : cases) {
    WriterSetup setup;
    setup.dir.Write("KORVANT.CFG", kOldConfiguration);
    setup.config.STPKT = 5;
    FailingFiles files;
    files.failingName = "KORVANT.CFG";
    files.failingStep = c.fail;
    Context ctx = setup.ContextWith(files);
    EXPECT_FALSE(WriteConfiguration(ctx)) << c.message;
    EXPECT_TRUE(setup.screen.backend.ScriptDone());
    // The directory is converted from CP437 because screen rows are read back as UTF-8, as the
    // UTF-8 literals in the messages show.
    const std::string expected = "Kann Datei " + Cp437ToUtf8(ctx.programDirectory) + c.message;
    EXPECT_NE(setup.ScreenRowAtKey(12).find(expected), std::string::npos)
        << setup.ScreenRowAtKey(12);
    EXPECT_NE(setup.ScreenRowAtKey(24).find("<Taste>"), std::string::npos);
    EXPECT_EQ(setup.dir.Read("KORVANT.CFG"), kOldConfiguration);
    // Names("") lists the folder itself; finding only KORVANT.CFG shows that no KORVANT.TMP was
    // left behind.
    EXPECT_EQ(setup.dir.Names(""), std::vector<std::string>{"KORVANT.CFG"}) << c.message;
    EXPECT_EQ(setup.config.STPKT, 5);
  }
}

// Without a KORVANT.CFG the writer fails at the read step and creates no file at all.
TEST(ConfigurationWriting, WriterFindsNoFileToCopy) {
  WriterSetup setup;
  Context ctx = setup.ContextWith(setup.disk);
  EXPECT_FALSE(WriteConfiguration(ctx));
  EXPECT_NE(setup.ScreenRowAtKey(12).find("KORVANT.CFG nicht öffnen"), std::string::npos);
  EXPECT_TRUE(setup.dir.Names("").empty());
}

// A link planted at the temporary name of earlier versions is left alone, and so is the
// file it points to.
TEST(ConfigurationWriting, ALinkAtTheOldTemporaryNameIsNotWrittenThrough) {
  WriterSetup setup;
  setup.dir.Write("KORVANT.CFG", kOldConfiguration);
  setup.dir.Write("victim", "precious");
  ::chmod((setup.dir.path + "/victim").c_str(), 0600);
  std::filesystem::create_symlink(setup.dir.path + "/victim", setup.dir.path + "/KORVANT.TMP");
  setup.config.STPKT = 5;
  Context ctx = setup.ContextWith(setup.disk);
  EXPECT_TRUE(WriteConfiguration(ctx));
  EXPECT_NE(setup.dir.Read("KORVANT.CFG"), kOldConfiguration);
  EXPECT_FALSE(std::filesystem::is_symlink(setup.dir.path + "/KORVANT.CFG"));
  EXPECT_EQ(setup.dir.Read("victim"), "precious");
  EXPECT_EQ(std::filesystem::status(setup.dir.path + "/victim").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_TRUE(std::filesystem::is_symlink(setup.dir.path + "/KORVANT.TMP"));
  // Three names remain: KORVANT.CFG, victim and the untouched link, so no other temporary was left
  // behind.
  EXPECT_EQ(setup.dir.Names("").size(), 3u);
}

// Notes the screen as it stands when the writer opens the file.
class WatchingFiles : public PosixFileSystem {
 public:
  explicit WatchingFiles(const Console& con) : con_(con) {}
  std::unique_ptr<InputFile> OpenFile(const std::string& path) override {
    // Rows 10 and 24 hold the progress line and the wait hint; ClearRow wipes row 10 afterwards,
    // so they can only be seen while the file is open. Each call overwrites the rows recorded by
    // the one before.
    rowsWhileWriting = {RowText(con_.Cells(), 10), RowText(con_.Cells(), 24)};
    return PosixFileSystem::OpenFile(path);
  }
  std::vector<std::string> rowsWhileWriting;

 private:
  const Console& con_;
};

// Runs in the directory, and comes back.
struct InDirectory {
  explicit InDirectory(const std::string& path) : old(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  // Restoring in the destructor brings back the old working directory even if the writer throws.
  ~InDirectory() { std::filesystem::current_path(old); }
  std::filesystem::path old;
};

TEST(ConfigurationWriting, WriterShowsProgressAndTheFileItSaved) {
  WriterSetup setup;
  setup.dir.Write("KORVANT.CFG", "; Kopf\r\nstpkt='2'\r\n");
  setup.config.STPKT = 6;
  WatchingFiles files(setup.screen.con);
  Context ctx = setup.ContextWith(files);
  // An empty program directory makes the writer use relative paths, hence the change of working
  // directory below, and leaves only the bare file name in the messages.
  ctx.programDirectory = "";
  {
    InDirectory here(setup.dir.path);
    EXPECT_TRUE(WriteConfiguration(ctx));
  }
  ASSERT_EQ(files.rowsWhileWriting.size(), 2u);
  EXPECT_EQ(files.rowsWhileWriting[0],
            std::string(30, ' ') + "Schreibe KORVANT.CFG" + std::string(30, ' '));
  EXPECT_NE(files.rowsWhileWriting[1].find("Bitte warten..."), std::string::npos);
  // Row 10 is cleared once the writing ends.
  EXPECT_EQ(setup.ScreenRowAtKey(10), std::string(80, ' '));
  // The 61-character message starts at column 41 - 30 = 11, leaving 10 blanks before it and 9
  // after it.
  EXPECT_EQ(setup.ScreenRowAtKey(12), std::string(10, ' ') +
                                          "Die geänderte Konfiguration wurde in KORVANT.CFG "
                                          "gespeichert." +
                                          std::string(9, ' '));
  EXPECT_NE(setup.ScreenRowAtKey(24).find("<Taste>"), std::string::npos);
  // Only the value changes; the header comment, the lower-case key and the CRLF endings are kept.
  EXPECT_EQ(setup.dir.Read("KORVANT.CFG"), "; Kopf\r\nstpkt='6'\r\n");
  EXPECT_EQ(setup.dir.Names(""), std::vector<std::string>{"KORVANT.CFG"});
}

// The file on disk is in lower case; it is found and rewritten in place, and no upper-case copy
// appears.
TEST(ConfigurationWriting, WriterFindsTheFileInTheUpperCasedProgramDirectory) {
  WriterSetup setup;
  setup.dir.Write("korvant.cfg", "stpid='0'\r\n");
  setup.config.STPID = 3;
  Context ctx = setup.ContextWith(setup.disk);
  EXPECT_TRUE(WriteConfiguration(ctx));
  EXPECT_EQ(setup.dir.Read("korvant.cfg"), "stpid='3'\r\n");
  EXPECT_EQ(setup.dir.Names(""), std::vector<std::string>{"korvant.cfg"});
}

// With a full season file, only the lines of changed settings may differ, and the line count must
// stay the same.
TEST(ConfigurationWriting, WritingTheFixtureSeasonChangesOnlyTheNineLines) {
  FixtureSeasonCopy season;
  const std::string before = season.Read("KORVANT.CFG");
  TestScreen screen({"SPACE"});
  Config config = ParseConfiguration(before);
  config.STPID = 12;
  config.SUNEN = true;
  config.SFILE = "NEU.ASC";
  config.SMINI = 0;
  Season inMemory;
  FixedClock clock{Date{1999, 5, 29, 6}};
  PosixFileSystem disk;
  disk.SetProgramDirectory(season.path + "/");
  Context ctx{screen.con, config, inMemory, disk, clock, season.path + "/"};
  ASSERT_TRUE(WriteConfiguration(ctx));
  const std::string after = season.Read("KORVANT.CFG");
  const auto oldLines = SplitTextLines(before);
  const auto newLines = SplitTextLines(after);
  ASSERT_EQ(oldLines.size(), newLines.size());
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < newLines.size(); ++i) {
    // Lines are compared by position, which the equal sizes allow.
    if (newLines[i] != oldLines[i]) changed.push_back(newLines[i]);
  }
  EXPECT_EQ(changed, (std::vector<std::string>{"stpid='12'", "sunen='1'", "sfile='NEU.ASC'"}));
  // SMINI is never written: the file still asks for six tipped games.
  Config expected = config;
  expected.SMINI = 5;
  EXPECT_EQ(ParseConfiguration(after), expected);
}

}  // namespace
