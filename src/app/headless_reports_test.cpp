#include "app/headless_reports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/program_arguments.h"
#include "core/config_file.h"
#include "core/player_file.h"
#include "platform/cp437.h"
#include "platform/posix_files.h"
#include "platform/program_end.h"
#include "scoring/scoring_queries.h"
#include "support/demo_season.h"
#include "support/headless_call.h"

namespace {

const std::vector<std::string> kReportFolders = {"TIPS", "SPIELTAG", "TABELLEN", "HISCORE",
                                                 "DATABASE"};

// The demo season with its tip file read in on the screen and saved: tips and results
// for the first three matchdays.
struct ImportedDemoSeason : BuiltDemoSeason {
  ImportedDemoSeason() { imported = ScreenRun(path, {"F4", "x", "F10"}).code; }
  int imported = -1;
};

// `korvant reports` on the season of a temporary directory.
struct ReportsRun : HeadlessCall {
  ReportsRun(const TempDir& dir, const ReportChoice& choice, bool database)
      : HeadlessCall([&](const HeadlessEnvironment& environment) {
          return ReportsWithoutScreen(environment, ProgramDirectoryOf(dir.path), choice,
                                      database);
        }) {}
};

// The keys of the output menu that choose as the command does. The menu opens on the
// default participant with the real results as the reference of the matchdays: RIGHT
// walks the participants (a whole round when the default one is wanted, so that he
// becomes the reference), UP the matchdays that count for the reference.
std::vector<std::string> ChoosingKeys(const TempDir& dir, const ReportChoice& choice) {
  const Config config = ParseConfiguration(dir.Read("KORVANT.CFG"));
  const PlayerList players = ParsePlayerFile(dir.Read("SYSTEM/KORVANT.DAT"));
  std::vector<int> ring = {-1};
  for (const PlayerNode& node : players) ring.push_back(node.id);
  std::sort(ring.begin(), ring.end());
  const auto at = [&ring](int id) {
    return std::find(ring.begin(), ring.end(), id) - ring.begin();
  };
  const auto size = static_cast<std::ptrdiff_t>(ring.size());
  std::ptrdiff_t steps = (at(choice.participant) - at(config.STPID) + size) % size;
  if (steps == 0 && choice.participant >= 0) steps = size;
  std::vector<std::string> keys(static_cast<std::size_t>(steps), "RIGHT");
  const PlayerNode& reference = choice.participant < 0
                                    ? players.front()
                                    : *FindParticipant(players, choice.participant);
  for (int matchday = 1; matchday <= choice.matchday; ++matchday) {
    if (MatchdayCounts(config, reference, matchday)) keys.push_back("UP");
  }
  return keys;
}

struct Case {
  ReportChoice choice;
  bool database;
  const char* participantShown;
  const char* matchdayShown;
};

TEST(ReportsWithoutScreen, WritesWhatF9AndF8WriteOnTheScreen) {
  const Case cases[] = {
      {{-1, 0}, true, "alle", "alle"},
      {{3, 2}, false, " 003", " 02 "},
      {{7, 0}, false, " 007", "alle"},
      {{0, 3}, true, " 000", " 03 "},
  };
  for (const Case& c : cases) {
    ImportedDemoSeason demo;
    ASSERT_EQ(demo.imported, 0);
    TempDir onScreen;
    TempDir headless;
    demo.CopyTo(onScreen);
    demo.CopyTo(headless);
    const auto seasonFiles = FilesBelow(headless, {"SYSTEM"});

    std::vector<std::string> keys = {"F5"};
    for (const std::string& key : ChoosingKeys(demo, c.choice)) keys.push_back(key);
    const std::size_t f9 = keys.size();
    keys.insert(keys.end(), {"F9", "x"});
    if (c.database) keys.insert(keys.end(), {"F8", "x"});
    keys.insert(keys.end(), {"ESC", "F10"});
    const ScreenRun screen(onScreen.path, keys);
    ASSERT_EQ(screen.code, 0);
    // The menu showed the choice when F9 was pressed.
    const ScreenCells& chosen = screen.backend.ScreensAtKeys().at(f9);
    ASSERT_EQ(TextAt(chosen, 18, 22, 25), c.participantShown);
    ASSERT_EQ(TextAt(chosen, 19, 22, 25), c.matchdayShown);

    const ReportsRun run(headless, c.choice, c.database);
    ASSERT_EQ(run.code, 0) << run.message;
    const auto written = FilesBelow(headless, kReportFolders);
    EXPECT_GE(written.size(), 10u);
    EXPECT_EQ(written, FilesBelow(onScreen, kReportFolders)) << c.participantShown;
    EXPECT_EQ(written.count("DATABASE/DB_SPIEL.ASC"), c.database ? 1u : 0u);
    // The season itself is not saved.
    EXPECT_EQ(FilesBelow(headless, {"SYSTEM"}), seasonFiles);

    // How many files, and how many in which folder.
    std::map<std::string, int> perFolder;
    for (const auto& [name, bytes] : written) ++perFolder[name.substr(0, name.find('/'))];
    std::string expected = std::to_string(written.size()) + " Dateien geschrieben:\n";
    for (const auto& [folder, count] : perFolder) {
      expected += "  " + std::to_string(count) + " in " + headless.path + "/" + folder + "\n";
    }
    EXPECT_EQ(run.out.str(), expected);
  }
}

TEST(ReportsWithoutScreen, OnlyChoicesTheMenuOffers) {
  ImportedDemoSeason demo;
  const struct {
    ReportChoice choice;
    std::string message;
  } cases[] = {
      {{4, 0}, "Tipper mit ID 4 nicht vorhanden."},
      {{-1, 4}, Cp437("Spieltag 4 zählt für die Ergebnisse nicht und kann nicht gewählt werden.")},
      {{3, 9}, Cp437("Spieltag 9 zählt für Tipper 3 nicht und kann nicht gewählt werden.")},
  };
  for (const auto& c : cases) {
    const ReportsRun run(demo, c.choice, true);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.message, c.message);
    EXPECT_EQ(run.out.str(), "");
    EXPECT_TRUE(FilesBelow(demo, kReportFolders).empty());
  }
}

// A failure that the screen shows with "<Taste>" ends the run with its message, and a
// file that could not be created just before is named too, since some messages name
// none.
TEST(ReportsWithoutScreen, FileThatCannotBeWrittenEndsTheRun) {
  const struct {
    std::string blocked;
    std::string message;
    bool lastCreated;
  } cases[] = {
      {"HISCORE/TIP01P.ERG", "Fehler beim Erstellen einer Statistik-Datei!", true},
      {"TABELLEN/0012526.TAB", "Konnte Datei 0012526.TAB nicht anlegen!!!", true},
      {"TABELLEN/0022526.STK", "Kann Datei nicht erstellen!", true},
      // Passed over: the tips file is still written, then the run ends with the message.
      {"DATABASE/DB_SPIEL.ASC", "Datei DATABASE\\DB_SPIEL.ASC konnte nicht angelegt werden",
       false},
  };
  for (const auto& c : cases) {
    ImportedDemoSeason demo;
    std::filesystem::create_directories(demo.path + "/" + c.blocked);
    const ReportsRun run(demo, {}, true);
    EXPECT_EQ(run.code, 1) << c.blocked;
    EXPECT_EQ(run.message, c.message) << c.blocked;
    EXPECT_EQ(run.hostPath, c.lastCreated ? demo.path + "/" + c.blocked : "") << c.blocked;
    EXPECT_EQ(run.out.str(), "");
  }
}

}  // namespace
