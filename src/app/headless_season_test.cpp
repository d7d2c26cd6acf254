#include "app/headless_season.h"

#include <gtest/gtest.h>

#include "app/headless_import.h"
#include "app/headless_reports.h"
#include "app/program_arguments.h"
#include "platform/cp437.h"
#include "platform/posix_files.h"
#include "support/demo_season.h"
#include "support/headless_call.h"

namespace {

// The two commands on the season of a temporary directory.
std::vector<HeadlessCall::Command> Commands(const TempDir& dir) {
  const std::string directory = ProgramDirectoryOf(dir.path);
  return {
      [directory](const HeadlessEnvironment& environment) {
        return ImportWithoutScreen(environment, directory);
      },
      [directory](const HeadlessEnvironment& environment) {
        return ReportsWithoutScreen(environment, directory, {}, true);
      },
  };
}

// Both commands hold the season's lock: while another program holds it they end with
// code 1 and the message, before they write anything; once it is free they run.
TEST(HeadlessSeason, CommandsAreRefusedWhileAnotherProgramHoldsTheSeason) {
  for (const std::size_t command : {0u, 1u}) {
    BuiltDemoSeason demo;
    std::unique_ptr<HeldLock> screenProgram;
    ASSERT_EQ(RealFileSystem().LockFile(demo.path + "/SYSTEM/KORVANT.LCK", screenProgram),
              LockResult::Held);
    const auto before = FilesBelow(demo);
    const HeadlessCall refused(Commands(demo)[command]);
    EXPECT_EQ(refused.code, 1) << command;
    EXPECT_EQ(refused.message,
              Cp437("Die Saison in SYSTEM\\ ist schon in einem anderen korvant geöffnet."));
    EXPECT_EQ(FilesBelow(demo), before) << command;
    EXPECT_EQ(refused.out.str(), "") << command;
    screenProgram.reset();
    const HeadlessCall run(Commands(demo)[command]);
    EXPECT_EQ(run.code, 0) << command << run.message;
    EXPECT_NE(run.out.str(), "") << command;
  }
}

// A notice of loading, after which the screen goes on with a key, goes to err and the
// command goes on; a participant file without a record, on which the screen does
// nothing at F4 and F5, ends the command with code 1.
TEST(HeadlessSeason, NoticesOfLoadingAndNoRecord) {
  for (const std::size_t command : {0u, 1u}) {
    BuiltDemoSeason demo;
    std::string settings = demo.Read("KORVANT.CFG");
    settings.replace(settings.find("stpid='7'"), 9, "stpid='9'");
    demo.Write("KORVANT.CFG", settings);
    const HeadlessCall run(Commands(demo)[command]);
    EXPECT_EQ(run.code, 0) << command << run.message;
    EXPECT_EQ(run.err.str(), "Tipper mit Default-ID 9 nicht vorhanden.\n") << command;

    demo.Write("SYSTEM/KORVANT.DAT", "");
    const HeadlessCall empty(Commands(demo)[command]);
    EXPECT_EQ(empty.code, 1) << command;
    EXPECT_EQ(empty.message, "Die Datei SYSTEM\\KORVANT.DAT hat keinen Datensatz.") << command;
    EXPECT_EQ(empty.out.str(), "") << command;
  }
}

}  // namespace
