#include "app/headless_import.h"

#include <gtest/gtest.h>

#include "app/program_arguments.h"
#include "platform/posix_files.h"
#include "platform/program_end.h"
#include "support/demo_season.h"
#include "support/failing_files.h"
#include "support/headless_call.h"

namespace {

// `korvant import` on the season of a temporary directory.
struct ImportRun : HeadlessCall {
  explicit ImportRun(const TempDir& dir, FileSystem& files = RealFileSystem())
      : HeadlessCall(
            [&dir](const HeadlessEnvironment& environment) {
              return ImportWithoutScreen(environment, ProgramDirectoryOf(dir.path));
            },
            files) {}
};

TEST(ImportWithoutScreen, WritesWhatF4AndF10WriteOnTheScreen) {
  BuiltDemoSeason demo;
  ASSERT_EQ(demo.built, 0);
  TempDir onScreen;
  TempDir headless;
  demo.CopyTo(onScreen);
  demo.CopyTo(headless);
  const ScreenRun screen(onScreen.path, {"F4", "x", "F10"});
  ASSERT_EQ(screen.code, 0);
  const ImportRun run(headless);
  ASSERT_EQ(run.code, 0) << run.message;

  // The log, the participant file and the game dates, byte for byte; nothing else.
  const auto written = FilesBelow(headless);
  EXPECT_EQ(written, FilesBelow(onScreen));
  EXPECT_NE(written.at("SYSTEM/KORVANT.DAT"), demo.Read("SYSTEM/KORVANT.DAT"));
  EXPECT_NE(written.at("SYSTEM/LOGFILE.TXT").find("FEHLER;0111;02;"), std::string::npos);
  // The block with the mistyped ID is told with its line of the tip file, then the four
  // counters the screen shows.
  EXPECT_EQ(run.out.str(),
            "Zeile 392: FEHLER;0111;02; kein Teilnehmer mit dieser ID\n"
            "Zeile  565\n"
            "Tips   21\n"
            "Okay   20\n"
            "Fehler 1\n");
}

TEST(ImportWithoutScreen, MissingTipFileIsLoggedAndEndsWithCode1) {
  BuiltDemoSeason demo;
  std::filesystem::remove(demo.path + "/SYSTEM/TIPS.ASC");
  const std::string season = demo.Read("SYSTEM/KORVANT.DAT");
  const ImportRun run(demo);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.message, "Datei TIPS.ASC nicht gefunden!");
  EXPECT_EQ(run.hostPath, demo.path + "/SYSTEM/TIPS.ASC");
  EXPECT_EQ(demo.Read("SYSTEM/LOGFILE.TXT"),
            "So 07.09.2025\r\n 18:30:05:42\r\nDatei TIPS.ASC nicht gefunden!\r\n");
  EXPECT_EQ(demo.Read("SYSTEM/KORVANT.DAT"), season);
  EXPECT_EQ(run.out.str(), "");
}

// A failure that the screen shows with "<Taste>" ends the run with its message instead
// of waiting for a key, and the participant file stays as it was.
TEST(ImportWithoutScreen, FailuresEndWithTheirMessage) {
  const struct {
    std::string failing;
    FailingFiles::Step step;
    std::string message;
  } cases[] = {
      {"LOGFILE.TXT", FailingFiles::Step::Create, "Kann LOGFILE-Datei nicht anlegen!"},
      {"LOGFILE.TXT", FailingFiles::Step::Write,
       "E/A-Fehler: SYSTEM\\LOGFILE.TXT kann nicht geschrieben werden"},
      {"TIPS.ASC", FailingFiles::Step::Read, "E/A-Fehler: TIPS.ASC kann nicht gelesen werden"},
      {"KORVANT.DAT", FailingFiles::Step::Rename,
       "Datei SYSTEM\\KORVANT.DAT kann nicht geschlossen werden"},
  };
  for (const auto& c : cases) {
    BuiltDemoSeason demo;
    const std::string season = demo.Read("SYSTEM/KORVANT.DAT");
    FailingFiles files;
    files.failingName = c.failing;
    files.failingStep = c.step;
    files.readableBytes = 4000;
    const ImportRun run(demo, files);
    EXPECT_EQ(run.code, 1) << c.failing;
    EXPECT_EQ(run.message, c.message) << c.failing;
    EXPECT_EQ(demo.Read("SYSTEM/KORVANT.DAT"), season) << c.failing;
    EXPECT_TRUE(demo.Temporaries("SYSTEM").empty()) << c.failing;
  }
}

}  // namespace
