#include "reports/rehearsed_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/file_names.h"
#include "platform/posix_files.h"
#include "reports/all_reports.h"
#include "reports/database_files.h"
#include "scoring/participant_order.h"
#include "scoring/scoring_engine.h"
#include "scoring/scoring_queries.h"
#include "support/report_season.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

const char* const kFolders[] = {"HISCORE", "TABELLEN", "TIPS", "SPIELTAG", "DATABASE"};

// The machine's files, counting how often the program creates each file.
class CountingFiles : public PosixFileSystem {
 public:
  std::map<std::string, int> created;

 protected:
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override {
    ++created[path];
    return PosixFileSystem::DoCreateFile(path);
  }
};

// All that a run leaves behind.
struct RunResult {
  ReportOutcome outcome;
  std::map<std::string, std::string> files;
  std::vector<ScreenCells> screensAtKeys;
  ScreenCells screen;
  int cursorColumn;
  int cursorRow;
  int progressCalls;
  std::vector<int> idsInListOrder;
  std::vector<std::uint16_t> totals;
  Config config;
  std::map<std::string, int> created;
};

// F9 ("alle") or F8 on the report season in `dir`, whose report folders are emptied
// first; `block` names a report file made impossible by a directory in its place.
RunResult RunReports(const TempDir& dir, bool rehearsed, const std::string& writer,
              const std::string& block, std::initializer_list<std::string_view> keys) {
  for (const char* folder : kFolders) std::filesystem::remove_all(dir.path + "/" + folder);
  Config config;
  UseReportDirectories(config, dir.path);
  if (!block.empty()) std::filesystem::create_directories(dir.path + "/" + block);
  Season season = ReportSeason();
  ScoreParticipants(season, config, 1, LastCountedMatchday(config, season.players.front()));
  TestScreen screen(keys);
  CountingFiles files;
  FixedClock clock{{1998, 9, 12, 6}};
  Context ctx{screen.con, config, season, files, clock, ""};
  const ReportRun run = [&writer](Context& c) {
    return writer == "F8" ? WriteDatabaseFiles(c) : WriteAllReports(c, -1, 0);
  };
  RunResult result{rehearsed ? RunRehearsed(ctx, run) : run(ctx), {}, {}, {}, 0, 0, 0, {}, {}, config,
                   files.created};
  for (const char* folder : kFolders) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path + "/" + folder)) {
      const std::string name = std::string(folder) + "/" + entry.path().filename().string();
      result.files[name] = entry.is_regular_file() ? dir.Read(name) : "(directory)";
    }
  }
  result.screensAtKeys = screen.backend.ScreensAtKeys();
  result.screen = screen.con.Cells();
  result.cursorColumn = screen.con.CursorColumn();
  result.cursorRow = screen.con.CursorRow();
  result.progressCalls = screen.backend.ProgressCalls();
  for (const PlayerNode& node : season.players) {
    result.idsInListOrder.push_back(node.id);
    result.totals.push_back(node.totalPoints);
  }
  EXPECT_TRUE(screen.backend.ScriptDone());
  return result;
}

// A rehearsed run leaves exactly what the run alone leaves: files, screens, progress,
// season and settings, also when a file cannot be created and the run passes over it
// (waiting for a key) or gives up. Without a failure every file is created once; with
// one, the run is done again alone, so the files before it are created twice.
TEST(RehearsedRun, LeavesWhatTheRunAloneLeaves) {
  const Config defaults;
  const struct {
    const char* name;
    std::string writer;
    std::string block;
    std::initializer_list<std::string_view> keys;
    ReportOutcome outcome;
  } cases[] = {
      {"all reports", "F9", "", {}, ReportOutcome::Written},
      {"database files", "F8", "", {}, ReportOutcome::Written},
      {"a tip list passed over", "F9", "TIPS/" + ParticipantTipListName(defaults, 3), {"x"},
       ReportOutcome::Skipped},
      {"a high score file gives up", "F9", "HISCORE/" + HighScoreFileName(2, 'N'), {"x"},
       ReportOutcome::Abandoned},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const RunResult alone = RunReports(dir, false, c.writer, c.block, c.keys);
    const RunResult rehearsed = RunReports(dir, true, c.writer, c.block, c.keys);
    EXPECT_EQ(alone.outcome, c.outcome) << c.name;
    EXPECT_EQ(rehearsed.outcome, alone.outcome) << c.name;
    EXPECT_GT(alone.files.size(), 1u) << c.name;
    EXPECT_EQ(rehearsed.files, alone.files) << c.name;
    EXPECT_EQ(rehearsed.screensAtKeys, alone.screensAtKeys) << c.name;
    EXPECT_EQ(rehearsed.screen, alone.screen) << c.name;
    EXPECT_EQ(rehearsed.cursorColumn, alone.cursorColumn) << c.name;
    EXPECT_EQ(rehearsed.cursorRow, alone.cursorRow) << c.name;
    EXPECT_EQ(rehearsed.idsInListOrder, alone.idsInListOrder) << c.name;
    EXPECT_EQ(rehearsed.totals, alone.totals) << c.name;
    EXPECT_EQ(rehearsed.config.VHIGH, alone.config.VHIGH) << c.name;
    EXPECT_EQ(rehearsed.config.VDBSE, alone.config.VDBSE) << c.name;
    int createdTwice = 0;
    for (const auto& [path, times] : rehearsed.created) {
      const auto once = alone.created.find(path);
      ASSERT_NE(once, alone.created.end()) << c.name << " " << path;
      EXPECT_TRUE(times == once->second || times == 2 * once->second) << c.name << " " << path;
      if (times == 2 * once->second) ++createdTwice;
    }
    if (c.block.empty()) {
      EXPECT_EQ(rehearsed.created, alone.created) << c.name;
      EXPECT_EQ(rehearsed.progressCalls, alone.progressCalls) << c.name;
    } else {
      EXPECT_GT(createdTwice, 0) << c.name;
    }
  }
}

}  // namespace
