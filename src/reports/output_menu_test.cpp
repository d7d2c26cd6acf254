/*
 * Drives OutputMenu through scripted keys on the report season, with report directories in a
 * temporary folder. The fixture keeps the screen as it stood when each key was read, so At(k) is
 * the state before key k takes effect. Tests read texts and attributes from those screens, list
 * the files written into the report folders, and inspect the season afterwards. They cover the
 * layout, the participant and matchday rings, period date entry, the writers' outputs and
 * messages, and which cells each kind of key repaints.
 */
#include "platform/posix_files.h"
#include "reports/output_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/action_fixture.h"
#include "support/marking_console.h"
#include "support/report_season.h"

namespace {

// The output menu on the report season, whose real results count for matchdays 1, 2
// and 4; the participants have the IDs 2, 3, 7 and 12.
struct MenuRun : ActionFixture {
  // The season and report directories are replaced after the base fixture has been built from the
  // key script.
  explicit MenuRun(std::initializer_list<std::string_view> keys) : ActionFixture(keys) {
    season = ReportSeason();
    UseReportDirectories(config, dir.path);
  }
  void Run() {
    Context ctx = Ctx();
    OutputMenu(ctx);
    // Every scripted key must have been read, so a menu that returns too early fails here.
    EXPECT_TRUE(screen.backend.ScriptDone());
  }
  const ScreenCells& At(std::size_t key) const { return screen.backend.ScreensAtKeys().at(key); }
  // The files written into the report directories.
  std::set<std::string> Written() const {
    // A set, so a name that appears in two folders is listed once.
    std::set<std::string> names;
    for (const char* folder : {"HISCORE", "TABELLEN", "TIPS", "SPIELTAG", "DATABASE"}) {
      for (const auto& entry : std::filesystem::directory_iterator(dir.path + "/" + folder)) {
        names.insert(entry.path().filename().string());
      }
    }
    return names;
  }
};

// TextAt takes row, first and last column. The values span columns 22 to 25, and the dates span 53
// to 60, such as "01.07.98".
std::string ParticipantValue(const ScreenCells& s) { return TextAt(s, 18, 22, 25); }
std::string MatchdayValue(const ScreenCells& s) { return TextAt(s, 19, 22, 25); }
std::string FromDate(const ScreenCells& s) { return TextAt(s, 18, 53, 60); }
std::string ToDate(const ScreenCells& s) { return TextAt(s, 19, 53, 60); }
std::string Hints(const ScreenCells& s) { return TextAt(s, 24, 2, 79); }

// The hints are 59 cells long, so 19 blanks right-align them in the 78 cells of columns 2 to 79.
const std::string kMenuHints = std::string(19, ' ') +
                               "<UP> <DOWN> <LEFT> <RIGHT> <F1..F9> <F11> <F12> <ESC> <F10>";

// A row of the work area, columns 2 to 79: the text behind `indent` blanks, then blanks.
std::string WorkRow(int indent, const std::string& text = "") {
  // Counts the text in CP437 bytes, one per screen cell, so "ü" takes one cell when computing the
  // trailing blanks.
  const int glyphs = indent + static_cast<int>(Cp437(text).size());
  return std::string(static_cast<std::size_t>(indent), ' ') + text +
         std::string(static_cast<std::size_t>(78 - glyphs), ' ');
}

TEST(OutputMenu, Layout) {
  MenuRun run({"ESC"});
  run.Run();
  // Rows 4 to 22 in order. Indent 18 from column 2 places the menu texts at column 20, and indent
  // 10 places the choice labels at column 12.
  const std::string rows[] = {
      WorkRow(0),
      WorkRow(18, "F1 ==> Tips schreiben (Spieler)"),
      WorkRow(18, "F2 ==> Tips schreiben (Spieltage)"),
      WorkRow(18, "F3 ==> Tabellen schreiben (einfach)"),
      WorkRow(18, "F4 ==> Tabellen schreiben (ausführlich)"),
      WorkRow(18, "F5 ==> Highscore schreiben"),
      WorkRow(0),
      WorkRow(18, "F6 ==> Statistik Tipabgabe"),
      WorkRow(18, "F7 ==> Statistik Tips"),
      WorkRow(0),
      WorkRow(18, "F8 ==> Datenbankimportdateien schreiben"),
      WorkRow(18, "F9 ==> Alle Daten schreiben (F1-F7)"),
      WorkRow(0),
      WorkRow(0),
      WorkRow(10, "Spieler : alle  [LEFT/RIGHT]         vom 01.07.98  [F11]"),
      WorkRow(10, "Spieltag: alle  [UP/DOWN]            bis 30.06.99  [F12]"),
      WorkRow(0),
      WorkRow(17, "F10 ==> Hauptmenü"),
      WorkRow(0),
  };
  for (int row = 4; row <= 22; ++row) {
    EXPECT_EQ(TextAt(run.At(0), row, 2, 79), rows[row - 4]) << "row " << row;
  }
  EXPECT_EQ(Hints(run.At(0)), kMenuHints);
}

// ID 5 has no record and ID 0 is never preselected, so both start at "alle".
TEST(OutputMenu, DefaultParticipantWhenInTheList) {
  const struct {
    int stpid;
    const char* shown;
  } cases[] = {{0, "alle"}, {7, " 007"}, {5, "alle"}, {12, " 012"}};
  for (const auto& c : cases) {
    MenuRun run({"ESC"});
    run.config.STPID = static_cast<std::uint8_t>(c.stpid);
    run.Run();
    EXPECT_EQ(ParticipantValue(run.At(0)), c.shown) << c.stpid;
  }
}

// Traced: LEFT wraps from "alle" to the highest ID 12, RIGHT returns to "alle", and further RIGHTs
// visit 0, then 2 (skipping the missing 1), then 3.
TEST(OutputMenu, ParticipantChoiceSkipsMissingIdsAndWrapsThroughAlle) {
  MenuRun run({"LEFT", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "LEFT", "LEFT", "ESC"});
  run.Run();
  const char* shown[] = {"alle", " 012", "alle", " 000", " 002", " 003", " 002", " 000"};
  for (std::size_t key = 0; key < std::size(shown); ++key) {
    EXPECT_EQ(ParticipantValue(run.At(key)), shown[key]) << "before key " << key;
  }
}

TEST(OutputMenu, MatchdayRingOverTheCountingMatchdays) {
  MenuRun run({"UP", "UP", "UP", "UP", "DOWN", "DOWN", "DOWN", "DOWN", "ESC"});
  run.Run();
  // Matchday 3 does not count for the real results.
  const char* shown[] = {"alle", " 01 ", " 02 ", " 04 ", "alle", " 04 ", " 02 ", " 01 ", "alle"};
  for (std::size_t key = 0; key < std::size(shown); ++key) {
    EXPECT_EQ(MatchdayValue(run.At(key)), shown[key]) << "before key " << key;
  }
}

// Traced: DOWN uses the real results and reaches 04. RIGHT picks 7, for whom 04 does not count,
// giving "alle". UP reaches 01, then "alle". LEFT back to 3 keeps "alle". DOWN then finds 04 in ID
// 3's ring.
TEST(OutputMenu, MatchdayRingFollowsTheChosenParticipant) {
  // ID 7 has enough tips on matchday 1 only; a matchday that does not count for him
  // falls back to "alle". The default participant alone does not change the ring.
  MenuRun run({"DOWN", "RIGHT", "UP", "UP", "LEFT", "DOWN", "ESC"});
  run.config.STPID = 3;
  run.Run();
  const char* participants[] = {" 003", " 003", " 007", " 007", " 007", " 003", " 003"};
  const char* matchdays[] = {"alle", " 04 ", "alle", " 01 ", "alle", "alle", " 04 "};
  for (std::size_t key = 0; key < std::size(matchdays); ++key) {
    EXPECT_EQ(ParticipantValue(run.At(key)), participants[key]) << "before key " << key;
    EXPECT_EQ(MatchdayValue(run.At(key)), matchdays[key]) << "before key " << key;
  }
}

// DOWN from "alle" gives 34, UP from 34 gives "alle", and the next UP gives 01.
TEST(OutputMenu, EveryMatchdayCountingStillEndsTheRingAt34) {
  MenuRun run({"DOWN", "UP", "UP", "ESC"});
  run.config.SMINI = -1;  // a configured minimum of 0
  run.Run();
  EXPECT_EQ(MatchdayValue(run.At(1)), " 34 ");
  EXPECT_EQ(MatchdayValue(run.At(2)), "alle");
  EXPECT_EQ(MatchdayValue(run.At(3)), " 01 ");
}

TEST(OutputMenu, TypingTheFromDate) {
  MenuRun run({"F11", "5", "5", "RET", "BACK", "8", "RET", "ESC"});
  run.Run();
  // CellAt takes column before row, unlike TextAt. Column 12 on row 18 holds the label in its
  // normal attribute.
  const std::uint8_t normal = CellAt(run.At(0), 12, 18).attribute;
  EXPECT_EQ(TextAt(run.At(1), 18, 53, 54), " 1");
  EXPECT_NE(CellAt(run.At(1), 53, 18).attribute, normal);
  EXPECT_EQ(Hints(run.At(1)), std::string(51, ' ') + "<0..9> <BACK> <ESC> <ENTER>");
  // 155 is not below 32: the second 5 is ignored.
  EXPECT_EQ(TextAt(run.At(2), 18, 53, 54), "15");
  EXPECT_EQ(TextAt(run.At(3), 18, 53, 54), "15");
  // The day in two digits and normal colours, the month field highlighted.
  EXPECT_EQ(TextAt(run.At(4), 18, 53, 57), "15. 7");
  EXPECT_EQ(CellAt(run.At(4), 53, 18).attribute, normal);
  EXPECT_NE(CellAt(run.At(4), 57, 18).attribute, normal);
  EXPECT_EQ(TextAt(run.At(5), 18, 56, 57), "  ");
  EXPECT_EQ(TextAt(run.At(6), 18, 56, 57), " 8");
  EXPECT_EQ(FromDate(run.At(7)), "15.08.98");
  EXPECT_EQ(Hints(run.At(7)), kMenuHints);
  EXPECT_EQ(run.season.reportPeriod.fromDay, 15);
  EXPECT_EQ(run.season.reportPeriod.fromMonth, 8);
}

// Each script ends with ESC. The screen read for that key shows the dates that were kept, whether
// the entry was refused or accepted.
TEST(OutputMenu, PeriodDatesAcceptedOrRefused) {
  const struct {
    const char* what;
    const char* season;
    std::initializer_list<std::string_view> keys;
    const char* from;
    const char* to;
  } cases[] = {
      {"31 April", "1998.99", {"F11", "BACK", "3", "1", "RET", "BACK", "4", "RET", "ESC"},
       "01.07.98", "30.06.99"},
      {"29 February in a leap year", "1999.00", {"F12", "BACK", "BACK", "2", "9", "RET", "BACK", "2", "RET", "ESC"},
       "01.07.99", "29.02.00"},
      {"29 February otherwise", "1998.99", {"F12", "BACK", "BACK", "2", "9", "RET", "BACK", "2", "RET", "ESC"},
       "01.07.98", "30.06.99"},
      {"from 1 January to 30 June", "1998.99", {"F11", "RET", "BACK", "1", "RET", "ESC"},
       "01.01.99", "30.06.99"},
      {"from after to", "1998.99",
       {"F12", "BACK", "BACK", "3", "1", "RET", "BACK", "7", "RET", "F11", "RET", "BACK", "8", "RET", "ESC"},
       "01.07.98", "31.07.98"},
      {"to before from", "1998.99",
       {"F11", "RET", "BACK", "9", "RET", "F12", "BACK", "BACK", "3", "1", "RET", "BACK", "8", "RET", "ESC"},
       "01.09.98", "30.06.99"},
      {"day 0", "1998.99", {"F11", "BACK", "RET", "ESC"}, "01.07.98", "30.06.99"},
      {"month 0", "1998.99", {"F12", "RET", "BACK", "RET", "ESC"}, "01.07.98", "30.06.99"},
      {"ESC in the day", "1998.99", {"F11", "BACK", "2", "ESC", "ESC"}, "01.07.98", "30.06.99"},
      {"ESC in the month", "1998.99", {"F11", "BACK", "2", "RET", "ESC", "ESC"}, "01.07.98",
       "30.06.99"},
      {"month 13 cannot be typed", "1998.99", {"F11", "RET", "BACK", "1", "3", "RET", "ESC"},
       "01.01.99", "30.06.99"},
  };
  for (const auto& c : cases) {
    MenuRun run(c.keys);
    run.config.SJAHR = c.season;
    run.Run();
    const ScreenCells& last = run.At(c.keys.size() - 1);
    EXPECT_EQ(FromDate(last), c.from) << c.what;
    EXPECT_EQ(ToDate(last), c.to) << c.what;
  }
}

// "x" answers the key prompt of the success message. At(1) is the message screen and At(2) the
// menu drawn again after it.
TEST(OutputMenu, HighScoresOfEveryCountingMatchdayThenTheMessage) {
  MenuRun run({"F5", "x", "ESC"});
  run.Run();
  std::set<std::string> expected;
  // Five files for each of the counting matchdays 01, 02 and 04, fifteen in all.
  for (const char* matchday : {"01", "02", "04"}) {
    for (const char letter : {'I', 'N', 'P', 'D', 'L'}) {
      expected.insert(std::string("TIP") + matchday + letter + ".ERG");
    }
  }
  EXPECT_EQ(run.Written(), expected);
  const ScreenCells& message = run.At(1);
  EXPECT_EQ(TextAt(message, 12, 29, 52), "Daten wurden geschrieben");
  EXPECT_EQ(TextAt(message, 24, 73, 79), "<Taste>");
  EXPECT_EQ(TextAt(message, 5, 2, 79), std::string(78, ' '));
  const ScreenCells& menu = run.At(2);
  EXPECT_EQ(TextAt(menu, 12, 2, 79), std::string(18, ' ') + "F7 ==> Statistik Tips" + std::string(39, ' '));
  EXPECT_EQ(TextAt(menu, 5, 20, 50), "F1 ==> Tips schreiben (Spieler)");
  EXPECT_EQ(Hints(menu), kMenuHints);
}

// File names carry the three-digit ID or two-digit matchday and the season digits 9899. ID 000
// stands for the real results.
TEST(OutputMenu, WritersTakeTheChoicesTheyNeed) {
  const struct {
    const char* what;
    std::initializer_list<std::string_view> keys;
    std::set<std::string> files;
  } cases[] = {
      {"F5 for one matchday",
       {"UP", "UP", "F5", "x", "ESC"},
       {"TIP02I.ERG", "TIP02N.ERG", "TIP02P.ERG", "TIP02D.ERG", "TIP02L.ERG"}},
      {"F3 ignores the matchday",
       {"UP", "F3", "x", "ESC"},
       {"0009899.TAB", "0029899.TAB", "0039899.TAB", "0079899.TAB", "0129899.TAB"}},
      {"F3 and F4 for the real results",
       {"RIGHT", "F3", "x", "F4", "x", "ESC"},
       {"0009899.TAB", "0009899G.TAB", "0009899H.TAB", "0009899A.TAB"}},
      {"F4 for one participant",
       {"LEFT", "F4", "x", "ESC"},
       {"0129899G.TAB", "0129899H.TAB", "0129899A.TAB"}},
      {"F1 for all, the real results first",
       {"F1", "x", "ESC"},
       {"000_9899.txt", "002_9899.txt", "003_9899.txt", "007_9899.txt", "012_9899.txt"}},
      {"F2 for one matchday", {"UP", "UP", "F2", "x", "ESC"}, {"02_9899.tag"}},
      {"F8 writes the games and the tips", {"F8", "x", "ESC"}, {"DB_SPIEL.ASC", "DB_TIPS.ASC"}},
  };
  for (const auto& c : cases) {
    MenuRun run(c.keys);
    run.Run();
    EXPECT_EQ(run.Written(), c.files) << c.what;
  }
}

TEST(OutputMenu, FailedWriterReturnsWithoutTheMessage) {
  MenuRun run({"F5", "x", "ESC"});
  // A directory under the first file's name makes that file impossible to create, so the writer
  // fails.
  std::filesystem::create_directories(run.dir.path + "/HISCORE/TIP01I.ERG");
  run.Run();
  EXPECT_EQ(TextAt(run.At(1), 10, 19, 62), "Fehler beim Erstellen einer Statistik-Datei!");
  const ScreenCells& menu = run.At(2);
  EXPECT_EQ(TextAt(menu, 10, 2, 79), std::string(78, ' '));
  EXPECT_EQ(TextAt(menu, 5, 20, 50), "F1 ==> Tips schreiben (Spieler)");
  EXPECT_EQ(Hints(menu), kMenuHints);
  // Only three screens: F5, the key for the error message, and ESC. No success message asks for a
  // key.
  EXPECT_EQ(run.screen.backend.ScreensAtKeys().size(), 3u);
}

TEST(OutputMenu, OpensScoredAndLeavesTheParticipantsInIdOrder) {
  for (const char* leave : {"ESC", "F10"}) {
    // "a" is not a menu key and redraws nothing before the menu is left.
    MenuRun run({"a", leave});
    run.Run();
    EXPECT_EQ(IdsInOrder(run.season.players), (std::vector<int>{0, 2, 3, 7, 12}));
    EXPECT_FALSE(run.season.scoresStale);
    EXPECT_EQ(run.season.players[3].totalPoints, 58);  // ID 7 after matchday 4
  }
}

TEST(OutputMenu, WithoutAnyRecordReturnsAtOnce) {
  MenuRun run({});
  run.season.players.clear();
  run.Run();
  EXPECT_TRUE(run.screen.backend.ScreensAtKeys().empty());
}

TEST(OutputMenu, OnlyChangedValuesAreRedrawn) {
  // A mark in a menu text survives the keys that redraw only values or nothing; a mark
  // on a value survives only the keys that redraw nothing.
  const struct {
    int column, row;
    // One entry for each of the keys 1, 2, 5 and 7 listed below.
    std::vector<bool> marked;  // at the keys after the first
  } cases[] = {
      {20, 5, {true, true, true, false}},
      {22, 19, {true, false, false, false}},
  };
  for (const auto& c : cases) {
    Config config;
    Season season = ReportSeason();
    TempDir dir;
    UseReportDirectories(config, dir.path);
    // The marked cell shows whether a key's redraw repainted it.
    MarkingScreen screen({"a", "UP", "F11", "RET", "RET", "F1", "x", "ESC"}, c.column, c.row);
    FixedClock clock{{1998, 9, 12, 6}};
    // The context is built around the marking screen rather than through MenuRun.
    Context ctx{screen.con, config, season, RealFileSystem(), clock, dir.path + "/"};
    OutputMenu(ctx);
    // Key 1 ("UP") after "a", key 2 ("F11") after "UP", key 5 ("F1") after the edit,
    // key 7 ("ESC") after the action's message.
    const std::size_t keys[] = {1, 2, 5, 7};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      EXPECT_EQ(screen.backend.MarkedAt(keys[i]), c.marked[i])
          << "cell " << c.column << "," << c.row << " at key " << keys[i];
    }
  }
}

}  // namespace
