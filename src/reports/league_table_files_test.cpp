/*
 * These tests run WriteLeagueTables on the report season with one added participant and read the
 * files back from TABELLEN under the test directory. They cover the goal-difference field, the
 * boxed and unframed simple table, and the three detailed files, each ranked from the order the
 * one before left. They also cover transliteration, every node in list order, ID 0 as the real
 * results, and a period with no tipped games. The last two tests check that a failed create or
 * write abandons the run; RecordingFiles and FailingFiles are swapped in through run.files to
 * record or fail file creation.
 */
#include "reports/league_table_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/action_fixture.h"
#include "support/failing_files.h"
#include "support/recording_files.h"
#include "support/report_season.h"

namespace {

// The report season with one more participant, Jürgen Bäcker (ID 20), who tipped eight
// games of matchdays 1 and 2 and every game of matchday 5, which lies after the last
// played matchday and is left out.
struct TableRun : ActionFixture {
  // The keys go to ActionFixture; the failure tests pass one so that the key wait after the
  // failure message is answered and ScriptDone can be checked.
  explicit TableRun(std::initializer_list<std::string_view> keys = {}) : ActionFixture(keys) {
    season = ReportSeason();
    PlayerNode juergen = Participant(20, Cp437("Bäcker"), Cp437("Jürgen"));
    // Each "-" leaves a game untipped, so matchday 1 gets seven tips and matchday 2 only one, the
    // 2:2 of its third game.
    SetMatchday(juergen, 1, "2:2 0:3 1:0 2:1 - 3:1 1:1 - 0:1");
    SetMatchday(juergen, 2, "- - 2:2");
    // Were matchday 5 counted, every home side would gain a 5:0 win; the expected tables show none
    // of them, so this checks the cut at the last played matchday.
    FillMatchdays(juergen, 5, 5, {5, 0});
    season.players.push_back(juergen);
    UseReportDirectories(config, dir.path);
  }
  // Tests change config, files or the season before calling Write, so the context is taken at each
  // call rather than once in the constructor.
  ReportOutcome Write(int layout, int participant) {
    Context ctx = Ctx();
    return WriteLeagueTables(ctx, layout, participant);
  }
  // The file is compared byte for byte, so the expected texts go through ReportLines and Cp437 to
  // get the file's line ends and encoding.
  std::string File(const std::string& name) const { return dir.Read("TABELLEN/" + name); }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(dir.path + "/TABELLEN/" + name);
  }
};

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The 49 bars between the corners give the simple box's width of 51.
const std::string kTop = "╔" + Repeat("═", 49) + "╗";
const std::string kBottom = "╚" + Repeat("═", 49) + "╝";

// 100 shows how a wide number fills the field: to_chars gives three digits, AppendSpaces adds 3 -
// 3 = 0 blanks, and the "+" makes "+100" with no leading blank; -12 likewise gives " -12".
TEST(GoalDifferenceField, SignAndAlignment) {
  const struct {
    int difference;
    const char* field;
  } cases[] = {{5, "  +5"}, {-5, "  -5"}, {0, "   0"}, {12, " +12"}, {-12, " -12"}, {100, "+100"}};
  for (const auto& c : cases) {
    std::string line = "x";
    AppendGoalDifferenceField(line, c.difference);
    EXPECT_EQ(line, std::string("x") + c.field);
  }
}

// The report season's config gives 3 points for a win and 1 for a draw, as the rows show. Hertha's
// 4 comes from a 2:1 home win and a 2:2 away draw. Werder Bremen's 1 point ranks above the teams
// with no games, because points come first. Those teams rank above Schalke because a difference of
// 0 beats -1.
TEST(LeagueTables, SimpleTable) {
  TableRun run;
  EXPECT_EQ(run.Write(kSimpleTable, 20), ReportOutcome::Written);
  // Equal teams stand as the exchanges left them: Bayern (2) before Hamburg (1),
  // Freiburg (14) before Düsseldorf (13), Bochum, Wolfsburg, Leverkusen, Rostock.
  EXPECT_EQ(run.File("0209899.TAB"),
            ReportLines({
                kTop,
                "║       Tabelle nach Tips von Jürgen Bäcker       ║",
                "║                                                 ║",
                "║    1. Hertha BSC             2  +1   4:3    4   ║",
                "║    2. Borussia Mönchengladb. 1  +3   3:0    3   ║",
                "║    3. 1. FC Nürnberg         1  +2   3:1    3   ║",
                "║    4. VfB Stuttgart          1  +1   1:0    3   ║",
                "║    5. Borussia Dortmund      1  +1   1:0    3   ║",
                "║    6. Bayern München         1   0   2:2    1   ║",
                "║    7. Hamburger SV           1   0   2:2    1   ║",
                "║    8. SC Freiburg            1   0   1:1    1   ║",
                "║    9. SC Fortuna Düsseldorf  1   0   1:1    1   ║",
                "║   10. Werder Bremen          2  -1   2:3    1   ║",
                "║   11. VfL Bochum             0   0   0:0    0   ║",
                "║   12. VfL Wolfsburg          0   0   0:0    0   ║",
                "║   13. Bayer Leverkusen       0   0   0:0    0   ║",
                "║   14. Hansa Rostock          0   0   0:0    0   ║",
                "║   15. Schalke 04             1  -1   1:2    0   ║",
                "║   16. TSV 1860 München       1  -1   0:1    0   ║",
                "║   17. MSV Duisburg           1  -2   1:3    0   ║",
                "║   18. 1. FC Köln             1  -3   0:3    0   ║",
            }) + Cp437(kBottom));
}

// Without the frame the blank in place of each side bar stays. The title "Tabelle nach Tips von
// Juergen Baecker" has 37 characters, so (49 - 37) / 2 = 6 blanks plus that one make the 7 shown.
TEST(LeagueTables, SimpleTableTransliteratedWithoutFrame) {
  TableRun run;
  run.config.SAUSG = false;
  run.config.SRAHM = false;
  run.Write(kSimpleTable, 20);
  EXPECT_EQ(run.File("0209899.TAB"),
            ReportLines({
                "       Tabelle nach Tips von Juergen Baecker       ",
                "                                                   ",
                "     1. Hertha BSC             2  +1   4:3    4    ",
                "     2. Borussia Moenchengladb 1  +3   3:0    3    ",
                "     3. 1. FC Nuernberg        1  +2   3:1    3    ",
                "     4. VfB Stuttgart          1  +1   1:0    3    ",
                "     5. Borussia Dortmund      1  +1   1:0    3    ",
                "     6. Bayern Muenchen        1   0   2:2    1    ",
                "     7. Hamburger SV           1   0   2:2    1    ",
                "     8. SC Freiburg            1   0   1:1    1    ",
                "     9. SC Fortuna Duesseldorf 1   0   1:1    1    ",
                "    10. Werder Bremen          2  -1   2:3    1    ",
                "    11. VfL Bochum             0   0   0:0    0    ",
                "    12. VfL Wolfsburg          0   0   0:0    0    ",
                "    13. Bayer Leverkusen       0   0   0:0    0    ",
                "    14. Hansa Rostock          0   0   0:0    0    ",
                "    15. Schalke 04             1  -1   1:2    0    ",
                "    16. TSV 1860 Muenchen      1  -1   0:1    0    ",
                "    17. MSV Duisburg           1  -2   1:3    0    ",
                "    18. 1. FC Koeln            1  -3   0:3    0    ",
            }));
}

// Each team's figures overall, at home and away, as the detailed tables show them
// behind the place.
const std::map<int, std::string> kDetailedRows = {
    {7, ". Hertha BSC             2  +1   4:3     4     1  +1   2:1     3     1   0   2:2     1"},
    {4, ". Borussia Mönchengladb. 1  +3   3:0     3     0   0   0:0     0     1  +3   3:0     3"},
    {11, ". 1. FC Nürnberg         1  +2   3:1     3     1  +2   3:1     3     0   0   0:0     0"},
    {5, ". VfB Stuttgart          1  +1   1:0     3     1  +1   1:0     3     0   0   0:0     0"},
    {18, ". Borussia Dortmund      1  +1   1:0     3     0   0   0:0     0     1  +1   1:0     3"},
    {2, ". Bayern München         1   0   2:2     1     0   0   0:0     0     1   0   2:2     1"},
    {1, ". Hamburger SV           1   0   2:2     1     1   0   2:2     1     0   0   0:0     0"},
    {14, ". SC Freiburg            1   0   1:1     1     0   0   0:0     0     1   0   1:1     1"},
    {13, ". SC Fortuna Düsseldorf  1   0   1:1     1     1   0   1:1     1     0   0   0:0     0"},
    {6, ". Werder Bremen          2  -1   2:3     1     1   0   2:2     1     1  -1   0:1     0"},
    {9, ". VfL Bochum             0   0   0:0     0     0   0   0:0     0     0   0   0:0     0"},
    {15, ". VfL Wolfsburg          0   0   0:0     0     0   0   0:0     0     0   0   0:0     0"},
    {16, ". Bayer Leverkusen       0   0   0:0     0     0   0   0:0     0     0   0   0:0     0"},
    {10, ". Hansa Rostock          0   0   0:0     0     0   0   0:0     0     0   0   0:0     0"},
    {8, ". Schalke 04             1  -1   1:2     0     0   0   0:0     0     1  -1   1:2     0"},
    {17, ". TSV 1860 München       1  -1   0:1     0     1  -1   0:1     0     0   0   0:0     0"},
    {12, ". MSV Duisburg           1  -2   1:3     0     0   0   0:0     0     1  -2   1:3     0"},
    {3, ". 1. FC Köln             1  -3   0:3     0     1  -3   0:3     0     0   0   0:0     0"},
};

// A detailed file with the teams in the given order.
std::string DetailedFile(const std::vector<int>& teams) {
  // The title has 39 characters, so (90 - 39) / 2 = 25 blanks centre it.
  std::string text = ReportLines({
      "                         Tabelle nach den Tips von Jürgen Bäcker",
      "",
      "                                 gesamt                 heim                  ausw",
      "",
  });
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // The place is right-aligned in three, and each stored row begins with the ". " behind it.
    const std::string place = std::to_string(i + 1);
    text += ReportLines({std::string(3 - place.size(), ' ') + place + kDetailedRows.at(teams[i])});
  }
  return text;
}

// The home file starts from the overall order. Nürnberg's home win (+2) comes first, and Hertha's
// 2:1 beats Stuttgart's 1:0 on goals scored after equal points and difference.
TEST(LeagueTables, DetailedTablesRankedInTurn) {
  TableRun run;
  EXPECT_EQ(run.Write(kDetailedTables, 20), ReportOutcome::Written);
  EXPECT_EQ(run.File("0209899G.TAB"),
            DetailedFile({7, 4, 11, 5, 18, 2, 1, 14, 13, 6, 9, 15, 16, 10, 8, 17, 12, 3}));
  // Each ranking starts from the order the one before left.
  EXPECT_EQ(run.File("0209899H.TAB"),
            DetailedFile({11, 7, 5, 1, 6, 13, 4, 14, 18, 2, 9, 15, 16, 10, 8, 12, 17, 3}));
  EXPECT_EQ(run.File("0209899A.TAB"),
            DetailedFile({4, 18, 7, 2, 14, 11, 5, 1, 13, 9, 15, 16, 10, 17, 3, 8, 6, 12}));
  // The detailed layout writes only the G, H and A files, never the simple one.
  EXPECT_FALSE(run.Exists("0209899.TAB"));
}

TEST(LeagueTables, DetailedTablesTransliterated) {
  TableRun run;
  run.config.SAUSG = false;
  run.Write(kDetailedTables, 20);
  // The title grows to 41 characters, so (90 - 41) / 2 = 24 blanks centre it, one fewer than in
  // the other encoding.
  const std::string table = run.File("0209899G.TAB");
  // Transliterated names are cut to the capacity and padded on their own length.
  for (const char* line : {
           "                        Tabelle nach den Tips von Juergen Baecker\r\n\r\n",
           "\r\n  2. Borussia Moenchengladb 1  +3   3:0     3     0   0   0:0     0     1  +3   3:0     3\r\n",
           "\r\n  3. 1. FC Nuernberg        1  +2   3:1     3     1  +2   3:1     3     0   0   0:0     0\r\n",
           "\r\n  9. SC Fortuna Duesseldorf 1   0   1:1     1     1   0   1:1     1     0   0   0:0     0\r\n",
       }) {
    EXPECT_NE(table.find(line), std::string::npos) << line;
  }
}

// The nodes come in list order (000, 007, 002, 012, 003, 020), not in ID order, and each node's
// detailed files are created in G, H, A order.
TEST(LeagueTables, AllNodesInListOrderFromTheRealResults) {
  const struct {
    int layout;
    std::vector<std::string> suffixes;
  } cases[] = {{kSimpleTable, {".TAB"}}, {kDetailedTables, {"G.TAB", "H.TAB", "A.TAB"}}};
  for (const auto& c : cases) {
    TableRun run;
    RecordingFiles files;
    run.files = &files;
    EXPECT_EQ(run.Write(c.layout, -1), ReportOutcome::Written);
    std::vector<std::string> expected;
    for (const char* id : {"000", "007", "002", "012", "003", "020"}) {
      for (const std::string& suffix : c.suffixes) expected.push_back(id + std::string("9899") + suffix);
    }
    EXPECT_EQ(files.created, expected);
    // The row where status messages were shown must be blank after the run.
    EXPECT_EQ(run.screen.Text(12, 2, 79), std::string(78, ' '));
  }
}

TEST(LeagueTables, RealTableOfIdZero) {
  TableRun run;
  // The year's two short halves, 24 and 25, replace 9899 in the file name.
  run.config.SJAHR = "2024.25";
  RecordingFiles files;
  run.files = &files;
  run.Write(kSimpleTable, 0);
  EXPECT_EQ(files.created, std::vector<std::string>{"0002425.TAB"});
  const std::string table = run.File("0002425.TAB");
  EXPECT_NE(table.find("Tabelle nach Tips von MASTER TIPPER"), std::string::npos);
  // The real results for Hamburg: 1:0 at home to Bayern, 0:1 at Dortmund, 0:1 at Köln
  // (matchday 3, before the last played one), 1:0 at Mönchengladbach.
  EXPECT_NE(table.find("Hamburger SV" + std::string(11, ' ') + "4   0   2:2    6"),
            std::string::npos);
}

TEST(LeagueTables, PeriodWithoutTippedGamesGivesZerosInTeamOrder) {
  TableRun run;
  // From 1 September to 30 June, none of the tipped games count, so all keys are equal. The
  // exchanges need a strictly larger key, so the teams stay in order 1 to 18.
  run.season.reportPeriod = {1, 9, 30, 6};
  run.Write(kSimpleTable, 20);
  const std::string table = run.File("0209899.TAB");
  std::size_t at = 0;
  for (int team = 1; team <= kTeams; ++team) {
    std::string name = run.season.teamNames[team];
    // The search starts where the last team was found, so each padded name must appear in team
    // order.
    name += std::string(22 - name.size(), ' ');
    at = table.find(name + " 0   0   0:0    0", at);
    ASSERT_NE(at, std::string::npos) << team;
  }
}

TEST(LeagueTables, FileThatCannotBeCreatedAbandonsTheRun) {
  TableRun run({"x"});
  // A directory in place of the home file makes its creation fail after the G file is written. The
  // A file and all later nodes are never reached.
  std::filesystem::create_directories(run.dir.path + "/TABELLEN/0209899H.TAB");
  EXPECT_EQ(run.Write(kDetailedTables, -1), ReportOutcome::Abandoned);
  EXPECT_TRUE(run.screen.backend.ScriptDone());
  const ScreenCells& atKey = run.screen.backend.ScreensAtKeys().at(0);
  // 42 characters centred: columns 20 to 61.
  EXPECT_EQ(TextAt(atKey, 12, 20, 61), "Konnte Datei 0209899H.TAB nicht anlegen!!!");
  EXPECT_TRUE(run.Exists("0209899G.TAB"));
  EXPECT_FALSE(run.Exists("0209899A.TAB"));
}

TEST(LeagueTables, FailedWriteAbandonsTheRun) {
  TableRun run({"x"});
  FailingFiles files;
  // Only node 007's file fails. Node 000's file, written before it, remains, and node 002, listed
  // after it, is never written.
  files.failingName = "0079899.TAB";
  run.files = &files;
  EXPECT_EQ(run.Write(kSimpleTable, -1), ReportOutcome::Abandoned);
  EXPECT_TRUE(run.Exists("0009899.TAB"));
  EXPECT_FALSE(run.Exists("0079899.TAB"));
  EXPECT_FALSE(run.Exists("0029899.TAB"));
}

}  // namespace
