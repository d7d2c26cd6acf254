/*
 * Tests the administration menu by running it on scripted key names and checking the screen
 * captured at each key read, then the season afterwards. Screen indices count keys across every
 * Run of one fixture, since later runs push more keys onto the same script. The scored season
 * starts out of ID order, so the menu's scoring, ranking and ID sort show in each run. Other tests
 * drive each function key, an add, a participant-list round trip and a date-file round trip.
 */
#include "app/administration_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/season_tables.h"
#include "platform/cp437.h"
#include "platform/posix_files.h"
#include "support/action_fixture.h"
#include "support/marking_console.h"
#include "support/season_builder.h"

namespace {

// Participants out of ID order: 5 (matchday 1 exact, 36 points), 2 (the right
// tendencies, 18 points) and 9 (nothing tipped). The season directory is SYSTEM.
Season ScoredSeason() {
  Season season;
  season.players = {Participant(0, "TIPPER", "MASTER"), Participant(5, "Fünf", "Frieda"),
                    Participant(2, "Zwei", "Zora"), Participant(9, "Neun", "Nils")};
  for (PlayerNode& node : season.players) node.surname = Cp437(node.surname);
  // Participant 0 tips the same 1:0 on all nine games as participant 5; participant 2 tips 2:0
  // throughout.
  SetMatchday(season.players[0], 1, "1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0");
  SetMatchday(season.players[1], 1, "1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0 1:0");
  SetMatchday(season.players[2], 1, "2:0 2:0 2:0 2:0 2:0 2:0 2:0 2:0 2:0");
  return season;
}

struct Admin : ActionFixture {
  explicit Admin(std::initializer_list<std::string_view> keys) : ActionFixture(keys) {
    season = ScoredSeason();
    config.VDATA = Directory("SYSTEM\\");
    std::filesystem::create_directories(dir.path + "/SYSTEM");
  }
  // Each Run builds a new Context over the fixture's members. Changes to season or config between
  // runs, and whatever a run leaves behind, carry into the next run.
  void Run() {
    Context ctx = Ctx();
    AdministrationMenu(ctx);
  }
  std::string RowAtKey(std::size_t index, int row) const {
    return RowText(screen.backend.ScreensAtKeys().at(index), row);
  }
  std::string AtKey(std::size_t index, int row, int first, int last) const {
    return TextAt(screen.backend.ScreensAtKeys().at(index), row, first, last);
  }
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(AdministrationMenu, EntriesAtTheirPlacesParticipantsScoredRankedAndInIdOrder) {
  Admin a({"ESC"});
  a.Run();
  const struct {
    int column;
    int row;
    const char* text;
  } entries[] = {
      {20, 7, "F1 ==> Blankospielplan erzeugen"}, {20, 9, "F2 ==> Spielerdatei einlesen"},
      {20, 10, "F3 ==> Spielerdatei schreiben"},  {20, 12, "F4 ==> Spieler eingeben"},
      {20, 13, "F5 ==> Spieler ändern"},          {20, 14, "F6 ==> Spieler löschen"},
      {20, 16, "F7 ==> Datumdateien einlesen"},   {20, 17, "F8 ==> Datumdateien schreiben"},
      {20, 18, "F9 ==> Logfile löschen"},         {19, 21, "F10 ==> Hauptmenü"},
  };
  for (const auto& e : entries) {
    const int length = static_cast<int>(Cp437(e.text).size());
    EXPECT_EQ(a.AtKey(0, e.row, e.column, e.column + length - 1), e.text);
    EXPECT_EQ(a.AtKey(0, e.row, e.column - 1, e.column - 1), " ");
  }
  // The hint line is 56 characters, right-aligned so it ends at column 79 of row 24.
  EXPECT_EQ(a.AtKey(0, 24, 24, 79), "<F1> <F2> <F3> <F4> <F5> <F6> <F7> <F8> <F9> <ESC> <F10>");
  EXPECT_TRUE(Contains(a.RowAtKey(0, 2), "KORVANT"));

  // After the ID sort, indices 1 to 3 hold IDs 2, 5 and 9. Participant 5 with 36 points ranks 1,
  // participant 2 with 18 ranks 2, participant 9 ranks 3, and the scores are not stale.
  EXPECT_EQ(IdsInOrder(a.season.players), (std::vector<int>{0, 2, 5, 9}));
  EXPECT_FALSE(a.season.scoresStale);
  EXPECT_EQ(a.season.players[1].totalPoints, 18);
  EXPECT_EQ(a.season.players[2].totalPoints, 36);
  EXPECT_EQ(a.season.players[1].rank, 2);
  EXPECT_EQ(a.season.players[2].rank, 1);
  EXPECT_EQ(a.season.players[3].rank, 3);
}

TEST(AdministrationMenu, OnlyF10AndEscLeave) {
  for (const char* leave : {"F10", "ESC"}) {
    // Four keys with no action, then the leave key: five screens in all, each a key read by the
    // menu itself. ScriptDone shows nothing was left unread.
    Admin a({"x", "F11", "RET", "SF1", leave});
    a.Run();
    EXPECT_TRUE(a.screen.backend.ScriptDone()) << leave;
    EXPECT_EQ(a.screen.backend.ScreensAtKeys().size(), 5u) << leave;
  }
}

TEST(AdministrationMenu, AKeyWithoutActionDoesNotRedraw) {
  // Marks in the key-hint line and in the work area, below the entries.
  for (const int row : {24, 20}) {
    // Keys x and F12 have no action, so the mark still stands when the second and third keys are
    // read. The fifth key comes after the change dialog and a full redraw.
    MarkingScreen s({"x", "F12", "F5", "ESC", "ESC"}, 3, row);
    Config config;
    Season season = ScoredSeason();
    FixedClock clock{{1998, 9, 12, 6}};
    Context ctx{s.con, config, season, RealFileSystem(), clock, ""};
    AdministrationMenu(ctx);
    EXPECT_TRUE(s.backend.MarkedAt(1)) << row;
    EXPECT_TRUE(s.backend.MarkedAt(2)) << row;
    // The change dialog shows its own keys and clears; back in the menu all is drawn anew.
    EXPECT_FALSE(s.backend.MarkedAt(4)) << row;
    // The entries stay on the screen when nothing is redrawn.
    EXPECT_EQ(TextAt(s.backend.ScreensAtKeys().at(2), 7, 20, 50),
              "F1 ==> Blankospielplan erzeugen");
  }
}

TEST(AdministrationMenu, EachFunctionKeyStartsItsAction) {
  const struct {
    const char* key;
    int row;
    const char* shown;  // at the action's first key
  } cases[] = {
      {"F1", 10, "Soll für jeden Spieler ein Plan erzeugt werden?"},
      {"F2", 12, "TIPPER.ASC konnte nicht gefunden werden"},
      {"F3", 12, "Datei erfolgreich geschrieben"},
      {"F4", 9, "Vorname: "},
      {"F5", 10, "Spieler-ID: "},
      {"F6", 10, "ID des zu löschenden Spielers: "},
      {"F7", 14, "Datumsdatei nicht gefunden!"},
      {"F8", 12, "Daten wurden geschrieben"},
      {"F9", 12, "LOGFILE.TXT nicht finden!"},
  };
  for (const auto& c : cases) {
    // The action is started, then one ESC ends it and one leaves the menu. Screen 1 is the
    // action's first key read, where its text must stand and the menu's F10 line must be gone.
    Admin a({c.key, "ESC", "ESC"});
    a.Run();
    EXPECT_TRUE(Contains(a.RowAtKey(1, c.row), c.shown)) << c.key;
    // The menu was cleared before the action.
    EXPECT_FALSE(Contains(a.RowAtKey(1, 21), "Hauptmenü")) << c.key;
    EXPECT_TRUE(a.screen.backend.ScriptDone()) << c.key;
  }
}

TEST(AdministrationMenu, TheListIsInIdOrderAgainAfterAnAdd) {
  // Enters a participant with first name otto and ID 1 and confirms with j; ESC then leaves the
  // menu.
  Admin a(
      {"F4", "o", "t", "t", "o", "RET", "e", "i", "n", "s", "RET", "RET", "1", "RET", "j", "ESC"});
  a.Run();
  // The redraw after the action sorts by ID again, so ID 1 lands at index 1. The first name is
  // stored as Otto, and the scores were computed again since they are not stale.
  EXPECT_EQ(IdsInOrder(a.season.players), (std::vector<int>{0, 1, 2, 5, 9}));
  EXPECT_EQ(a.season.players[1].firstName, "Otto");
  EXPECT_EQ(a.season.players[1].rank, 3);
  EXPECT_FALSE(a.season.scoresStale);
}

TEST(AdministrationMenu, AnExportedListReadBackChangesNothing) {
  // Pointing SLIST at SNEU makes F2 read the file F3 writes; x dismisses the write message.
  Admin a({"F3", "x", "ESC"});
  a.config.SLIST = a.config.SNEU;
  a.season.players[2].comment = "2:2449/413 Box";
  a.season.players[1].firstName = "Marie-Christine";
  a.Run();
  EXPECT_TRUE(Contains(a.RowAtKey(1, 12), "Datei erfolgreich geschrieben"));
  const Season before = a.season;
  // The names in memory are lost; reading the list brings every one of them back.
  for (auto node = a.season.players.begin() + 1; node != a.season.players.end(); ++node) {
    node->firstName = node->surname = node->comment = "";
  }
  for (const char* key : {"F2", "j", "ESC"}) a.screen.backend.Push(KeyPressFor(key));
  a.Run();
  // Screen 4 is the fifth key read over both runs, the j, when the import's prompt shows <J> <N>
  // <ESC> at the right end of row 24.
  EXPECT_EQ(a.AtKey(4, 24, 67, 79), "<J> <N> <ESC>");
  EXPECT_TRUE(a.screen.backend.ScriptDone());
  ASSERT_EQ(a.season.players.size(), before.players.size());
  for (std::size_t i = 0; i < before.players.size(); ++i) {
    const PlayerNode& now = a.season.players[i];
    const PlayerNode& then = before.players[i];
    EXPECT_EQ(now.id, then.id) << i;
    EXPECT_EQ(now.firstName, then.firstName) << i;
    EXPECT_EQ(now.surname, then.surname) << i;
    EXPECT_EQ(now.comment, then.comment) << i;
    EXPECT_EQ(now.tips, then.tips) << i;
    EXPECT_EQ(now.totalPoints, then.totalPoints) << i;
  }
}

TEST(AdministrationMenu, DateFilesWrittenAndReadBack) {
  Admin a({"F8", "F4", "x", "ESC"});
  // F7 reads back what F8 wrote.
  a.config.SDATS = a.config.SDNEU;
  a.config.SDNE2 = "DATUM2.ASC";
  // Every matchday and game gets its own date, e.g. matchday 17 gets day 18, month 6, 1999 and
  // game 1 gets day 2, month 2.
  for (int md = 1; md <= kMatchdays; ++md) {
    a.season.matchdayDates[static_cast<std::size_t>(md)] = {
        static_cast<std::uint8_t>(md % 28 + 1), static_cast<std::uint8_t>(md % 12 + 1),
        static_cast<std::uint16_t>(md < 17 ? 1998 : 1999)};
  }
  for (int game = 1; game <= kGames; ++game) {
    a.season.gameDates[static_cast<std::size_t>(game)] = {static_cast<std::uint8_t>(game % 31 + 1),
                                                          static_cast<std::uint8_t>(game % 12 + 1)};
  }
  const Season written = a.season;
  a.Run();
  // F4 does not dismiss the closing message.
  EXPECT_TRUE(Contains(a.RowAtKey(2, 12), "Daten wurden geschrieben"));
  EXPECT_TRUE(a.screen.backend.ScriptDone());

  // Only the game dates are wiped, so after F7 they must match those written; the matchday dates
  // are compared in their file instead.
  a.season.gameDates = {};
  for (const char* key : {"F7", "F3", "x", "ESC"}) a.screen.backend.Push(KeyPressFor(key));
  a.Run();
  // Screen 6 is the x of the second run: indices 0 to 3 belong to the first run, 4 is F7 and 5 is
  // F3.
  EXPECT_TRUE(Contains(a.RowAtKey(6, 12), "Daten wurden eingelesen"));
  EXPECT_TRUE(a.screen.backend.ScriptDone());
  EXPECT_EQ(a.dir.Read("SYSTEM/DATUM.DAT"), SerialiseMatchdayDates(written.matchdayDates));
  EXPECT_EQ(SerialiseGameDates(a.season.gameDates), SerialiseGameDates(written.gameDates));
}

}  // namespace
