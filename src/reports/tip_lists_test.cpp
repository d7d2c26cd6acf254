/*
 * Runs WriteTipLists on a built season and compares the written files with text assembled here,
 * each expected line turned into code page 437 and ended with CR LF. The TipLists fixture sets the
 * results and gives each test one call per kind of list. Expected blocks are built from BlockHead
 * and nine score lines. Further tests check which files a run creates, the status rows as each
 * file is created, lines that outgrow their columns, and how a file that cannot be created or
 * written is passed over.
 */
#include "platform/posix_files.h"
#include "reports/tip_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/failing_files.h"
#include "support/report_run.h"
#include "support/season_builder.h"
#include "support/text_lines.h"
#include "support/tip_season.h"

namespace {

// The tip season with results on matchdays 1 and 3; matchday 2 holds two results and does
// not count, so the last played matchday is 3.
struct TipLists : ReportRun {
  // The keys go to ReportRun; the failure tests pass one key, which the closing "<Taste>" prompt
  // takes, as ScriptDone then confirms.
  explicit TipLists(std::initializer_list<std::string_view> keys = {}) : ReportRun(keys) {
    season = TipSeason();
    FillMatchdays(season.players[0], 1, 1, {1, 0});
    // Matchday 2 gets only two results, which keeps it from counting; matchday 3 gets all nine,
    // the scores the results block of the matchday list shows.
    SetMatchday(season.players[0], 2, "1:1 0:0");
    SetMatchday(season.players[0], 3, "2:1 1:1 0:0 1:0 3:2 1:1 2:2 0:1 2:0");
  }
  // Builds a fresh Context for each call, so one fixture can run both kinds in turn, as
  // StatusLinesWhileWriting does.
  ReportOutcome Run(int kind, int participant, int matchday) {
    Context ctx = Ctx();
    return WriteTipLists(ctx, kind, participant, matchday);
  }
};

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The head of a block: start marker, league, season, matchday, participant, empty line.
std::vector<std::string> BlockHead(const std::string& matchday, const std::string& tipper) {
  // The matchday arrives already padded to three characters, "  3" or " 12", so the head line
  // reads "Spieltag :  3".
  return {"DKR-TIP:START",
          "Liga     : ID(01)      1. Bundesliga",
          "Spieljahr: 1998.99",
          "Spieltag :" + matchday,
          "Tipper   : " + tipper,
          ""};
}

// An untipped game shows "# : #", its first mark in the units place of the two-wide home score;
// Anna's blocks look like this on every matchday but 3.
const std::vector<std::string> kUntipped = {
    "( 1) Hamburger SV           - FC Bayern München        # : #",
    "( 2) Borussia Mönchengladba - VfL Bochum               # : #",
    "( 3) Fortuna Düsseldorf Süd - Werder Bremen            # : #",
    "( 4) VfB Stuttgart          - Fortuna Düsseldorf Süd   # : #",
    "( 5) Team 8                 - Team 9                   # : #",
    "( 6) Team 10                - Team 11                  # : #",
    "( 7) Team 12                - Team 13                  # : #",
    "( 8) Team 14                - Team 15                  # : #",
    "( 9) Team 16                - Team 17                  # : #",
};

// Anna's tips on matchday 3: game 2 is untipped, and game 5's "10" fills both places of the home
// score, so that line keeps the same length.
const std::vector<std::string> kAnnasMatchday3 = {
    "( 1) Hamburger SV           - FC Bayern München        2 : 1",
    "( 2) Borussia Mönchengladba - VfL Bochum               # : #",
    "( 3) Fortuna Düsseldorf Süd - Werder Bremen            0 : 0",
    "( 4) VfB Stuttgart          - Fortuna Düsseldorf Süd   1 : 0",
    "( 5) Team 8                 - Team 9                  10 : 2",
    "( 6) Team 10                - Team 11                  1 : 1",
    "( 7) Team 12                - Team 13                  3 : 3",
    "( 8) Team 14                - Team 15                  0 : 4",
    "( 9) Team 16                - Team 17                  2 : 2",
};

// The expected bytes of a whole file: every line, the last included, ends in CR LF.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += Cp437(line) + "\r\n";
  return text;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Matchday 3 is asked for, yet the file holds blocks 1 to 34. The title stands behind 20 blanks,
// and each block after the first is preceded by an empty line. No key is awaited, and rows 10 and
// 12 are blank afterwards.
TEST(TipLists, AParticipantsFileHoldsAllThirtyFourMatchdays) {
  TipLists t;
  EXPECT_EQ(t.Run(kTipsPerParticipant, 7, 3), ReportOutcome::Written);
  std::vector<std::string> lines = {Blanks(20) + "Tips von Anna Berg", ""};
  for (int md = 1; md <= 34; ++md) {
    if (md > 1) lines.push_back("");
    Append(lines, BlockHead((md < 10 ? "  " : " ") + std::to_string(md), "ID(0007)    Anna Berg"));
    Append(lines, md == 3 ? kAnnasMatchday3 : kUntipped);
  }
  EXPECT_EQ(t.Read("TIPS/007_9899.txt"), FileOf(lines));
  EXPECT_EQ(t.Names("TIPS"), std::vector<std::string>{"007_9899.txt"});
  EXPECT_TRUE(t.Names("SPIELTAG").empty());
  EXPECT_EQ(t.screen.backend.ScreensAtKeys().size(), 0u);
  EXPECT_EQ(t.screen.Row(10).substr(1, 78), Blanks(78));
  EXPECT_EQ(t.screen.Row(12).substr(1, 78), Blanks(78));
}

// With participant -1 the results come first as ID 0, then the records in list order. Each block,
// the last one too, is followed by an empty line, unlike in the participant file.
TEST(TipLists, AMatchdaysFileListsEveryRecordTransliteratedWithoutUmlauts) {
  TipLists t;
  t.config.SAUSG = false;
  t.Run(kTipsPerMatchday, -1, 3);
  // The transliterated names push the "-" and the tip right where they outgrow their
  // columns.
  const std::vector<std::string> games[] = {
      {
          "( 1) Hamburger SV           - FC Bayern Muenchen       2 : 1",
          "( 2) Borussia Moenchengladba- VfL Bochum               1 : 1",
          "( 3) Fortuna Duesseldorf Sued- Werder Bremen           0 : 0",
          "( 4) VfB Stuttgart          - Fortuna Duesseldorf Sued 1 : 0",
          "( 5) Team 8                 - Team 9                   3 : 2",
          "( 6) Team 10                - Team 11                  1 : 1",
          "( 7) Team 12                - Team 13                  2 : 2",
          "( 8) Team 14                - Team 15                  0 : 1",
          "( 9) Team 16                - Team 17                  2 : 0",
      },
      {
          "( 1) Hamburger SV           - FC Bayern Muenchen       2 : 1",
          "( 2) Borussia Moenchengladba- VfL Bochum               # : #",
          "( 3) Fortuna Duesseldorf Sued- Werder Bremen           0 : 0",
          "( 4) VfB Stuttgart          - Fortuna Duesseldorf Sued 1 : 0",
          "( 5) Team 8                 - Team 9                  10 : 2",
          "( 6) Team 10                - Team 11                  1 : 1",
          "( 7) Team 12                - Team 13                  3 : 3",
          "( 8) Team 14                - Team 15                  0 : 4",
          "( 9) Team 16                - Team 17                  2 : 2",
      },
  };
  // This title has 19 blanks in front.
  std::vector<std::string> lines = {Blanks(19) + "Tips vom 3. Spieltag", ""};
  Append(lines, BlockHead("  3", "ID(0000)    MASTER TIPPER"));
  Append(lines, games[0]);
  lines.push_back("");
  Append(lines, BlockHead("  3", "ID(0007)    Anna Berg"));
  Append(lines, games[1]);
  lines.push_back("");
  Append(lines, BlockHead("  3", "ID(0012)    Juergen Baecker"));
  Append(lines, games[1]);
  lines.push_back("");
  EXPECT_EQ(t.Read("SPIELTAG/03_9899.tag"), FileOf(lines));
  EXPECT_EQ(t.Names("SPIELTAG"), std::vector<std::string>{"03_9899.tag"});
  EXPECT_TRUE(t.Names("TIPS").empty());
}

// Read row by row: participant -1 writes a file for every record, the results included, and a
// participant file is written even when nothing is played. Matchday 0 writes matchdays 1 to 3, the
// uncounted matchday 2 among them, or nothing when no matchday is played. An explicit matchday 12
// is written although it lies past the last played one. Every case returns Written.
TEST(TipLists, WhichFilesARunWrites) {
  const struct {
    int kind;
    int participant;
    int matchday;
    bool played;
    std::vector<std::string> tips;
    std::vector<std::string> matchdays;
  } cases[] = {
      {kTipsPerParticipant, -1, 0, true, {"000_9899.txt", "007_9899.txt", "012_9899.txt"}, {}},
      {kTipsPerParticipant, 0, 5, true, {"000_9899.txt"}, {}},
      {kTipsPerParticipant, 12, 0, false, {"012_9899.txt"}, {}},
      {kTipsPerMatchday, 7, 0, true, {}, {"01_9899.tag", "02_9899.tag", "03_9899.tag"}},
      {kTipsPerMatchday, -1, 12, true, {}, {"12_9899.tag"}},
      {kTipsPerMatchday, -1, 0, false, {}, {}},
  };
  for (const auto& c : cases) {
    TipLists t;
    // Giving the results record a default node's tips leaves no matchday played.
    if (!c.played) t.season.players[0].tips = PlayerNode{}.tips;
    EXPECT_EQ(t.Run(c.kind, c.participant, c.matchday), ReportOutcome::Written);
    EXPECT_EQ(t.Names("TIPS"), c.tips) << c.kind << " " << c.participant << " " << c.matchday;
    EXPECT_EQ(t.Names("SPIELTAG"), c.matchdays)
        << c.kind << " " << c.participant << " " << c.matchday;
  }
}

// SJAHR 2000.01 makes the file suffix 0001; the names of 15 and 16 umlauts double to 30 and 32
// characters when transliterated.
TEST(TipLists, TitlesAndLinesOfLongNames) {
  TipLists t;
  t.config.SAUSG = false;
  t.config.SJAHR = "2000.01";
  PlayerNode& anna = t.season.players[1];
  anna.firstName = Cp437("ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ");
  anna.surname = Cp437("ÜÖÄÜÖÄÜÖÄÜÖÄÜÖÄ");
  t.Run(kTipsPerParticipant, 7, 0);
  const std::vector<std::string> lines = SplitTextLines(t.Read("TIPS/007_0001.txt"));
  ASSERT_GE(lines.size(), 7u);
  // A title of 58 characters or more stands without blanks in front; a line is cut at 78.
  EXPECT_EQ(lines[0],
            "Tips von AeOeUeAeOeUeAeOeUeAeOeUeAeOeUe UeOeAeUeOeAeUeOeAeUeOeAeUeOeAe");
  // lines[6] is the Tipper line, after the title, an empty line, the start marker, league, season
  // and matchday. In full it would run 23 + 30 + 1 + 32 = 86 characters; the cut leaves 78.
  EXPECT_EQ(lines[6], "Tipper   : ID(0007)    AeOeUeAeOeUeAeOeUeAeOeUeAeOeUe UeOeAeUeOeAeUeOeAeUeOeAe");
  EXPECT_EQ(lines[6].size(), 78u);
}

// Score lines whose names run past the tip's column or past the line width, a damaged
// fixture and scores of three digits, in both kinds of list; and settings too long for a
// line. Transliterated (SAUSG off), team 1 grows from 22 to 44 characters and team 3
// from 12 to 24.
TEST(TipLists, LinesAtAndBeyondTheirColumnsInBothKinds) {
  // team1 is 44 characters, twice the 22 umlauts given to teamNames[1] below.
  std::string team1;
  for (int i = 0; i < 7; ++i) team1 += "AeOeUe";
  team1 += "Ae";
  const std::string team3 = "AeAeAeAeAeAeAeAeAeAeAeAe";
  // Normally the home score ends at the 56th character: 5 for "( 9) ", 23 for the home column, 2
  // for "- ", 24 for the away name, then the two-wide score. When a name ends later, the tip
  // follows it directly: game 2's "1" right behind "Team 2", and game 8's "100" one place later
  // than game 4's "200". Game 1 runs 5 + 44 + 2 + 27 = 78 and loses its tip. Game 3 loses " 2".
  // The league keeps "Süd" untransliterated and is cut after 52 of its 60 L.
  const std::vector<std::string> expected = {
      std::string(78, 'S'),
      "Liga     : ID(01)      " + Cp437("Süd") + std::string(52, 'L'),
      "Spieljahr: 1998.99",
      "Spieltag :  5",
      "Tipper   : ID(0007)    Anna Berg",
      "",
      "( 1) " + team1 + "- " + team1.substr(0, 27),
      "( 2) " + team1 + "- Team 21 : 0",
      "( 3) Team 2" + Blanks(17) + "- " + team1 + "10 :",
      "( 4) " + Blanks(23) + "- " + Blanks(23) + "200 : 255",
      "( 5) " + team3 + "- Team 2" + Blanks(18) + "# : #",
      "( 6) Team 2" + Blanks(17) + "- " + team3 + "12 : 3",
      "( 7) Team 2" + Blanks(17) + "- " + team3 + " # : #",
      "( 8) Team 2" + Blanks(17) + "- " + team3 + "100 : 1",
      "( 9) Team 8" + Blanks(17) + "- Team 9" + Blanks(19) + "0 : 0",
  };
  for (const int kind : {kTipsPerParticipant, kTipsPerMatchday}) {
    TipLists t;
    t.config.SAUSG = false;
    t.config.LNAME = Cp437("Süd") + std::string(60, 'L');
    t.config.START = std::string(80, 'S');
    t.season.teamNames[1] = Cp437("ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄ");
    t.season.teamNames[2] = "Team 2";
    t.season.teamNames[3] = Cp437("ÄÄÄÄÄÄÄÄÄÄÄÄ");
    const Fixture plan[9] = {{1, 1}, {1, 2}, {2, 1}, {0, 200}, {3, 2},
                             {2, 3}, {2, 3}, {2, 3}, {8, 9}};
    // Fixtures 37 to 45 are the nine games of matchday 5. Teams 0 and 200 in game 4 come out as
    // blank names.
    for (int k = 0; k < 9; ++k) t.season.fixtures[37 + k] = plan[k];
    // A "-" leaves a game untipped, shown as "# : #" in games 5 and 7.
    SetMatchday(t.season.players[1], 5, "1:1 1:0 10:2 200:255 - 12:3 - 100:1 0:0");
    t.Run(kind, 7, 5);
    const std::vector<std::string> lines = SplitTextLines(
        kind == kTipsPerParticipant ? t.Read("TIPS/007_9899.txt") : t.Read("SPIELTAG/05_9899.tag"));
    // Anna's block of matchday 5: the fifth block of her file, the second of the matchday's.
    const std::size_t at = kind == kTipsPerParticipant ? 2 + 4 * 16 : 2 + 16;
    ASSERT_GE(lines.size(), at + expected.size()) << kind;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(lines[at + i], expected[i]) << kind << " " << i;
    }
  }
}

// Notes the status rows at the moment each file is created.
class StatusAtCreation : public PosixFileSystem {
 public:
  // Reads rows 10 and 12 before creating the file, so they show the status for the file being
  // started. The rows are keyed by the name after the last slash.
  std::unique_ptr<OutputFile> DoCreateFile(const std::string& path) override {
    const std::string name = path.substr(path.rfind('/') + 1);
    rows[name] = {RowText(con->Cells(), 10), RowText(con->Cells(), 12)};
    return PosixFileSystem::DoCreateFile(path);
  }
  Console* con = nullptr;
  std::map<std::string, std::pair<std::string, std::string>> rows;
};

// Both kinds run against the same files object. Status row 10 names the list, and row 12 names
// either the three-digit ID or the two-digit matchday.
TEST(TipLists, StatusLinesWhileWriting) {
  TipLists t;
  StatusAtCreation files;
  files.con = &t.screen.con;
  t.files = &files;
  t.Run(kTipsPerParticipant, -1, 0);
  t.Run(kTipsPerMatchday, -1, 0);
  const struct {
    const char* name;
    const char* status;
  } cases[] = {
      {"000_9899.txt", "Schreibe Tips von Spieler 000"},
      {"012_9899.txt", "Schreibe Tips von Spieler 012"},
      {"02_9899.tag", "Schreibe Tips von Spieltag 02"},
  };
  for (const auto& c : cases) {
    const auto& [row10, row12] = files.rows.at(c.name);
    EXPECT_NE(row10.find("Schreibe Spielertips"), std::string::npos) << c.name;
    EXPECT_NE(row12.find(c.status), std::string::npos) << c.name;
  }
}

// In the third case both the blocked 01 and the failing 03 go wrong, yet the only prompt shows
// 03's message, the last failure's. The failed file does not remain among those written, and row
// 12 is blank afterwards.
TEST(TipLists, AFileThatFailsIsPassedOverAndTheRunEndsWithItsMessage) {
  const struct {
    int kind;
    const char* blocked;
    const char* failing;
    const char* message;
    std::vector<std::string> written;
  } cases[] = {
      {kTipsPerParticipant, "TIPS/007_9899.txt", "", "007_9899.txt",
       {"000_9899.txt", "012_9899.txt"}},
      {kTipsPerParticipant, "", "000_9899.txt", "000_9899.txt", {"007_9899.txt", "012_9899.txt"}},
      {kTipsPerMatchday, "SPIELTAG/01_9899.tag", "03_9899.tag", "03_9899.tag", {"02_9899.tag"}},
  };
  for (const auto& c : cases) {
    TipLists t({"x"});
    FailingFiles files;
    files.failingName = c.failing;
    t.files = &files;
    if (*c.blocked != '\0') t.Block(c.blocked);
    EXPECT_EQ(t.Run(c.kind, -1, 0), ReportOutcome::Skipped) << c.message;
    EXPECT_TRUE(t.screen.backend.ScriptDone()) << c.message;
    const ScreenCells& shown = t.screen.backend.ScreensAtKeys().at(0);
    EXPECT_NE(RowText(shown, 12).find(std::string("Datei ") + c.message +
                                      " konnte nicht angelegt werden"),
              std::string::npos)
        << c.message;
    EXPECT_NE(RowText(shown, 24).find("<Taste>"), std::string::npos) << c.message;
    const std::string folder = c.kind == kTipsPerParticipant ? "TIPS" : "SPIELTAG";
    std::vector<std::string> names;
    // Directory entries are dropped, so only files are compared.
    for (const std::string& name : t.Names(folder)) {
      if (!std::filesystem::is_directory(t.dir.path + "/" + folder + "/" + name)) {
        names.push_back(name);
      }
    }
    EXPECT_EQ(names, c.written) << c.message;
    EXPECT_EQ(t.screen.Row(12).substr(1, 78), Blanks(78)) << c.message;
  }
}

// VSTAG names a plain file, so no matchday file can be created. The message left at the prompt is
// that of 03_9899.tag, the last of the range.
TEST(TipLists, ADirectorySettingThatIsAFileSkipsEveryFile) {
  TipLists t({"x"});
  t.dir.Write("SPIELTAG.TXT", "");
  t.config.VSTAG = t.Directory("SPIELTAG.TXT");
  EXPECT_EQ(t.Run(kTipsPerMatchday, -1, 0), ReportOutcome::Skipped);
  EXPECT_NE(RowText(t.screen.backend.ScreensAtKeys().at(0), 12)
                .find("Datei 03_9899.tag konnte nicht angelegt werden"),
            std::string::npos);
}

}  // namespace
