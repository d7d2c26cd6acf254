#include "reports/all_reports.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/file_names.h"
#include "scoring/participant_order.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"
#include "support/action_fixture.h"
#include "support/listing_files.h"
#include "support/report_season.h"

namespace {

const char* const kFolders[] = {"HISCORE", "TABELLEN", "TIPS", "SPIELTAG", "DATABASE"};

// F9 with "alle" as the output menu starts it: the participants in ID order, scored up
// to the last counting matchday.
ReportOutcome AllReports(Context& ctx) {
  SortParticipants(ctx.season.players, SortKey::Id);
  ScoreParticipants(ctx.season, ctx.config, 1,
                    LastCountedMatchday(ctx.config, ctx.season.players.front()));
  return WriteAllReports(ctx, -1, 0);
}

// Every file below the report folders by folder and name, with its bytes.
std::map<std::string, std::string> ReportFiles(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const char* folder : kFolders) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path + "/" + folder)) {
      const std::string name = std::string(folder) + "/" + entry.path().filename().string();
      files[name] = dir.Read(name);
    }
  }
  return files;
}

std::string OtherCase(std::string name) {
  for (char& ch : name) {
    const auto byte = static_cast<unsigned char>(ch);
    ch = static_cast<char>(std::islower(byte) ? std::toupper(byte) : std::tolower(byte));
  }
  return name;
}

void ExpectEveryFolderListedOnceAtMost(const ListingFiles& files) {
  for (const auto& [folder, times] : files.listed) EXPECT_LE(times, 1) << folder;
}

// A full run lists each folder once, whether it creates every file or replaces files
// that lie there under another case, which keep their names and get the same bytes.
TEST(AllReports, EachFolderListedOnceAndFilesOfAnotherCaseReplaced) {
  ActionFixture run;
  run.season = ReportSeason();
  UseReportDirectories(run.config, run.dir.path);
  ListingFiles files;
  run.files = &files;
  Context ctx = run.Ctx();
  ASSERT_EQ(AllReports(ctx), ReportOutcome::Written);
  for (const char* folder : kFolders) {
    EXPECT_EQ(files.listed[run.dir.path + "/" + folder + "/"], 1) << folder;
  }
  ExpectEveryFolderListedOnceAtMost(files);
  const std::map<std::string, std::string> written = ReportFiles(run.dir);
  ASSERT_GT(written.size(), 50u);

  std::map<std::string, std::string> expected;
  for (const auto& [name, bytes] : written) {
    std::filesystem::remove(run.dir.path + "/" + name);
    const std::size_t slash = name.find('/');
    const std::string planted = name.substr(0, slash + 1) + OtherCase(name.substr(slash + 1));
    run.dir.Write(planted, "an older run");
    expected[planted] = bytes;
  }
  files.listed.clear();
  ASSERT_EQ(AllReports(ctx), ReportOutcome::Written);
  EXPECT_EQ(ReportFiles(run.dir), expected);
  ExpectEveryFolderListedOnceAtMost(files);
}

// A terminal whose operator changes the disk while the program waits for the next key.
struct ActingBackend : TestBackend {
  using TestBackend::TestBackend;
  std::function<void()> whileWaiting;
  KeyPress ReadKey(const ScreenCells& cells) override {
    if (whileWaiting) std::exchange(whileWaiting, nullptr)();
    return TestBackend::ReadKey(cells);
  }
};

// Every report folder is one folder, OUT, and the first tip list cannot be written there
// (a directory is in the way), so that F9 passes over it and waits for a key.
struct OneFolder {
  OneFolder() {
    run.season = ReportSeason();
    for (std::string* setting : {&run.config.VTIPS, &run.config.VSTAG, &run.config.VTABS,
                                 &run.config.VHIGH, &run.config.VDBSE}) {
      *setting = run.Directory("OUT");
    }
    std::filesystem::create_directories(run.dir.path + "/OUT/" +
                                        ParticipantTipListName(run.config, 0));
  }
  // F9, with `whileWaiting` done while it waits for the key.
  ReportOutcome Run(std::function<void()> whileWaiting) {
    ActingBackend backend(KeyScript({"x"}));
    backend.whileWaiting = std::move(whileWaiting);
    Console con(backend, [] { return 123456; });
    Context ctx{con, run.config, run.season, files, run.clock, ""};
    const ReportOutcome outcome = AllReports(ctx);
    EXPECT_TRUE(backend.ScriptDone());
    return outcome;
  }

  ActionFixture run;
  ListingFiles files;
  const std::string table = LeagueTableFileName(run.config, 0, TableFile::Short);
};

// Meanwhile the operator drops in a table file under another case, which the tables
// then replace under its own name, as they would with no listing kept.
TEST(AllReports, WhatTheOperatorChangesDuringAWaitIsSeen) {
  OneFolder untouched;
  ASSERT_EQ(untouched.Run({}), ReportOutcome::Skipped);
  const std::string bytes = untouched.run.dir.Read("OUT/" + untouched.table);
  ASSERT_FALSE(bytes.empty());

  OneFolder changed;
  const std::string dropped = "OUT/" + OtherCase(changed.table);
  EXPECT_EQ(changed.Run([&] { changed.run.dir.Write(dropped, "the operator's"); }),
            ReportOutcome::Skipped);
  EXPECT_FALSE(std::filesystem::exists(changed.run.dir.path + "/OUT/" + changed.table));
  EXPECT_EQ(changed.run.dir.Read(dropped), bytes);
}

}  // namespace
