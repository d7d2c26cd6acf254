// Every save of the operator's data, stopped at each of its steps on the memory disk:
// once with that step failing, once with the power going there. A failed save leaves the
// old files and says so; a power cut leaves each file wholly old or wholly new, never
// loses a file the save had finished, and the next start and the next save work.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/configuration_writing.h"
#include "app/date_files.h"
#include "app/new_season.h"
#include "app/participant_lists.h"
#include "app/season_saving.h"
#include "app/startup.h"
#include "console/screen.h"
#include "core/config_file.h"
#include "core/participant_list_text.h"
#include "core/player_file.h"
#include "core/season_tables.h"
#include "platform/program_end.h"
#include "support/memory_files.h"
#include "support/season_builder.h"
#include "support/test_console.h"

namespace {

using Operation = MemoryFiles::Operation;

// The settings in the program directory; the configuration screen changes STPKT.
const std::string kConfiguration = "; Saison im Speicher\r\nVDATA='SYSTEM'\r\nSTPKT='2'\r\n";

// The season on the disk before each save.
Season OldSeason() {
  Season season = SeasonWith(3);
  SetMatchday(season.players[0], 1, "2:1 0:0 1:1");
  SetMatchday(season.players[2], 1, "1:0 0:0 2:2");
  season.teamNames[1] = "Hamburger SV";
  season.teamNames[2] = "Werder Bremen";
  season.fixtures[1] = {1, 2};
  season.matchdayDates[1] = {14, 8, 1998};
  season.gameDates[1] = {15, 8};
  return season;
}

// The season in memory when the operator saves: a participant more, other tips, other
// game dates.
Season ChangedSeason() {
  Season season = OldSeason();
  season.players.push_back(Participant(4, "Kurz", "Karl"));
  SetMatchday(season.players[1], 1, "3:3");
  season.gameDates[2] = {16, 8};
  return season;
}

// A season folder and the program directory, as the operator keeps them: the season
// files with permission bits of their own, the text files a date import and a new season
// read, the lists written before.
void LayOldSeason(MemoryFiles& disk, const std::string& leftOut) {
  const Season old = OldSeason();
  const std::map<std::string, std::pair<std::string, unsigned>> files = {
      {"KORVANT.CFG", {kConfiguration, 0640}},
      {"SYSTEM/KORVANT.DAT", {SerialisePlayerFile(old.players), 0640}},
      {"SYSTEM/TEAMS.DAT", {SerialiseTeamNames(old.teamNames), 0644}},
      {"SYSTEM/TIPPLAN.DAT", {SerialiseFixturePlan(old.fixtures), 0644}},
      {"SYSTEM/DATUM.DAT", {SerialiseMatchdayDates(old.matchdayDates), 0600}},
      {"SYSTEM/DATUM2.DAT", {SerialiseGameDates(old.gameDates), 0604}},
      {"SYSTEM/KORVANT.LCK", {"", 0644}},
      {"SYSTEM/TIPPLAN.ASC", {"alter Spielplan\r\n", 0660}},
      {"SYSTEM/TIPPER.NEU", {ParticipantLines(old.players, true), 0600}},
      {"SYSTEM/DATUM.NEU", {"01;01.01.1990\r\n", 0600}},
      {"SYSTEM/DATUM2.NEU", {"001;01.01.1990\r\n", 0600}},
      {"SYSTEM/DATUM.ASC", {"01;21.08.1999\r\n02;28.08.1999\r\n", 0644}},
      {"SYSTEM/DATUM2.ASC", {"001;22.08.1999\r\n", 0644}},
      {"SYSTEM/TEAMS.ASC", {"01 Bayern\r\n02 VfL Bochum\r\n", 0644}},
      {"SYSTEM/BLANKOPL.ASC", {"x;1;2;1\r\n", 0644}},
      {"SYSTEM/TIPPER.ASC", {"Kurz;Karl;9;\r\n", 0644}},
  };
  for (const auto& [path, file] : files) {
    if (path != leftOut) disk.PutFile(path, file.first, file.second);
  }
  for (const char* folder : {"TIPS", "TABELLEN", "HISCORE", "SPIELTAG", "DATABASE"}) {
    disk.PutDirectory(folder);
  }
}

// One run of the program on the memory disk, with the settings as loading leaves them.
struct Program {
  Program(MemoryFiles& disk, const std::vector<std::string_view>& keys)
      : ctx{screen.con, config, season, disk, clock, ""} {
    for (const auto key : keys) screen.backend.Push(KeyPressFor(key));
    config = ParseConfiguration(kConfiguration);
    config.VDATA = "SYSTEM\\";
  }
  // A row (the message row unless named) as it stood at the first key read, without its
  // blanks.
  std::string MessageAtFirstKey(int row = kMessageRow) const {
    const auto& screens = screen.backend.ScreensAtKeys();
    if (screens.empty()) return "";
    const std::string text = RowText(screens.front(), row);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  Config config;
  Season season;
  FixedClock clock{Date{2026, 6, 1, 1}};
  TestScreen screen;
  Context ctx;
};

// What a save reported: nothing when it worked, else its message.
using Report = std::optional<std::string>;

Report Unless(const std::string& shown, const std::string& success) {
  if (shown == success) return std::nullopt;
  return shown;
}

Report SaveAtF10(Program& p) {
  p.season = ChangedSeason();
  std::string failure;
  if (SaveSeason(p.ctx, SaveMode::Interactive, &failure)) return std::nullopt;
  return failure;
}

Report ImportDates(Program& p) {
  p.season = OldSeason();
  ImportDateFiles(p.ctx);
  return Unless(p.MessageAtFirstKey(), "Daten wurden eingelesen");
}

Report ExportDates(Program& p) {
  p.season = OldSeason();
  ExportDateFiles(p.ctx);
  // Only the closing message waits for a key when both texts were written.
  if (p.screen.backend.ScreensAtKeys().size() == 1) return std::nullopt;
  return p.MessageAtFirstKey(10) + p.MessageAtFirstKey(14);
}

Report ExportParticipants(Program& p) {
  p.season = ChangedSeason();
  ExportParticipantList(p.ctx);
  return Unless(p.MessageAtFirstKey(), "Datei erfolgreich geschrieben");
}

Report WriteSettings(Program& p) {
  p.season = OldSeason();
  p.config.STPKT = 3;
  if (WriteConfiguration(p.ctx)) return std::nullopt;
  return p.MessageAtFirstKey();
}

Report BuildNewSeason(Program& p) {
  // Before loading, the setting has no closing backslash.
  p.config.VDATA = "SYSTEM";
  if (NewSeasonCheck(p.ctx, "new") == SeasonStart::Stop) return std::nullopt;
  return "ENTER instead of ESC";
}

struct SaveCase {
  const char* name;
  Report (*save)(Program&);
  // The files it writes, in order.
  std::vector<std::string> files;
  // Whether a failure ends the save; otherwise it goes on with the next file.
  bool stopsAtFailure;
  // The keys it may read, also when its files fail.
  std::vector<std::string_view> keys;
  // A file it writes that is not there before, or "".
  std::string missing = "";
};

const SaveCase kSaves[] = {
    {"F10", SaveAtF10, {"SYSTEM/KORVANT.DAT", "SYSTEM/DATUM2.DAT"}, true, {"x"}},
    {"DateImport", ImportDates, {"SYSTEM/DATUM.DAT"}, true, {"x"}},
    {"DateExport", ExportDates, {"SYSTEM/DATUM2.NEU", "SYSTEM/DATUM.NEU"}, false, {"x", "x", "x"}},
    {"ParticipantListExport", ExportParticipants, {"SYSTEM/TIPPER.NEU"}, true, {"x"}},
    {"FirstParticipantListExport",
     ExportParticipants,
     {"SYSTEM/TIPPER.NEU"},
     true,
     {"x"},
     "SYSTEM/TIPPER.NEU"},
    {"Configuration", WriteSettings, {"KORVANT.CFG"}, true, {"x"}},
    {"NewSeason",
     BuildNewSeason,
     {"SYSTEM/TIPPLAN.ASC", "SYSTEM/TEAMS.DAT", "SYSTEM/TIPPLAN.DAT", "SYSTEM/DATUM.DAT",
      "SYSTEM/KORVANT.DAT", "SYSTEM/DATUM2.DAT"},
     true,
     {"ESC"}},
};

void PrintTo(const SaveCase& save, std::ostream* out) { *out << save.name; }

Report RunSave(const SaveCase& save, MemoryFiles& disk) {
  Program program(disk, save.keys);
  try {
    return save.save(program);
  } catch (const ProgramEnd& end) {
    return end.message.empty() ? "ended" : end.message;
  }
}

// A file's bytes and permission bits; both empty when it is missing.
struct Version {
  std::optional<std::string> bytes;
  std::optional<unsigned> mode;
  bool operator==(const Version&) const = default;
};

std::map<std::string, Version> Versions(const MemoryFiles& disk, const SaveCase& save) {
  std::map<std::string, Version> versions;
  for (const auto& path : save.files) versions[path] = {disk.Bytes(path), disk.Mode(path)};
  return versions;
}

// Where one file's safe write stood in the counting run: its temporary file made, renamed
// over the file, the folder synced.
struct FileSteps {
  int made = -1;
  int renamed = -1;
  int synced = -1;
};

std::map<std::string, FileSteps> StepsOfFiles(const std::vector<Operation>& log) {
  std::map<std::string, int> made;
  std::map<std::string, FileSteps> files;
  std::vector<std::string> awaitingSync;
  for (int index = 0; index < static_cast<int>(log.size()); ++index) {
    const Operation& step = log[static_cast<std::size_t>(index)];
    if (step.kind == Operation::Create) made[step.path] = index;
    if (step.kind == Operation::Rename) {
      files[step.to] = {made.at(step.path), index, -1};
      awaitingSync.push_back(step.to);
    }
    if (step.kind == Operation::SyncDirectory) {
      std::erase_if(awaitingSync, [&](const std::string& path) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
        if (folder != step.path) return false;
        files[path].synced = index;
        return true;
      });
    }
  }
  return files;
}

const char* KindName(Operation::Kind kind) {
  static const char* const kNames[] = {"create", "write", "permissions", "sync", "close",
                                       "rename", "remove", "mkdir", "folder sync", "lock"};
  return kNames[kind];
}

// The names in the program directory and the season folder that are not temporary files
// of a safe write (those are hidden), and the temporary ones.
std::set<std::string> Names(const MemoryFiles& disk, bool temporary) {
  std::set<std::string> names;
  for (const char* folder : {"", "SYSTEM"}) {
    for (const auto& name : disk.Names(folder)) {
      if (name.starts_with('.') != temporary) continue;
      names.insert(*folder == '\0' ? name : std::string(folder) + "/" + name);
    }
  }
  return names;
}

// The next start on the disk: configuration and season load, F10 saves; what was loaded
// is what the files held, since saving it writes the same bytes again.
void ExpectNextStartWorks(MemoryFiles& disk) {
  const std::vector<std::string> seasonFiles = {"SYSTEM/KORVANT.DAT", "SYSTEM/DATUM2.DAT"};
  std::map<std::string, std::optional<std::string>> before;
  for (const auto& path : seasonFiles) before[path] = disk.Bytes(path);
  TestScreen screen({"F10"});
  FixedClock clock({2026, 6, 1, 1});
  try {
    EXPECT_EQ(RunKorvant(screen.con, disk, clock, ParseProgramArguments({}), [](auto) {}), 0);
  } catch (const ProgramEnd& end) {
    ADD_FAILURE() << "the next start ended: " << end.message;
  }
  for (const auto& path : seasonFiles) EXPECT_EQ(disk.Bytes(path), before[path]) << path;
}

class SaveCuts : public testing::TestWithParam<SaveCase> {
 protected:
  // The save once without a fault: how it goes step by step, and the files it leaves.
  void SetUp() override {
    const SaveCase& save = GetParam();
    LayOldSeason(disk_, save.missing);
    old_ = Versions(disk_, save);
    namesBefore_ = Names(disk_, false);
    ASSERT_EQ(RunSave(save, disk_), std::nullopt);
    fresh_ = Versions(disk_, save);
    log_ = disk_.Log();
    steps_ = StepsOfFiles(log_);
    std::vector<std::string> written;
    for (const Operation& step : log_) {
      if (step.kind == Operation::Rename) written.push_back(step.to);
    }
    ASSERT_EQ(written, save.files);
    for (const auto& path : save.files) {
      ASSERT_NE(steps_[path].synced, -1) << path << " is never forced to the disk";
      ASSERT_NE(fresh_[path].bytes, old_[path].bytes) << path << " is the same before and after";
      // A file that was there keeps its permission bits.
      if (old_[path].mode) {
        EXPECT_EQ(fresh_[path].mode, old_[path].mode) << path;
      }
    }
    EXPECT_TRUE(Names(disk_, true).empty());
    RecordProperty("operations", static_cast<int>(log_.size()));
  }

  std::string Step(int index) const {
    const Operation& step = log_[static_cast<std::size_t>(index)];
    return "step " + std::to_string(index) + " (" + KindName(step.kind) + " " + step.path + ")";
  }

  void ExpectFiles(const MemoryFiles& disk, const std::function<bool(const FileSteps&)>& isNew) {
    for (const auto& path : GetParam().files) {
      const Version now{disk.Bytes(path), disk.Mode(path)};
      const bool wantNew = isNew(steps_.at(path));
      EXPECT_EQ(now, wantNew ? fresh_.at(path) : old_.at(path))
          << path << " should be wholly " << (wantNew ? "new" : "old");
    }
  }

  MemoryFiles disk_;
  std::map<std::string, Version> old_;
  std::map<std::string, Version> fresh_;
  std::set<std::string> namesBefore_;
  std::vector<Operation> log_;
  std::map<std::string, FileSteps> steps_;
};

TEST_P(SaveCuts, AFailedStepLeavesTheOldFilesAndTheNextSaveWorks) {
  const SaveCase& save = GetParam();
  for (int index = 0; index < static_cast<int>(log_.size()); ++index) {
    SCOPED_TRACE("failing at " + Step(index));
    MemoryFiles disk;
    LayOldSeason(disk, save.missing);
    disk.FailAt(index);
    const Report report = RunSave(save, disk);
    EXPECT_NE(report, std::nullopt);
    EXPECT_NE(report, "");
    // The file being written stays old, unless only the sync of its folder failed: the
    // rename is done then. Files finished before stay new; those after are not written,
    // or written when the save goes on.
    ExpectFiles(disk, [&](const FileSteps& file) {
      if (index >= file.synced) return true;
      if (index >= file.made) return false;
      return !save.stopsAtFailure;
    });
    EXPECT_EQ(Names(disk, true), std::set<std::string>{});

    disk.FailAt(-1);
    EXPECT_EQ(RunSave(save, disk), std::nullopt);
    ExpectFiles(disk, [](const FileSteps&) { return true; });
    EXPECT_EQ(Names(disk, true), std::set<std::string>{});
  }
}

TEST_P(SaveCuts, APowerCutLeavesWholeFilesAndTheNextStartAndSaveWork) {
  const SaveCase& save = GetParam();
  const Unforced kKept[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  // One cut more than there are steps: the power goes just after the save.
  for (int index = 0; index <= static_cast<int>(log_.size()); ++index) {
    for (const Unforced kept : kKept) {
      const bool after = index == static_cast<int>(log_.size());
      SCOPED_TRACE(std::string(after ? "cut after the save" : "cut at " + Step(index)) +
                   ", unforced entries " + (kept.entries ? "kept" : "lost") + ", bytes " +
                   (kept.bytes ? "kept" : "lost"));
      MemoryFiles disk;
      LayOldSeason(disk, save.missing);
      disk.CutPowerAt(index);
      const Report report = RunSave(save, disk);
      EXPECT_EQ(disk.PowerIsCut(), !after);
      if (after) {
        EXPECT_EQ(report, std::nullopt);
      }
      disk.Restart(kept);

      // A file is new once its rename reached the disk: at the folder's sync, or earlier
      // when the disk wrote the entries back on its own.
      ExpectFiles(disk, [&](const FileSteps& file) {
        return (kept.entries ? file.renamed : file.synced) < index;
      });
      std::set<std::string> names = namesBefore_;
      if (!save.missing.empty() && disk.Bytes(save.missing)) names.insert(save.missing);
      EXPECT_EQ(Names(disk, false), names);
      // Only a disk that kept unforced entries can show a temporary file.
      const std::set<std::string> leftOver = Names(disk, true);
      if (!kept.entries) {
        EXPECT_EQ(leftOver, std::set<std::string>{});
      }

      ExpectNextStartWorks(disk);
      EXPECT_EQ(RunSave(save, disk), std::nullopt);
      ExpectFiles(disk, [](const FileSteps&) { return true; });
      EXPECT_EQ(Names(disk, true), leftOver);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveCuts, testing::ValuesIn(kSaves),
                         [](const testing::TestParamInfo<SaveCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
