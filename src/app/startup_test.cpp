/*
 * Tests RunKorvant end to end on a real temporary season directory. SeasonOnDisk writes a
 * configuration with absolute folders plus the participant, team, fixture and matchday files. Each
 * run plays a key script on a TestScreen and catches ProgramEnd, which turns an ended program into
 * its exit code and message. The cases cover saving at F10, a new season, missing or invalid
 * files, colour clamping, memory warnings and the season lock. They also cover failing saves
 * through FailingFiles and termination signals delivered through the handler stored in onSignal.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/player_file.h"
#include "core/season_tables.h"
#include "platform/posix_files.h"
#include "platform/program_end.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"
#include "support/test_console.h"
#include "text/text.h"

namespace {

// A season directory on disk: configuration with absolute directories, three players.
struct SeasonOnDisk {
  // extraSettings is appended after the six directory lines, so a test can add keys such as stpid
  // or colo1. A later vdata line takes over the data folder, as the umlaut test relies on.
  explicit SeasonOnDisk(const std::string& extraSettings = "") {
    std::string cfg = "; test season\r\n";
    for (const char* key : {"VDATA", "VTIPS", "VTABS", "VHIGH", "VSTAG", "VDBSE"}) {
      // Each key gets one CRLF-ended line, e.g. VDATA='<tmp>/VDATA', so every folder lies under
      // the temporary directory.
      cfg += std::string(key) + "='" + dir.path + "/" + key + "'\r\n";
    }
    dir.Write("KORVANT.CFG", cfg + extraSettings);
    PlayerList players(3);
    players[0].id = 0;
    players[0].firstName = "MASTER";
    players[0].surname = "TIPPER";
    players[0].tips[1] = {2, 1};
    players[1].id = 7;
    players[1].surname = "M\x81ller";
    players[1].tips[1] = {1, 1};
    players[2].id = 12;
    players[2].surname = "Berg";
    // participantBytes keeps the exact serialised file, so tests can check that a save writes it
    // back unchanged or that a refused run left it alone.
    participantBytes = SerialisePlayerFile(players);
    dir.Write("VDATA/KORVANT.DAT", participantBytes);
    std::array<std::string, kTeams + 1> teams{};
    teams[1] = "Hamburger SV";
    dir.Write("VDATA/TEAMS.DAT", SerialiseTeamNames(teams));
    dir.Write("VDATA/TIPPLAN.DAT", SerialiseFixturePlan({}));
    std::array<MatchdayDate, kMatchdays + 1> dates{};
    // Only matchdays 1 and 2 have dates. The F10 test reads 21.8. back at game date 10, and the
    // new-season test reads 14.8. at game date 9.
    dates[1] = {14, 8, 1998};
    dates[2] = {21, 8, 1998};
    dir.Write("VDATA/DATUM.DAT", SerialiseMatchdayDates(dates));
  }

  // Runs korvant with the keys; returns the exit code (also of an ended program).
  int Run(std::initializer_list<std::string_view> keys) { return Run(keys, disk); }
  // Each run gets a fresh TestScreen that replays the keys and reports freeMemory, 1 << 30 by
  // default, to the memory check. The clock is fixed, and the sink stores the termination handler
  // in onSignal. A ProgramEnd thrown by EndProgram becomes the return value, with its message kept
  // in endMessage.
  int Run(std::initializer_list<std::string_view> keys, FileSystem& files,
          std::int32_t freeMemory = 1 << 30) {
    screen = std::make_unique<TestScreen>(keys, freeMemory);
    FixedClock clock({2026, 6, 1, 1});
    try {
      return RunKorvant(screen->con, files, clock, ParseProgramArguments({dir.path}),
                        [this](std::function<void(int)> handler) { onSignal = handler; });
    } catch (const ProgramEnd& end) {
      endMessage = end.message;
      return end.code;
    }
  }
  bool Exists(const std::string& name) const {
    // Names are relative to the temporary directory, e.g. "VDATA/DATUM2.DAT".
    return std::filesystem::exists(dir.path + "/" + name);
  }

  TempDir dir;
  // The program's own file system, rooted at the program directory by each run.
  PosixFileSystem disk;
  std::string participantBytes;
  std::unique_ptr<TestScreen> screen;
  std::string endMessage;
  // Empty until RunKorvant hands out the handler after loading.
  std::function<void(int)> onSignal;
  // Keeps RunUntilSignal's backend alive after the run, so the pointer it gave out can still read
  // the recorded screens.
  std::unique_ptr<TestBackend> keep;
};

TEST(Startup, F10SavesTheSeasonUnchangedAndTheGameDates) {
  SeasonOnDisk season;
  // One F10 at the main menu saves and ends with code 0.
  EXPECT_EQ(season.Run({"F10"}), 0);
  EXPECT_EQ(season.dir.Read("VDATA/KORVANT.DAT"), season.participantBytes);
  // No game dates on disk: they were taken from the matchday dates and written.
  std::array<GameDate, kGames + 1> dates{};
  ASSERT_TRUE(ParseGameDates(season.dir.Read("VDATA/DATUM2.DAT"), dates));
  EXPECT_EQ(dates[10].day, 21);
  EXPECT_EQ(dates[10].month, 8);
  // Every other configured folder exists after the run.
  for (const char* folder : {"VTIPS", "VTABS", "VHIGH", "VSTAG", "VDBSE"}) {
    EXPECT_TRUE(std::filesystem::is_directory(season.dir.path + "/" + folder)) << folder;
  }
  // A safe write leaves no temporary file behind in VDATA.
  EXPECT_TRUE(season.dir.Temporaries("VDATA").empty());
}

// The text files of a new season in the season directory of SeasonOnDisk, whose
// season files are removed.
void PrepareNewSeason(SeasonOnDisk& season) {
  // Removing the binary season files leaves only the ASCII sources, from which the "new" run
  // builds the season.
  for (const char* name : {"KORVANT.DAT", "TEAMS.DAT", "TIPPLAN.DAT", "DATUM.DAT"}) {
    std::filesystem::remove(season.dir.path + "/VDATA/" + name);
  }
  season.dir.Write("VDATA/TEAMS.ASC", "01 Hamburger SV\r\n02 Werder Bremen\r\n");
  season.dir.Write("VDATA/BLANKOPL.ASC", "x;1;1;2\r\nx;10;2;1\r\n");
  season.dir.Write("VDATA/DATUM.ASC", "01;14.08.1998\r\n");
  // TIPPER.ASC lists Berg (id 12) before Kurz (id 3). The new-season test finds them after the
  // master tipper in that order, not sorted by id.
  season.dir.Write("VDATA/TIPPER.ASC", "Berg;Anna;12;\r\nKurz;Karl;3;\r\n");
}

TEST(Startup, NewSeasonThenEnterLoadsItAndShowsTheMainMenu) {
  SeasonOnDisk season;
  PrepareNewSeason(season);
  // RET accepts the new season; ScreensAtKeys().at(1) is the screen at the F10 key, which is the
  // main menu.
  season.screen = std::make_unique<TestScreen>(std::initializer_list<std::string_view>{"RET", "F10"});
  FixedClock clock({2026, 6, 1, 1});
  // With "new" before the directory the season is built from the ASCII files, then loaded and
  // saved at F10.
  EXPECT_EQ(RunKorvant(season.screen->con, season.disk, clock,
                       ParseProgramArguments({"new", season.dir.path}), [](auto) {}),
            0);
  const auto& menu = season.screen->backend.ScreensAtKeys().at(1);
  EXPECT_EQ(TextAt(menu, 5, 22, 49), "F1 ==> Mitspieler/Highscores");
  const PlayerList players = ParsePlayerFile(season.dir.Read("VDATA/KORVANT.DAT"));
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].firstName, "MASTER");
  EXPECT_EQ(players[0].surname, "TIPPER");
  EXPECT_EQ(players[1].id, 12);
  EXPECT_EQ(players[2].id, 3);
  // The game dates came from the matchday dates at load and were saved at F10.
  std::array<GameDate, kGames + 1> dates{};
  ASSERT_TRUE(ParseGameDates(season.dir.Read("VDATA/DATUM2.DAT"), dates));
  EXPECT_EQ(dates[9].day, 14);
}

TEST(Startup, NewSeasonThenEscapeEndsWithTheSeasonInItsDirectory) {
  SeasonOnDisk season;
  PrepareNewSeason(season);
  // With ESC alone the run takes RunKorvant's Stop path: the new season is saved and the program
  // ends with 0 without a main menu.
  season.screen = std::make_unique<TestScreen>(std::initializer_list<std::string_view>{"ESC"});
  FixedClock clock({2026, 6, 1, 1});
  EXPECT_EQ(RunKorvant(season.screen->con, season.disk, clock,
                       ParseProgramArguments({"new", season.dir.path}), [](auto) {}),
            0);
  for (const char* name : {"KORVANT.DAT", "TEAMS.DAT", "TIPPLAN.DAT", "DATUM.DAT", "TIPPLAN.ASC"}) {
    EXPECT_TRUE(season.Exists(std::string("VDATA/") + name)) << name;
  }
  EXPECT_EQ(ParsePlayerFile(season.dir.Read("VDATA/KORVANT.DAT")).size(), 3u);
  // The second save goes into the season directory, not beside it.
  EXPECT_FALSE(season.Exists("VDATAKORVANT.DAT"));
  // No temporary file is left anywhere under the temporary directory.
  EXPECT_TRUE(season.dir.Temporaries("").empty());
}

TEST(Startup, MissingFilesEndTheProgram) {
  // "$" stands for the program directory as typed (upper-cased), "@" for the season
  // directory as configured.
  const struct {
    std::string remove;
    std::string message;
    // Whether the message waited for a key. Only the configuration and participant-file messages
    // use up the single "x"; the other three end without reading it.
    bool awaitsKey;
  } cases[] = {
      {"KORVANT.CFG", "Die Datei $KORVANT.CFG kann nicht geöffnet werden!", true},
      {"VDATA/KORVANT.DAT", "Datei @KORVANT.DAT kann nicht geöffnet werden!!!", true},
      {"VDATA/TEAMS.DAT", "Datei @TEAMS.DAT konnte nicht gefunden werden!", false},
      {"VDATA/TIPPLAN.DAT", "Datei @TIPPLAN.DAT konnte nicht gefunden werden!", false},
      {"VDATA/DATUM.DAT", "Datei @DATUM.DAT konnte nicht gefunden werden!", false},
  };
  for (const auto& c : cases) {
    SeasonOnDisk season;
    std::filesystem::remove(season.dir.path + "/" + c.remove);
    // "$" becomes the upper-cased program directory plus a backslash. "@" becomes the VDATA folder
    // as configured plus a backslash, e.g. "@TEAMS.DAT" becomes "<tmp>/VDATA\TEAMS.DAT".
    std::string expected = Cp437(c.message);
    if (const auto at = expected.find('$'); at != std::string::npos) {
      expected.replace(at, 1, UpperCase(season.dir.path) + "\\");
    }
    if (const auto at = expected.find('@'); at != std::string::npos) {
      expected.replace(at, 1, season.dir.path + "/VDATA\\");
    }
    // Each missing file ends the program with code 1.
    EXPECT_EQ(season.Run({"x"}), 1) << c.remove;
    EXPECT_EQ(season.endMessage, expected);
    EXPECT_EQ(season.screen->backend.ScriptDone(), c.awaitsKey) << c.remove;
    // Where the participant file was not the removed file, it must be unchanged, since a failed
    // load writes nothing.
    if (c.remove != "VDATA/KORVANT.DAT") {
      EXPECT_EQ(season.dir.Read("VDATA/KORVANT.DAT"), season.participantBytes);
    }
  }
}

TEST(Startup, DefaultParticipantThatIsMissingFallsBackToTheResults) {
  // stpid names participant 13, which no player has (ids 0, 7 and 12). The warning fills columns
  // 21 to 61 of row 12 on the first screen, "x" dismisses it, and F10 ends with 0.
  SeasonOnDisk season("stpid='13'\r\n");
  EXPECT_EQ(season.Run({"x", "F10"}), 0);
  const auto& warned = season.screen->backend.ScreensAtKeys().at(0);
  EXPECT_EQ(TextAt(warned, 12, 21, 61), "Tipper mit Default-ID 13 nicht vorhanden.");
}

TEST(Startup, ColoursAreClamped) {
  // colo1=20 falls back to 7; colo2=9 is not above 15 and is kept; colo3=30 is not clamped at all.
  SeasonOnDisk season("colo1='20'\r\ncolo2='9'\r\ncolo3='30'\r\n");
  EXPECT_EQ(season.Run({"F10"}), 0);
  EXPECT_EQ(season.screen->con.normal.foreground, 7);
  EXPECT_EQ(season.screen->con.normal.background, 9);
  EXPECT_EQ(season.screen->con.highlight.foreground, 30);
}

TEST(Startup, MemoryCheckAndWarnings) {
  {
    SeasonOnDisk season;
    // With only 1000 bytes reported free the run ends with code 97 before loading anything.
    EXPECT_EQ(season.Run({"x"}, season.disk, 1000), 97);
    EXPECT_EQ(season.endMessage, "Nicht genug Speicher, um alle Daten zu laden.");
  }
  const struct {
    std::int32_t free;
    std::string line;
  } warnings[] = {{10000, "ACHTUNG: Es ist sehr wenig Speicher frei,"},
                  {30000, "ACHTUNG: Wahrscheinlich zu wenig freier Speicher,"}};
  for (const auto& w : warnings) {
    SeasonOnDisk season;
    EXPECT_EQ(season.Run({"x", "F10"}, season.disk, w.free), 0);
    const auto& warned = season.screen->backend.ScreensAtKeys().at(0);
    // The warning is centred in row 12. The first line is 41 characters, so first = 41 - 41 / 2 =
    // 21 and the line spans columns 21 to 61.
    const int first = 41 - static_cast<int>(w.line.size()) / 2;
    EXPECT_EQ(TextAt(warned, 12, first, first + static_cast<int>(w.line.size()) - 1), w.line);
  }
}

TEST(Startup, AFileWhereADirectoryBelongsIsAnIoError) {
  SeasonOnDisk season;
  // A regular file named VHIGH stands where the folder must be created, so the run ends with an
  // I/O error and code 2.
  season.dir.Write("VHIGH", "a file");
  EXPECT_EQ(season.Run({}), 2);
  EXPECT_NE(season.endMessage.find("E/A-Fehler: "), std::string::npos);
}

// A second program on a season that is open is told so before it writes anything; once
// the first one is gone (also when it was killed), the season opens again.
TEST(Startup, ASecondProgramOnTheSeasonIsRefused) {
  SeasonOnDisk season;
  std::unique_ptr<HeldLock> first;
  // The test holds KORVANT.LCK in VDATA itself, as another running program would.
  ASSERT_EQ(RealFileSystem().LockFile(season.dir.path + "/VDATA/KORVANT.LCK", first),
            LockResult::Held);
  EXPECT_EQ(season.Run({"x", "F10"}), 1);
  const std::string message = "Die Saison in " + season.dir.path +
                              Cp437("/VDATA\\ ist schon in einem anderen korvant geöffnet.");
  EXPECT_EQ(season.endMessage, message);
  const auto& refused = season.screen->backend.ScreensAtKeys().at(0);
  EXPECT_EQ(RowText(refused, 12), "║           Diese Saison ist schon in einem anderen korvant geöffnet:          ║");
  EXPECT_NE(RowText(refused, 14).find(season.dir.path + "/VDATA\\"), std::string::npos);
  // The refusal waits for a key, which uses up "x"; the run ends with code 1.
  EXPECT_EQ(TextAt(refused, 24, 73, 79), "<Taste>");
  EXPECT_EQ(season.dir.Read("VDATA/KORVANT.DAT"), season.participantBytes);
  // No game dates were written, so the refusal came before any save.
  EXPECT_FALSE(season.Exists("VDATA/DATUM2.DAT"));

  // Once the lock is released, the next run loads and saves as usual.
  first.reset();
  EXPECT_EQ(season.Run({"F10"}), 0);
  EXPECT_TRUE(season.Exists("VDATA/DATUM2.DAT"));
}

// What cannot be a season or a folder is refused at load, and nothing is written.
TEST(Startup, WhatCannotBeASeasonIsRefused) {
  const struct {
    const char* what;
    std::string settings;
    std::function<void(SeasonOnDisk&)> prepare;
    std::string message;
  } cases[] = {
      {"300 records", "",
       [](SeasonOnDisk& s) {
         std::string bytes(300 * kPlayerRecordSize, '\0');
         // 300 records exceed the 255 the message names; the bytes follow a varying pattern
         // instead of all zeros.
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
         s.dir.Write("VDATA/KORVANT.DAT", bytes);
       },
       Cp437("KORVANT.DAT hat mehr als 255 Datensätze")},
      {"control character in a folder", "vtips='TI\x01PS'\r\n", [](SeasonOnDisk&) {},
       "E/A-Fehler: TI\x01PS kann nicht angelegt werden"},
  };
  for (const auto& c : cases) {
    SeasonOnDisk season(c.settings);
    c.prepare(season);
    // Read after prepare, so it is the content the refused run must leave as it was.
    const std::string before = season.dir.Read("VDATA/KORVANT.DAT");
    // Both cases end with the I/O error code 2 even though F10 is scripted.
    EXPECT_EQ(season.Run({"x", "F10"}), 2) << c.what;
    EXPECT_NE(season.endMessage.find(c.message), std::string::npos) << season.endMessage;
    EXPECT_EQ(season.dir.Read("VDATA/KORVANT.DAT"), before) << c.what;
    EXPECT_FALSE(season.Exists("VDATA/DATUM2.DAT")) << c.what;
    // The folder with the control character must not have been created.
    EXPECT_FALSE(season.Exists("TI\x01PS")) << c.what;
  }
}

// Settings are CP437: a season folder with an umlaut is found under its UTF-8 name.
TEST(Startup, AFolderWithAnUmlautIsFound) {
  // The setting spells the folder name in CP437 while the folder on disk carries the UTF-8
  // spelling, so the run succeeds only when the setting is converted before the lookup.
  SeasonOnDisk season("vdata='" + std::string("Saison K\x94ln") + "'\r\n");
  std::filesystem::rename(season.dir.path + "/VDATA", season.dir.path + "/Saison K\xc3\xb6ln");
  // The relative folder is taken from the current directory.
  const auto old = std::filesystem::current_path();
  // The relative vdata is resolved against the current directory. That directory is restored right
  // after the run, before the checks, so later tests are not affected.
  std::filesystem::current_path(season.dir.path);
  const int code = season.Run({"F10"});
  std::filesystem::current_path(old);
  EXPECT_EQ(code, 0) << season.endMessage;
  EXPECT_TRUE(season.Exists("Saison K\xc3\xb6ln/DATUM2.DAT"));
  // No folder named with the raw CP437 bytes was created.
  EXPECT_FALSE(season.Exists("Saison K\x94ln"));
}

TEST(Startup, AFailedSaveReturnsToTheMenuAndF10TriesAgain) {
  SeasonOnDisk season;
  season.dir.Write("VDATA/DATUM2.DAT", std::string(612, '\0'));
  // The first rename fails; the operator fixes the cause before the next F10.
  FailingFiles files;
  // One rename of KORVANT.DAT fails. The first F10 shows the message, "x" answers it, the menu
  // returns and the second F10 saves.
  files.failingName = "KORVANT.DAT";
  files.failingStep = FailingFiles::Step::Rename;
  files.failuresLeft = 1;
  EXPECT_EQ(season.Run({"F10", "x", "F10"}, files), 0);
  const auto& failed = season.screen->backend.ScreensAtKeys().at(1);
  const std::string message = "kann nicht geschlossen werden";
  // ScreensAtKeys().at(1) is the screen waiting at "x", which still shows the failure in row 12.
  EXPECT_NE(RowText(failed, 12).find(message), std::string::npos);
  EXPECT_EQ(TextAt(failed, 24, 73, 79), "<Taste>");
  // The failed rename left the old file, and the retry wrote the same bytes again.
  EXPECT_EQ(season.dir.Read("VDATA/KORVANT.DAT"), season.participantBytes);
  EXPECT_TRUE(season.dir.Temporaries("VDATA").empty());
}

TEST(Startup, AFullDiskWhileSavingKeepsTheOldFile) {
  SeasonOnDisk season;
  // The old file has an extra tail, so an exact match at the end shows that the retried save
  // replaced it.
  season.dir.Write("VDATA/KORVANT.DAT", season.participantBytes + "old tail");
  // Writes of the temporary participant file fail until the operator has made room.
  struct FullUntilFreed : FailingFiles {
    std::unique_ptr<OutputFile> DoCreateNewFile(const std::string& path) override {
      // Counts every creation of a file whose path contains KORVANT.DAT, including the temporary
      // one.
      if (path.find("KORVANT.DAT") != std::string::npos) ++attempts;
      return FailingFiles::DoCreateNewFile(path);
    }
    int attempts = 0;
  } files;
  files.failingName = "KORVANT.DAT";
  files.failuresLeft = 1;
  EXPECT_EQ(season.Run({"F10", "x", "F10"}, files), 0);
  const auto& failed = season.screen->backend.ScreensAtKeys().at(1);
  EXPECT_NE(RowText(failed, 12).find("KORVANT.DAT kann nicht erstellt werden!!!"), std::string::npos);
  // One failed creation and one successful creation, one for each F10.
  EXPECT_EQ(files.attempts, 2);
  EXPECT_EQ(season.dir.Read("VDATA/KORVANT.DAT"), season.participantBytes);
  EXPECT_TRUE(season.dir.Temporaries("VDATA").empty());
}

// Plays its keys, then delivers a termination signal through the deferred handler.
struct SignallingBackend : TestBackend {
  using TestBackend::TestBackend;
  std::function<void(int)>* handler = nullptr;
  KeyPress ReadKey(const ScreenCells& cells) override {
    // Once the script is used up, the next key read calls the stored handler with 15. Its silent
    // save and EndProgram throw ProgramEnd out of the read, giving 128 + 15 = 143.
    if (ScriptDone()) (*handler)(15);
    return TestBackend::ReadKey(cells);
  }
};

int RunUntilSignal(SeasonOnDisk& season, std::initializer_list<std::string_view> keys,
                   SignallingBackend*& seen) {
  auto backend = std::make_unique<SignallingBackend>(KeyScript(keys));
  // Points at onSignal, so the backend calls whichever handler RunKorvant has handed out by then.
  backend->handler = &season.onSignal;
  seen = backend.get();
  // 1 << 30 bytes are reported free, so no memory warning asks for a key.
  Console con(*backend, [] { return 1 << 30; });
  FixedClock clock({2026, 6, 1, 1});
  try {
    RunKorvant(con, season.disk, clock, ParseProgramArguments({season.dir.path}),
               [&](std::function<void(int)> h) { season.onSignal = h; });
  } catch (const ProgramEnd& end) {
    // The backend moves into season.keep on both paths, so the pointer in seen stays valid for
    // reading screens after the run.
    season.keep = std::move(backend);
    return end.code;
  }
  season.keep = std::move(backend);
  return 0;
}

TEST(Startup, ASignalOnceTheMenuIsUpSavesAndEnds) {
  SeasonOnDisk season;
  // A "junk" tail on the participant file shows that the silent save ran: the file must come back
  // exactly as serialised.
  season.dir.Write("VDATA/KORVANT.DAT", season.participantBytes + "junk");
  SignallingBackend* backend = nullptr;
  EXPECT_EQ(RunUntilSignal(season, {}, backend), 143);
  EXPECT_EQ(season.dir.Read("VDATA/KORVANT.DAT"), season.participantBytes);
}

TEST(Startup, ASaveThatKeepsFailingIsEndedBySignal) {
  SeasonOnDisk season;
  // A directory named DATUM2.DAT makes every write of the game dates fail. Each F10 shows the
  // message and returns to the menu, and the signal after the last "x" ends with 143.
  std::filesystem::create_directories(season.dir.path + "/VDATA/DATUM2.DAT");
  SignallingBackend* backend = nullptr;
  EXPECT_EQ(RunUntilSignal(season, {"F10", "x", "F10", "x"}, backend), 143);
  const std::string message = "Kann Datei " + season.dir.path + "/VDATA\\DATUM2.DAT nicht anlegen!";
  // Keys 1 and 3 are the "x" presses that answer the two failed saves.
  for (int failedSave : {1, 3}) {
    const auto& shown = backend->ScreensAtKeys().at(static_cast<std::size_t>(failedSave));
    EXPECT_NE(RowText(shown, 12).find(message), std::string::npos) << failedSave;
  }
  EXPECT_TRUE(std::filesystem::is_directory(season.dir.path + "/VDATA/DATUM2.DAT"));
  // VDATA holds only the season files and the lock, with no temporary left by the failed writes.
  EXPECT_EQ(season.dir.Names("VDATA"), (std::vector<std::string>{"DATUM.DAT", "DATUM2.DAT",
                                                                  "KORVANT.DAT", "KORVANT.LCK",
                                                                  "TEAMS.DAT", "TIPPLAN.DAT"}));
}

TEST(Startup, DirectoriesWithATrailingBackslashAreReportedAndLoadingGoesOn) {
  SeasonOnDisk season;
  std::string cfg = season.dir.Read("KORVANT.CFG");
  const std::string high = season.dir.path + "/VHIGH'";
  // The VHIGH entry is rewritten to end in a backslash just before its closing quote.
  cfg.replace(cfg.find(high), high.size(), season.dir.path + "/VHIGH\\'");
  season.dir.Write("KORVANT.CFG", cfg);
  // The warning on the first screen is dismissed by "x", loading continues, and F10 ends with 0.
  EXPECT_EQ(season.Run({"x", "F10"}), 0);
  const auto& warned = season.screen->backend.ScreensAtKeys().at(0);
  EXPECT_NE(RowText(warned, 12).find("Überprüfen Sie Ihre Verzeichniseinträge in"),
            std::string::npos);
  EXPECT_NE(RowText(warned, 16).find("Es darf kein '\\' am Ende stehen."), std::string::npos);
  // The folder is still created, under its name without the backslash.
  EXPECT_TRUE(std::filesystem::is_directory(season.dir.path + "/VHIGH"));
}

}  // namespace
