/*
 * Tests the new-season build on complete text files written into a temporary SYSTEM/ directory.
 * The fixture writes team names, a blank plan, both date texts and a list of 20 participants, then
 * runs NewSeasonCheck and turns a program end into a returned value. The tests check the progress
 * lines and prompt, parse every season file that was written back, and cover arguments other than
 * "new", optional texts that are missing, each fatal read or write failure, a failing save, and
 * root directories.
 */
#include "app/new_season.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/date_text.h"
#include "core/fixture_text.h"
#include "core/player_file.h"
#include "core/season_tables.h"
#include "platform/program_end.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "support/text_lines.h"

namespace {

// The text files of a new season in SYSTEM/ of a temporary folder, configured as
// VDATA without its closing backslash, as the settings hold it before loading.
struct NewSeasonFiles {
  // The keys are the console's script; with none, any key read would exhaust it.
  explicit NewSeasonFiles(std::initializer_list<std::string_view> keys = {}) : t(keys) {
    std::string teams;
    for (int team = 1; team <= kTeams; ++team) {
      // Lines such as "01 Verein 1", with the number padded to two digits. The extra CP437 line
      // "01+ Köln" is added to team 1's name, which is read back as "Verein 1 Köln".
      teams += (team < 10 ? "0" : "") + std::to_string(team) + " Verein " + std::to_string(team) +
               "\r\n";
    }
    dir.Write("SYSTEM/TEAMS.ASC", teams + Cp437Lines({"01+ Köln"}));
    std::string plan;
    for (int game = 1; game <= kGames; ++game) {
      // Game g has home g%kTeams+1 and away (g+1)%kTeams+1. For example, game 1 is 2 against 3,
      // and game 306 has home 1 because the check expects 306 to be a multiple of kTeams.
      plan += "Spiel;" + std::to_string(game) + ";" + std::to_string(game % kTeams + 1) + ";" +
              std::to_string((game + 1) % kTeams + 1) + "\r\n";
    }
    dir.Write("SYSTEM/BLANKOPL.ASC", plan);
    // Only matchdays 1 and 2 get dates, so matchday 3 reads back as day 0.
    dir.Write("SYSTEM/DATUM.ASC", "01;14.08.1998\r\n02;21.08.1998\r\n");
    // Only games 1 and 10 get dates, so game 2 reads back as day 0.
    dir.Write("SYSTEM/DATUM2.ASC", "001;15.08.1998\r\n010;22.08.1998\r\n");
    std::string list;
    for (int id = 1; id <= 20; ++id) {
      list += "Name" + std::to_string(id) + ";Vorname;" + std::to_string(id) + ";\r\n";
    }
    dir.Write("SYSTEM/TIPPER.ASC", list);
    // VDATA is set without the closing backslash to show that NewSeasonCheck restores this form.
    t.config.VDATA = dir.path + "/SYSTEM";
  }

  // Runs the check; the end of the program, if it asked for one.
  std::optional<ProgramEnd> Run(const std::string& argument = "new") {
    try {
      // A ProgramEnd exception stands for the end of the program and carries its code and message.
      answer = NewSeasonCheck(t.ctx, argument);
    } catch (const ProgramEnd& end) {
      return end;
    }
    return std::nullopt;
  }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(dir.path + "/SYSTEM/" + name);
  }
  // The directory in the form the messages use, with the backslash that was added.
  std::string Directory() const { return dir.path + "/SYSTEM\\"; }

  TempDir dir;
  TestContext t;
  // answer starts as Stop, so seeing GoOn proves the check returned ENTER's answer.
  SeasonStart answer = SeasonStart::Stop;
};

TEST(NewSeason, BuildsTheSeasonFilesAndStartsOnEnter) {
  // x and F1 are ignored at the prompt and RET starts the program; the screen captured at x
  // already shows every line.
  NewSeasonFiles f({"x", "F1", "RET"});
  EXPECT_FALSE(f.Run().has_value());
  EXPECT_EQ(f.answer, SeasonStart::GoOn);
  EXPECT_EQ(f.t.config.VDATA, f.dir.path + "/SYSTEM");
  EXPECT_TRUE(f.t.screen.backend.ScriptDone());

  const auto& shown = f.t.screen.backend.ScreensAtKeys().at(0);
  const struct {
    int row;
    std::string text;
  } lines[] = {
      {5, "Neue Saison wird erstellt"},
      {7, "Neue Spielerliste wird angelegt"},
      {8, "Neuer Spielplan wird erzeugt"},
      {9, "Datumsdateien werden erzeugt"},
      {10, "Spielerliste wird eingelesen"},
      {11, "Spielerdatei " + f.Directory() + "KORVANT.DAT wird geschrieben"},
      {14, "Neue Saison erfolgreich erzeugt"},
      {17, "Bitte das Programm ab jetzt ohne Parameter 'new' aufrufen"},
  };
  for (const auto& line : lines) {
    // Centred text starts at 41 minus half its length. For example, "Neue Saison wird erstellt"
    // has 25 characters and spans columns 29 to 53.
    const int first = 41 - static_cast<int>(line.text.size()) / 2;
    EXPECT_EQ(TextAt(shown, line.row, first, first + static_cast<int>(line.text.size()) - 1),
              line.text);
  }
  EXPECT_EQ(TextAt(shown, 19, 20, 42), "ENTER ==> Programmstart");
  EXPECT_EQ(TextAt(shown, 20, 22, 41), "ESC ==> Programmende");
  // The 13-character hint is right aligned at columns 67 to 79.
  EXPECT_EQ(TextAt(shown, 24, 67, 79), "<ENTER> <ESC>");

  // 21 records: the results first, then the listed participants in file order.
  const PlayerList players = ParsePlayerFile(f.dir.Read("SYSTEM/KORVANT.DAT"));
  // 21 records: the results record with ID 0, then the 20 listed participants.
  ASSERT_EQ(players.size(), 21u);
  EXPECT_EQ(players[0].id, 0);
  EXPECT_EQ(players[0].firstName, "MASTER");
  EXPECT_EQ(players[0].surname, "TIPPER");
  for (int id = 1; id <= 20; ++id) {
    EXPECT_EQ(players[id].id, id);
    EXPECT_EQ(players[id].surname, "Name" + std::to_string(id));
    // New participants start without any tip for any game.
    for (int game = 1; game <= kGames; ++game) ASSERT_FALSE(players[id].tips[game].HasScore());
  }

  TeamNameTable names{};
  ASSERT_TRUE(ParseTeamNames(f.dir.Read("SYSTEM/TEAMS.DAT"), names));
  EXPECT_EQ(names[1], Cp437("Verein 1 Köln"));
  EXPECT_EQ(names[18], "Verein 18");
  FixtureTable fixtures{};
  ASSERT_TRUE(ParseFixturePlan(f.dir.Read("SYSTEM/TIPPLAN.DAT"), fixtures));
  EXPECT_EQ(fixtures[1].home, 2);
  EXPECT_EQ(fixtures[1].away, 3);
  EXPECT_EQ(fixtures[306].home, 1);
  MatchdayDateTable matchdays{};
  ASSERT_TRUE(ParseMatchdayDates(f.dir.Read("SYSTEM/DATUM.DAT"), matchdays));
  EXPECT_EQ(matchdays[2].day, 21);
  EXPECT_EQ(matchdays[3].day, 0);
  GameDateTable games{};
  ASSERT_TRUE(ParseGameDates(f.dir.Read("SYSTEM/DATUM2.DAT"), games));
  EXPECT_EQ(games[10].day, 22);
  EXPECT_EQ(games[2].day, 0);
  EXPECT_TRUE(f.dir.Read("SYSTEM/TIPPLAN.ASC")
                  .starts_with("1. Spieltag\r\n\r\n Verein 2               - Verein 3\r\n"));
  // Every season file is written without leaving a temporary file behind.
  EXPECT_TRUE(f.dir.Temporaries("SYSTEM").empty());
}

TEST(NewSeason, EscapeStopsWithTheFilesWritten) {
  NewSeasonFiles f({"ESC"});
  EXPECT_FALSE(f.Run().has_value());
  EXPECT_EQ(f.answer, SeasonStart::Stop);
  EXPECT_EQ(f.t.config.VDATA, f.dir.path + "/SYSTEM");
  for (const char* name : {"KORVANT.DAT", "TEAMS.DAT", "TIPPLAN.DAT", "DATUM.DAT", "DATUM2.DAT"}) {
    EXPECT_TRUE(f.Exists(name)) << name;
  }
}

TEST(NewSeason, OnlyTheArgumentNewBuildsASeason) {
  // Only the exact text counts: case, another word, empty and a trailing space all go on without
  // building anything.
  for (const char* argument : {"New", "NEW", "neu", "", "new "}) {
    NewSeasonFiles f;
    EXPECT_FALSE(f.Run(argument).has_value());
    EXPECT_EQ(f.answer, SeasonStart::GoOn) << argument;
    EXPECT_FALSE(f.Exists("KORVANT.DAT")) << argument;
    EXPECT_EQ(f.t.screen.Row(5).find("Neue Saison"), std::string::npos);
  }
}

TEST(NewSeason, OptionalTextsMissing) {
  NewSeasonFiles f({"RET"});
  std::filesystem::remove(f.dir.path + "/SYSTEM/DATUM2.ASC");
  std::filesystem::remove(f.dir.path + "/SYSTEM/TIPPER.ASC");
  f.dir.Write("SYSTEM/DATUM2.DAT", "old game dates");
  EXPECT_FALSE(f.Run().has_value());
  // No game dates: the old file of the last season stays; no list: only the results.
  EXPECT_EQ(f.dir.Read("SYSTEM/DATUM2.DAT"), "old game dates");
  // Without a list, the player file holds exactly one record, the results.
  EXPECT_EQ(f.dir.Read("SYSTEM/KORVANT.DAT").size(), kPlayerRecordSize);
  EXPECT_EQ(f.t.season.players.size(), 1u);
}

TEST(NewSeason, AFileThatCannotBeReadOrWrittenEndsTheProgram) {
  // "@" stands for the season directory with its backslash.
  const struct {
    const char* what;
    std::function<void(const TempDir&)> prepare;
    std::string message;
    int row;
  } cases[] = {
      {"no team names",
       [](const TempDir& d) { std::filesystem::remove(d.path + "/SYSTEM/TEAMS.ASC"); },
       "Kann Datei @TEAMS.ASC nicht öffnen!", 12},
      {"no blank plan",
       [](const TempDir& d) { std::filesystem::remove(d.path + "/SYSTEM/BLANKOPL.ASC"); },
       "Kann Datei @BLANKOPL.ASC nicht öffnen!", 12},
      {"readable plan blocked",
       [](const TempDir& d) { std::filesystem::create_directories(d.path + "/SYSTEM/TIPPLAN.ASC"); },
       "Kann Datei @TIPPLAN.ASC nicht anlegen!", 12},
      {"team names blocked",
       [](const TempDir& d) { std::filesystem::create_directories(d.path + "/SYSTEM/TEAMS.DAT"); },
       "Kann Datei @TEAMS.DAT nicht anlegen!", 12},
      {"fixture plan blocked",
       [](const TempDir& d) { std::filesystem::create_directories(d.path + "/SYSTEM/TIPPLAN.DAT"); },
       "Kann Datei @TIPPLAN.DAT nicht anlegen!", 12},
      {"no matchday dates",
       [](const TempDir& d) { std::filesystem::remove(d.path + "/SYSTEM/DATUM.ASC"); },
       "Datumsdatei nicht gefunden!", 14},
      {"matchday dates blocked",
       [](const TempDir& d) { std::filesystem::create_directories(d.path + "/SYSTEM/DATUM.DAT"); },
       "Kann Datei @DATUM.DAT nicht anlegen!", 12},
      {"no season directory",
       [](const TempDir& d) { std::filesystem::remove_all(d.path + "/SYSTEM"); },
       "Kann Datei @TEAMS.ASC nicht öffnen!", 12},
  };
  // In "no season directory" VDATA is still a non-root path, so the build gets past the directory
  // check and fails first when reading TEAMS.ASC.
  for (const auto& c : cases) {
    NewSeasonFiles f;
    c.prepare(f.dir);
    const auto end = f.Run();
    ASSERT_TRUE(end.has_value()) << c.what;
    std::string message = Cp437(c.message);
    if (const auto at = message.find('@'); at != std::string::npos) {
      // The placeholder becomes the directory with its backslash, for example
      // ".../SYSTEM\TEAMS.ASC".
      message.replace(at, 1, f.Directory());
    }
    EXPECT_EQ(end->code, 1) << c.what;
    EXPECT_EQ(end->message, message) << c.what;
    // The end message stays in CP437, while the screen row is compared in UTF-8.
    EXPECT_NE(f.t.screen.Row(c.row).find(Cp437ToUtf8(message)), std::string::npos) << c.what;
    // The program ends at once, without waiting for a key.
    EXPECT_TRUE(f.t.screen.backend.ScreensAtKeys().empty()) << c.what;
    // The player file is written last, so no failure before it leaves one behind.
    EXPECT_FALSE(f.Exists("KORVANT.DAT")) << c.what;
  }
}

TEST(NewSeason, ASaveThatFailsIsShownAndEndsTheProgram) {
  NewSeasonFiles f({"x"});
  // A directory in place of KORVANT.DAT makes the save fail. Unlike the other failures, its
  // message waits for a key, which x answers.
  std::filesystem::create_directories(f.dir.path + "/SYSTEM/KORVANT.DAT");
  const auto end = f.Run();
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->code, 1);
  const std::string message = "Datei " + f.Directory() + "KORVANT.DAT kann nicht geschlossen werden";
  EXPECT_EQ(end->message, message);
  const auto& shown = f.t.screen.backend.ScreensAtKeys().at(0);
  EXPECT_NE(RowText(shown, 12).find(message), std::string::npos);
  EXPECT_EQ(TextAt(shown, 24, 73, 79), "<Taste>");
  // The failed save also leaves no temporary file in SYSTEM/.
  EXPECT_TRUE(f.dir.Temporaries("SYSTEM").empty());
}

TEST(NewSeason, TheRootOfTheFileSystemIsNoSeasonDirectory) {
  // Each of these is either empty or maps to host path "/", so each ends with code 2 and an
  // E/A-Fehler message.
  for (const char* directory : {"", "\\", "/", "C:\\"}) {
    NewSeasonFiles f;
    f.t.config.VDATA = directory;
    const auto end = f.Run();
    ASSERT_TRUE(end.has_value()) << directory;
    EXPECT_EQ(end->code, 2) << directory;
    EXPECT_TRUE(end->message.starts_with("E/A-Fehler: ")) << directory;
  }
}

}  // namespace
