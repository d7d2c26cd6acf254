/*
 * Tests for EntryGrid that script its keys through EntryGridRun and check two things: the screen
 * rows seen at each scripted key, built with RowOf at fixed columns, and the season records once
 * the run is over. The expected rows show the screen as it stood when that key was read. So index
 * 0 is the first drawing, and index k shows the effect of keys 0 to k−1. The fixture season holds
 * the IDs 0, 3, 7, 12 and 250. Matchday m starts at game 9(m−1)+1, which puts F1 on matchday 3 at
 * game 19.
 */
#include "entry/entry_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/entry_season.h"

namespace {

// Must equal the text ShowGridKeyHints writes. It is 75 characters long, so right alignment starts
// it at column 80−75 = 5.
const std::string kGridHints =
    "<ALT> <CTRL> <HOME> <PGUP> <PGDN> <END> <LEFT> <RIGHT> <ESC> <F1..F9> <F10>";

// Rows 19 to 22 and row 24 hold the help lines shown to both the results and participants. The
// participant-only lines on rows 17 and 18 are checked separately.
void ExpectKeyHelp(const EntryGridRun& g, std::size_t key) {
  EXPECT_EQ(g.Row(key, 19), RowOf({{13, "F1..F9 ==> Tipabgabe"},
                                   {43, "ALT-F1..F9 ==> Spieldatum ändern"}}));
  EXPECT_EQ(g.Row(key, 20), RowOf({{5, "ALT-LEFT/RIGHT ==> nächster Spieler"},
                                   {44, "PGUP/PGDN ==> nächster Spieltag"}}));
  EXPECT_EQ(g.Row(key, 21), RowOf({{4, "CTRL-LEFT/RIGHT ==> 10 Spieler weiter"},
                                   {45, "HOME/END ==> zum 01./18. Spieltag"}}));
  EXPECT_EQ(g.Row(key, 22),
            RowOf({{16, "ESC ==> Abbruch"}, {44, "ENTER/F10 ==> Eingaben speichern"}}));
  EXPECT_EQ(g.Row(key, 24), RowOf({{80 - static_cast<int>(kGridHints.size()), kGridHints}}));
}

// Column 69 holds the chosen tip-mail matchday, or "##" while none is chosen. Every test here
// expects "##".
std::string TipMailLine(std::string_view matchday) {
  return RowOf({{9, "LEFT/RIGHT ==> Tipmail erzeugen für eingestellten Spieltag:"},
                {69, matchday}});
}

// The texts of one game row, with date, teams, score, and for participants the real result and the
// points.
struct GameRow {
  const char* date;
  const char* home;
  const char* away;
  const char* score;
  const char* result;  // participants only
  const char* points;  // participants only
};

// Matchday 3 as participant 3 sees it.
const GameRow kDorasMatchday3[] = {
    {"21.08.", "Hamburger SV", "FC Bayern München", "2 : 1", "(2 : 1)", "4"},
    {"03.08.", "Borussia Mönchengladba", "VfL Bochum", "1 : 1", "(0 : 0)", "2"},
    {"03.08.", "Fortuna Düsseldorf Süd", "Werder Bremen", "0 : 2", "(1 : 3)", "3"},
    {"03.08.", "VfB Stuttgart", "Fortuna Düsseldorf Süd", "# : #", "(2 : 2)", "0"},
    {"03.08.", "Team 8", "Team 9", "3 : 1", "(1 : 0)", "2"},
    {"03.08.", "Team 10", "Team 11", "# : #", "(0 : 1)", "0"},
    {"03.08.", "Team 12", "Team 13", "# : #", "(3 : 3)", "0"},
    {"03.08.", "Team 14", "Team 15", "1 : 0", "(# : #)", "0"},
    {"03.08.", "Team 16", "Team 17", "# : #", "(# : #)", "0"},
};

// Game k sits on row 6+k, so F1 is on row 7. Participants add the bracketed real result at column
// 68 and the points at column 78.
std::string GameRowText(int k, const GameRow& game, bool participant) {
  const std::string label = "F" + std::to_string(k);
  if (!participant) {
    return RowOf({{3, label}, {6, game.date}, {13, game.home}, {36, "-"}, {38, game.away},
                  {61, game.score}});
  }
  return RowOf({{3, label}, {6, game.date}, {13, game.home}, {36, "-"}, {38, game.away},
                {61, game.score}, {68, game.result}, {78, game.points}});
}

// The day points are the sum of the points column: 4+2+3+0+2+0+0+0+0 = 11. The sum is
// right-aligned to column 79, so "11" starts at 77.
TEST(EntryGrid, ParticipantScreenShowsTipResultAndDayPoints) {
  EntryGridRun g({"ESC"});
  g.Run(3);
  // The ID is zero-padded to four digits at column 41.
  EXPECT_EQ(g.Row(0, 4), RowOf({{20, "Editiere Tips von ID("}, {41, "0003) Dora Drei"}}));
  EXPECT_EQ(g.Row(0, 5), RowOf({{30, " 3. Spieltag 03.08.1998"}}));
  EXPECT_EQ(g.Row(0, 6), RowOf({}));
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(g.Row(0, 6 + k), GameRowText(k, kDorasMatchday3[k - 1], true)) << "game " << k;
  }
  EXPECT_EQ(g.Row(0, 16), RowOf({{77, "--"}}));
  EXPECT_EQ(g.Row(0, 17), RowOf({{62, "Tagespunkte: "}, {77, "11"}}));
  EXPECT_EQ(g.Row(0, 18), TipMailLine("##"));
  ExpectKeyHelp(g, 0);
  // The tip-mail matchday stands out in the highlight colours, the rest does not.
  EXPECT_EQ(CellAt(g.AtKey(0), 69, 18).attribute, 0x70);
  EXPECT_EQ(CellAt(g.AtKey(0), 70, 18).attribute, 0x70);
  EXPECT_EQ(CellAt(g.AtKey(0), 68, 18).attribute, 0x07);
  EXPECT_EQ(CellAt(g.AtKey(0), 61, 7).attribute, 0x07);
}

// PGUP turns matchday 4 into 3 at screen 1. RIGHT on the results changes neither rows 16 to 18 nor
// the help lines.
TEST(EntryGrid, ResultsScreenHasNoParticipantColumns) {
  EntryGridRun g({"PGUP", "RIGHT", "ESC"});
  g.Run(0);
  EXPECT_EQ(g.Row(0, 4), RowOf({{34, "Ergebniseingabe"}}));
  EXPECT_EQ(g.Row(0, 5), RowOf({{30, " 4. Spieltag 04.08.1998"}}));
  EXPECT_EQ(g.Row(1, 5), RowOf({{30, " 3. Spieltag 03.08.1998"}}));
  // These are the bracketed real results participant 3 sees, now in the score column.
  const char* const results[] = {"2 : 1", "0 : 0", "1 : 3", "2 : 2", "1 : 0",
                                 "0 : 1", "3 : 3", "# : #", "# : #"};
  for (int k = 1; k <= 9; ++k) {
    GameRow game = kDorasMatchday3[k - 1];
    game.score = results[k - 1];
    EXPECT_EQ(g.Row(1, 6 + k), GameRowText(k, game, false)) << "game " << k;
  }
  for (const std::size_t key : {0u, 1u, 2u}) {
    for (int row = 16; row <= 18; ++row) EXPECT_EQ(g.Row(key, row), RowOf({})) << row;
    ExpectKeyHelp(g, key);
  }
}

// Each case opens on the matchday after the last counting one below 34. For ID 250, matchday 34
// counts too, but it still opens on 6.
TEST(EntryGrid, OpensAfterTheLastCountingMatchdayBelow34) {
  const struct {
    int id;
    const char* title;
    const char* matchday;
  } cases[] = {
      {0, "Ergebniseingabe", " 4. Spieltag 04.08.1998"},         // results of 1..3
      {3, "0003) Dora Drei", " 3. Spieltag 03.08.1998"},         // 5 tips on 3 do not count
      {7, "0007) Anna Berg", "13. Spieltag 13.08.1998"},         // counts up to 12
      {12, "0012) Jürgen Bäcker", " 1. Spieltag 01.08.1998"},    // nothing counts
      {250, "0250) Lutz Letzter", " 6. Spieltag 06.08.1998"},    // 1..5 and 34
      {99, "Ergebniseingabe", " 4. Spieltag 04.08.1998"},        // no such ID: the results
  };
  for (const auto& c : cases) {
    EntryGridRun g({"ESC"});
    g.Run(c.id);
    const std::string title = c.title;
    if (title == "Ergebniseingabe") {
      EXPECT_EQ(g.Row(0, 4), RowOf({{34, title}})) << c.id;
      EXPECT_EQ(g.Row(0, 18), RowOf({})) << c.id;
    } else {
      EXPECT_EQ(g.Row(0, 4), RowOf({{20, "Editiere Tips von ID("}, {41, title}})) << c.id;
      EXPECT_EQ(g.Row(0, 18), TipMailLine("##")) << c.id;
    }
    EXPECT_EQ(g.Row(0, 5), RowOf({{30, c.matchday}})) << c.id;
  }
}

// Expected screens follow the ring. PGUP wraps 1 to 34 and PGDN wraps 34 to 1. END goes to 18 and
// HOME goes to 1.
TEST(EntryGrid, PagesThroughTheMatchdaysInARing) {
  EntryGridRun g({"PGUP", "PGDN", "END", "PGDN", "HOME", "PGUP", "PGUP", "ESC"});
  g.Run(12);  // opens on matchday 1
  const struct {
    const char* title;
    const char* date;  // of the matchday's first game
  } shown[] = {
      {" 1. Spieltag 01.08.1998", "01.08."}, {"34. Spieltag 17.01.1999", "17.01."},
      {" 1. Spieltag 01.08.1998", "01.08."}, {"18. Spieltag 01.01.1999", "01.01."},
      {"19. Spieltag 02.01.1999", "02.01."}, {" 1. Spieltag 01.08.1998", "01.08."},
      {"34. Spieltag 17.01.1999", "17.01."}, {"33. Spieltag 16.01.1999", "16.01."},
  };
  for (std::size_t key = 0; key < std::size(shown); ++key) {
    EXPECT_EQ(g.Row(key, 5), RowOf({{30, shown[key].title}})) << key;
    // Rows 7 and 15 are F1 and F9. In this fixture all games of a matchday share one date.
    EXPECT_EQ(g.Text(key, 7, 3, 11), std::string("F1 ") + shown[key].date) << key;
    EXPECT_EQ(g.Text(key, 15, 3, 11), std::string("F9 ") + shown[key].date) << key;
  }
}

// Game 19 is F1 on matchday 3 and game 10 is F1 on matchday 2. ESC keeps the stored 2:1 and 1:0.
// scoresStale turns true even with ESC, because EntryGrid marks it on entry.
TEST(EntryGrid, WorkingCopyIsSavedByF10AndRetAndDroppedByEsc) {
  const struct {
    const char* leave;
    const char* game19;
    const char* game10;
  } cases[] = {{"F10", "5:5", "-"}, {"RET", "5:5", "-"}, {"ESC", "2:1", "1:0"}};
  for (const auto& c : cases) {
    EntryGridRun g({"F1", "5", "5", "PGUP", "F1", "0", "#", "PGDN", c.leave});
    g.season.scoresStale = false;
    g.Run(3);
    EXPECT_TRUE(g.screen.backend.ScriptDone()) << c.leave;
    EXPECT_EQ(g.Player(3).tips[19], Score(c.game19)) << c.leave;
    EXPECT_EQ(g.Player(3).tips[10], Score(c.game10)) << c.leave;
    EXPECT_TRUE(g.season.scoresStale) << c.leave;
    // The typed score shows at once, and again after paging away and back.
    EXPECT_EQ(g.Text(3, 7, 60, 66), " 5 : 5 ") << c.leave;
    EXPECT_EQ(g.Text(7, 7, 60, 66), " # : # ") << c.leave;
    EXPECT_EQ(g.Text(8, 7, 60, 66), " 5 : 5 ") << c.leave;
  }
}

// A9 is above 3, so no second Alt digit is read. Matchday 9 does not count, so no tip-mail
// matchday is chosen. As an Alt key, it saves and reloads the record.
TEST(EntryGrid, DayPointsComeFromTheStoredTipUntilSaved) {
  EntryGridRun g({"F1", "0", "3", "PGDN", "PGUP", "A9", "ESC"});
  g.Run(3);
  // While the working copy holds 0:3, the points are those of the stored 2:1.
  for (const std::size_t key : {3u, 5u}) {
    // Screens 3 (PGDN) and 5 (A9) both come before the save, so the points still come from the
    // stored 2:1.
    EXPECT_EQ(g.Text(key, 7, 60, 78), " 0 : 3  (2 : 1)   4") << key;
    EXPECT_EQ(g.Row(key, 17), RowOf({{62, "Tagespunkte: "}, {77, "11"}})) << key;
  }
  // Alt+9 (matchday 9 does not count, so no tip mail) saved and reloaded the record.
  EXPECT_EQ(g.Text(6, 7, 60, 78), " 0 : 3  (2 : 1)   0");
  // After the save, game 19 scores 0, so the day sum drops from 11 to 7. A single digit is
  // right-aligned at column 78.
  EXPECT_EQ(g.Row(6, 17), RowOf({{62, "Tagespunkte: "}, {78, "7"}}));
  EXPECT_EQ(g.Row(6, 18), TipMailLine("##"));
  EXPECT_EQ(g.Player(3).tips[19], Score("0:3"));
}

// The Ctrl cases fit a ten-ID step that lands on the next ID present in that direction. For
// example, 3+10 = 13 gives 250, 250−10 = 240 gives 12, 7−10 falls below 0 and gives the results,
// and 250+10 wraps to the results.
TEST(EntryGrid, SwitchesParticipantsByIdAcrossGapsAndThroughTheEnds) {
  // IDs in the season: 0, 3, 7, 12, 250.
  const struct {
    int from;
    const char* key;
    const char* to;  // as the title shows it
  } cases[] = {
      {0, "ALEFT", "0250"}, {250, "ARIGT", "results"}, {3, "ARIGT", "0007"},
      {7, "ALEFT", "0003"}, {12, "ALEFT", "0007"},     {250, "CRIGT", "results"},
      {7, "CLEFT", "results"}, {12, "CLEFT", "results"}, {3, "CRIGT", "0250"},
      {0, "CRIGT", "0012"},    {0, "CLEFT", "0250"},     {250, "CLEFT", "0012"},
  };
  for (const auto& c : cases) {
    EntryGridRun g({c.key, "ESC"});
    g.Run(c.from);
    const std::string label = std::to_string(c.from) + " " + c.key;
    // Kept from the first screen to show the switch leaves the matchday alone.
    const std::string matchday = g.Row(0, 5);
    if (c.to == std::string("results")) {
      EXPECT_EQ(g.Row(1, 4), RowOf({{34, "Ergebniseingabe"}})) << label;
    } else {
      EXPECT_EQ(g.Text(1, 4, 20, 45), "Editiere Tips von ID(" + std::string(c.to) + ")") << label;
    }
    // The matchday shown stays.
    EXPECT_EQ(g.Row(1, 5), matchday) << label;
  }
}

// Screens 1 to 4 are those after each of the four switches.
TEST(EntryGrid, SwitchRedrawsTheParticipantColumns) {
  // From Dora on matchday 3 to Anna, back to Dora, to the results and to Dora again.
  EntryGridRun g({"ARIGT", "ALEFT", "ALEFT", "ARIGT", "ESC"});
  g.Run(3);
  // Anna's tips, with her day points and the results beside them.
  EXPECT_EQ(g.Row(1, 4), RowOf({{20, "Editiere Tips von ID("}, {41, "0007) Anna Berg"}}));
  EXPECT_EQ(g.Text(1, 7, 60, 78), " 2 : 1  (2 : 1)   4");
  EXPECT_EQ(g.Text(1, 8, 60, 78), " # : #  (0 : 0)   0");
  EXPECT_EQ(g.Text(1, 11, 60, 78), "10 : 2  (1 : 0)   2");
  EXPECT_EQ(g.Row(1, 17), RowOf({{62, "Tagespunkte: "}, {77, "10"}}));
  // Back on Dora, the matchday unchanged.
  EXPECT_EQ(g.Row(2, 4), RowOf({{20, "Editiere Tips von ID("}, {41, "0003) Dora Drei"}}));
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(g.Row(2, 6 + k), GameRowText(k, kDorasMatchday3[k - 1], true)) << k;
  }
  // The results: no participant columns, no participant lines.
  EXPECT_EQ(g.Row(3, 4), RowOf({{34, "Ergebniseingabe"}}));
  // For the results, everything right of the score is blanked.
  EXPECT_EQ(g.Text(3, 7, 60, 79), " 2 : 1 " + std::string(13, ' '));
  for (int row = 16; row <= 18; ++row) EXPECT_EQ(g.Row(3, row), RowOf({})) << row;
  // Dora again, her columns back.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(g.Row(4, 6 + k), GameRowText(k, kDorasMatchday3[k - 1], true)) << k;
  }
  EXPECT_EQ(g.Row(4, 16), RowOf({{77, "--"}}));
  EXPECT_EQ(g.Row(4, 17), RowOf({{62, "Tagespunkte: "}, {77, "11"}}));
  EXPECT_EQ(g.Row(4, 18), TipMailLine("##"));
  ExpectKeyHelp(g, 4);
}

// ARIGT leaves 3 for 7, and CRIGT leaves 7 for 250. Each switch saves the working copy it leaves.
// The final ESC drops only the 1:1 typed for 250 at game 21.
TEST(EntryGrid, SwitchingSavesWhatEscLaterLeaves) {
  EntryGridRun g({"F1", "5", "5", "ARIGT", "F2", "6", "6", "CRIGT", "F3", "1", "1", "ESC"});
  g.Run(3);
  EXPECT_EQ(g.Player(3).tips[19], Score("5:5"));
  EXPECT_EQ(g.Player(7).tips[20], Score("6:6"));
  EXPECT_EQ(g.Player(250).tips[21], Score("0:0"));  // left with ESC
  EXPECT_EQ(g.Row(11, 4), RowOf({{20, "Editiere Tips von ID("}, {41, "0250) Lutz Letzter"}}));
}

// The results are the front record in the players list. PGUP turns matchday 4 into 3, so F8 is
// game 19+7 = 26 on row 14.
TEST(EntryGrid, ResultsAreTheTipsOfIdZero) {
  EntryGridRun g({"PGUP", "F8", "4", "4", "F10"});
  g.Run(0);
  EXPECT_EQ(g.season.players.front().tips[26], Score("4:4"));
  EXPECT_EQ(g.Text(4, 14, 60, 79), " 4 : 4 " + std::string(13, ' '));
}

// Keys Dispatch does not take set the last key to kNoKey, so the next pass does not redraw the
// game rows. AF10 fails GameKey's one-digit length check, and CF1 and CRET match none of the
// handled names.
TEST(EntryGrid, IgnoresKeysItDoesNotTake) {
  EntryGridRun g({"x", "F11", "AF10", "CF1", "AHOME", "CRET", "?????", "ESC"});
  g.Run(3);
  // None of them left the grid or changed the screen.
  for (std::size_t key = 1; key < 8; ++key) {
    for (int row = 4; row <= 24; ++row) EXPECT_EQ(g.Row(key, row), g.Row(0, row)) << key;
  }
}

// AF1 is an Alt key, so it ends the record and Save writes back the 7:7 typed before it. The 1
// typed later at game 21 is dropped with the final ESC.
TEST(EntryGrid, GameDateChangeIsStoredAndSavesTheWorkingCopy) {
  EntryGridRun g(
      {"F2", "7", "7", "AF1", "BACK", "BACK", "2", "RET", "RET", "F3", "1", "ESC", "ESC"});
  g.Run(3);
  EXPECT_EQ(g.season.gameDates[19].day, 2);
  EXPECT_EQ(g.season.gameDates[19].month, 8);
  EXPECT_EQ(g.Player(3).tips[20], Score("7:7"));  // saved with the date
  EXPECT_EQ(g.Player(3).tips[21], Score("0:2"));  // typed after it, left with ESC
  // Screen 4 is taken during the date input and shows that input's own key hints.
  EXPECT_EQ(g.Text(4, 24, 53, 79), "<0..9> <BACK> <ESC> <ENTER>");
  EXPECT_EQ(g.Text(9, 7, 3, 11), "F1 02.08.");
}

TEST(EntryGrid, RefusedGameDateShowsTheOldDateAgain) {
  // 31 April does not exist.
  EntryGridRun g({"AF2", "BACK", "3", "1", "RET", "BACK", "4", "RET", "ESC"});
  g.Run(3);
  // The refused date leaves game 20 on its stored 3 August.
  EXPECT_EQ(g.season.gameDates[20].day, 3);
  EXPECT_EQ(g.season.gameDates[20].month, 8);
  EXPECT_EQ(g.Text(8, 8, 3, 11), "F2 03.08.");
  // Column 6 of row 8 is back in the plain attribute, as on an unedited row.
  EXPECT_EQ(CellAt(g.AtKey(8), 6, 8).attribute, 0x07);
}

// MarkScoresStale runs on entry, so even an immediate ESC marks the scores stale.
TEST(EntryGrid, EveryEntrySetsScoresStale) {
  EntryGridRun g({"ESC"});
  g.season.scoresStale = false;
  g.Run(3);
  EXPECT_TRUE(g.season.scoresStale);
}

// An empty players list returns before anything is drawn, so no screen is captured.
TEST(EntryGrid, WithoutRecordsReturnsAtOnce) {
  EntryGridRun g({});
  g.season.players.clear();
  g.Run(0);
  g.Run(3);
  EXPECT_TRUE(g.screen.backend.ScreensAtKeys().empty());
  EXPECT_TRUE(g.season.players.empty());
}

// EnterTips opens the participant named by config.STPID, here 250.
TEST(EntryGrid, MenuEntriesOpenTheResultsAndTheDefaultParticipant) {
  EntryGridRun results({"ESC"});
  Context ctx = results.Ctx();
  EnterResults(ctx);
  EXPECT_EQ(results.Row(0, 4), RowOf({{34, "Ergebniseingabe"}}));

  EntryGridRun tips({"ESC"});
  tips.config.STPID = 250;
  Context tipsCtx = tips.Ctx();
  EnterTips(tipsCtx);
  EXPECT_EQ(tips.Row(0, 4), RowOf({{20, "Editiere Tips von ID("}, {41, "0250) Lutz Letzter"}}));
}

}  // namespace
