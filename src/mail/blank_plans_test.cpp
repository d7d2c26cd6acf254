/*
 * Drives WriteBlankPlans through ActionFixture. Each Plans object scripts the keys, sets up two
 * participants with dated matchdays and runs the dialog once. The checks then read back three
 * things: the files in DATABASE (CP437 lines ending in CR LF), the screen as it stood when each
 * key was taken, and ScriptDone. ScriptDone shows that every scripted key was used and no further
 * key was awaited. A plan file has a title line and then twenty lines per matchday, so block i
 * (from 0) starts at line i * 20 + 1.
 */
#include "mail/blank_plans.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp437.h"
#include "support/action_fixture.h"
#include "support/failing_files.h"
#include "support/tip_season.h"
#include "text/text.h"

namespace {

// Padding for the expected lines, whose columns must match exactly.
std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The plan files are CP437 lines with CR LF; the expected ones are written here in UTF-8.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  // Each line is converted on its own and gets CR LF, which reproduces the file's bytes, so the
  // whole file can be compared as one string.
  for (const std::string& line : lines) text += Cp437(line) + "\r\n";
  return text;
}

// Anna Berg (7) and Jürgen Bäcker (12), every matchday with the same nine games; matchday
// md is dated md.10.1998. The plans go to DATABASE, named without a closing backslash.
struct Plans : ActionFixture {
  explicit Plans(std::initializer_list<std::string_view> keys) : ActionFixture(keys) {
    season = TipSeason();
    for (int md = 1; md <= kMatchdays; ++md) {
      // Indexed by matchday number from 1. The day of each date equals its matchday, so every
      // begin and end line shows which block it belongs to.
      season.matchdayDates[static_cast<std::size_t>(md)] = {static_cast<std::uint8_t>(md), 10,
                                                            1998};
    }
    // Set without a closing backslash; after the run it has one, as the byte-for-byte check
    // confirms.
    config.VDBSE = Directory("DATABASE");
    std::filesystem::create_directories(dir.path + "/DATABASE");
  }
  void Run() {
    Context ctx = Ctx();
    WriteBlankPlans(ctx);
  }
  std::vector<std::string> Written() const { return dir.Names("DATABASE"); }
  std::vector<std::string> PlanLines(const std::string& name) const {
    return SplitTextLines(dir.Read("DATABASE/" + name));
  }
  // Returns the text between columns first and last of a row, on the screen as it stood when the
  // key with that index (from 0) was read. An answer therefore shows on the screen of the key that
  // follows it.
  std::string AtKey(std::size_t index, int row, int first, int last) const {
    return TextAt(screen.backend.ScreensAtKeys().at(index), row, first, last);
  }
};

TEST(BlankPlans, OneMatchdayForOneParticipantByteForByte) {
  // No to "every participant", id 12, series, start 5 and end 5, then x answers the closing
  // <Taste>.
  Plans p({"n", "1", "2", "RET", "s", "5", "RET", "5", "RET", "x"});
  p.config.LIGA = "1";
  // SAUSG off is what turns Jürgen into Juergen and writes the teams' umlauts as two letters in
  // the expected text.
  p.config.SAUSG = false;
  // A date other than 5.10 shows that the begin and end lines take their date from matchdayDates.
  p.season.matchdayDates[5] = {3, 10, 1998};
  p.Run();
  // The id 12 is written with three digits, and the series gives the letter s.
  ASSERT_EQ(p.Written(), (std::vector<std::string>{"012PLANs.TXT"}));
  const std::string expected = Lines({
      "    Spielplan 05. bis 05. Spieltag fuer Juergen Baecker",
      "",
      "==== Beginn: Tip 05. Spieltag ===== Datum: 03.10.1998 ====",
      "",
      "DKR-TIP:START",
      "Liga     : ID(01)      1. Bundesliga",
      "Spieljahr: 1998.99",
      "Spieltag :  5",
      "Tipper   : ID(0012)    Juergen Baecker",
      "",
      "( 1) Hamburger SV" + Sp(11) + "- FC Bayern Muenchen" + Sp(5) + "# : #",
      "( 2) Borussia Moenchengladba- VfL Bochum" + Sp(13) + "# : #",
      "( 3) Fortuna Duesseldorf Sued- Werder Bremen" + Sp(9) + "# : #",
      "( 4) VfB Stuttgart" + Sp(10) + "- Fortuna Duesseldorf Sued# : #",
      "( 5) Team 8" + Sp(17) + "- Team 9" + Sp(17) + "# : #",
      "( 6) Team 10" + Sp(16) + "- Team 11" + Sp(16) + "# : #",
      "( 7) Team 12" + Sp(16) + "- Team 13" + Sp(16) + "# : #",
      "( 8) Team 14" + Sp(16) + "- Team 15" + Sp(16) + "# : #",
      "( 9) Team 16" + Sp(16) + "- Team 17" + Sp(16) + "# : #",
      "",
      "===== Ende: Tip 05. Spieltag ===== Datum: 03.10.1998 =====",
  });
  EXPECT_EQ(p.dir.Read("DATABASE/012PLANs.TXT"), expected);
  // Jürgen's tips of matchday 3 have no place in a blank plan, nor in this one.
  EXPECT_EQ(p.config.VDBSE, p.Directory("DATABASE") + "\\");
  EXPECT_TRUE(p.screen.backend.ScriptDone());
}

TEST(BlankPlans, TheScreensAskInTurn) {
  // Key by key: x is ignored at the J/N prompt, n then 1 2 RET picks 12, and F1 is ignored at the
  // H/R/S prompt. Then s, 5 RET and 7 RET give matchdays 5 to 7, and x answers <Taste>. The
  // indices below count these keys from 0.
  Plans p({"x", "n", "1", "2", "RET", "F1", "s", "5", "RET", "7", "RET", "x"});
  p.Run();
  EXPECT_EQ(p.AtKey(0, 10, 17, 63), "Soll für jeden Spieler ein Plan erzeugt werden?");
  EXPECT_EQ(p.AtKey(0, 24, 67, 79), "<J> <N> <ESC>");
  EXPECT_EQ(p.AtKey(4, 12, 17, 70), "Für welchen Spieler soll der Plan erstellt werden?  12");
  EXPECT_EQ(p.AtKey(4, 24, 54, 79), "<1..x> <DEL> <ESC> <ENTER>");
  EXPECT_EQ(p.AtKey(5, 14, 17, 56), "Hinrunde, Rückrunde oder Spieltageserie?");
  EXPECT_EQ(p.AtKey(5, 24, 63, 79), "<H> <R> <S> <ESC>");
  EXPECT_EQ(p.AtKey(8, 16, 17, 26), "Beginn:  5");
  // The start field's hint, on the screen at which its first digit was read.
  EXPECT_EQ(p.AtKey(7, 24, 54, 79), "<1..9> <DEL> <ESC> <ENTER>");
  EXPECT_EQ(p.AtKey(10, 16, 40, 47), "Ende:  7");
  EXPECT_EQ(p.AtKey(11, 18, 17, 50), "Erstelle Spielplan für Spieler 012");
  EXPECT_EQ(p.AtKey(11, 24, 73, 79), "<Taste>");
  EXPECT_EQ(p.Written(), (std::vector<std::string>{"012PLANs.TXT"}));
  EXPECT_TRUE(p.screen.backend.ScriptDone());
}

TEST(BlankPlans, EveryParticipantGetsAPlanTheResultsNone) {
  // j gives every participant a plan, h selects matchdays 1 to 17, and x closes.
  Plans p({"j", "h", "x"});
  p.Run();
  ASSERT_EQ(p.Written(), (std::vector<std::string>{"007PLANh.TXT", "012PLANh.TXT"}));
  const std::vector<std::string> lines = p.PlanLines("007PLANh.TXT");
  // One title line plus 20 lines for each of the 17 matchdays.
  ASSERT_EQ(lines.size(), 1u + 17u * 20u);
  // 13 spaces centre the 32 characters of the title within the 58 characters of the frame lines.
  EXPECT_EQ(lines[0], Sp(13) + Cp437("Hinrundenspielplan für Anna Berg"));
  EXPECT_EQ(lines[2], "==== Beginn: Tip 01. Spieltag ===== Datum: 01.10.1998 ====");
  EXPECT_EQ(lines[7], "Spieltag :  1");
  EXPECT_EQ(lines[8], "Tipper   : ID(0007)    Anna Berg");
  EXPECT_EQ(lines[20], "===== Ende: Tip 01. Spieltag ===== Datum: 01.10.1998 =====");
  EXPECT_EQ(lines[9 * 20 + 2], "==== Beginn: Tip 10. Spieltag ===== Datum: 10.10.1998 ====");
  EXPECT_EQ(lines.back(), "===== Ende: Tip 17. Spieltag ===== Datum: 17.10.1998 =====");
  // Anna's tips of matchday 3 stay out; every score line keeps its ":" in column 56.
  for (int md = 0; md < 17; ++md) {
    for (int k = 0; k < 9; ++k) {
      // The nine game lines start nine lines into each block, after its leading empty line.
      const std::string& line = lines[static_cast<std::size_t>(md * 20 + 10 + k)];
      EXPECT_TRUE(line.ends_with("# : #")) << line;
      EXPECT_EQ(line.find(':'), 55u) << line;
    }
  }
}

TEST(BlankPlans, SecondHalf) {
  // Participant 7 and the second half: matchdays 18 to 34, again 17 blocks.
  Plans p({"n", "7", "RET", "r", "x"});
  p.Run();
  const std::vector<std::string> lines = p.PlanLines("007PLANr.TXT");
  ASSERT_EQ(lines.size(), 1u + 17u * 20u);
  EXPECT_EQ(lines[0], Sp(13) + Cp437("Rückrundenspielplan für Anna Berg"));
  EXPECT_EQ(lines[7], "Spieltag : 18");
  EXPECT_EQ(lines.back(), "===== Ende: Tip 34. Spieltag ===== Datum: 34.10.1998 =====");
}

TEST(BlankPlans, SeriesFieldsTakeTheirDigitsFromAnyKeyName) {
  const struct {
    std::initializer_list<std::string_view> keys;  // after "n", "7", "RET", "s"
    const char* title;
    std::size_t blocks;
  } cases[] = {
      // 37 is above 34 and loses its 7; F5 appends 5.
      {{"3", "7", "RET", "F5", "RET"}, "Spielplan 03. bis 05. Spieltag für Anna Berg", 3},
      // RET on 0 does nothing; F1 then F2 make 12.
      {{"RET", "F1", "F2", "RET", "3", "4", "RET"},
       "Spielplan 12. bis 34. Spieltag für Anna Berg",
       23},
      // DEL starts again; an end below the start is not taken.
      {{"4", "0", "DEL", "9", "RET", "5", "RET", "BACK", "1", "2", "RET"},
       "Spielplan 09. bis 12. Spieltag für Anna Berg",
       4},
      // From 10 on no digit is appended.
      {{"1", "2", "3", "RET", "1", "2", "RET"}, "Spielplan 12. bis 12. Spieltag für Anna Berg", 1},
  };
  for (const auto& c : cases) {
    Plans p({"n", "7", "RET", "s"});
    // Each case starts a fresh run. Its own keys and the closing x are queued behind the fixture's
    // participant 7 and series.
    for (std::string_view key : c.keys) p.screen.backend.Push(KeyPressFor(key));
    p.screen.backend.Push(KeyPressFor("x"));
    p.Run();
    const std::vector<std::string> lines = p.PlanLines("007PLANs.TXT");
    ASSERT_FALSE(lines.empty()) << c.title;
    // Cutting at the first S drops the centring spaces, whose number depends on the title's
    // length.
    EXPECT_EQ(lines[0].substr(lines[0].find('S')), Cp437(c.title));
    // A range gives last - first + 1 blocks; for example, 9 to 12 gives 4.
    EXPECT_EQ(lines.size(), 1 + c.blocks * 20) << c.title;
    EXPECT_TRUE(p.screen.backend.ScriptDone()) << c.title;
  }
  // What the start field shows after "3", "7".
  Plans p({"n", "7", "RET", "s", "3", "7", "ESC"});
  p.Run();
  // The screens read for the ESC and for the 7 both show 3, right-aligned in the two-column field,
  // so the 7 was dropped as soon as it was typed.
  EXPECT_EQ(p.AtKey(6, 16, 25, 26), " 3");
  EXPECT_EQ(p.AtKey(5, 16, 25, 26), " 3");
}

TEST(BlankPlans, LeavingOrAnUnknownIdWritesNothing) {
  // Each run leaves at a different prompt or names id 9, which no participant has. F1 and RET at
  // the first prompt change nothing.
  const std::initializer_list<std::string_view> runs[] = {
      {"ESC"},
      {"F1", "RET", "ESC"},
      {"n", "ESC"},
      {"n", "9", "RET", "x"},
      {"j", "ESC"},
      {"j", "s", "ESC"},
      {"j", "s", "3", "RET", "ESC"},
  };
  for (const auto& keys : runs) {
    Plans p(keys);
    p.Run();
    EXPECT_TRUE(p.Written().empty());
    EXPECT_TRUE(p.screen.backend.ScriptDone());
  }
  Plans unknown({"n", "9", "RET", "x"});
  unknown.Run();
  EXPECT_EQ(unknown.AtKey(3, 14, 17, 39), "Spieler nicht gefunden!");
  EXPECT_EQ(unknown.AtKey(3, 24, 73, 79), "<Taste>");
}

TEST(BlankPlans, WithoutParticipantsNothingIsAsked) {
  Plans p({});
  // A list cut to its first entry and an empty list both count as no participants, since neither
  // run reads a key.
  p.season.players.resize(1);
  p.Run();
  p.season.players.clear();
  p.Run();
  EXPECT_TRUE(p.screen.backend.ScreensAtKeys().empty());
}

TEST(BlankPlans, APlanThatCannotBeCreatedEndsTheRunNotTheProgram) {
  Plans p({"j", "h", "x"});
  // A file named DATABASE where the folder belongs makes creating the first plan fail.
  std::filesystem::remove(p.dir.path + "/DATABASE");
  p.dir.Write("DATABASE", "a file where the folder belongs");
  p.Run();
  const std::string message =
      "Kann Datei " + p.Directory("DATABASE") + "\\007PLANh.TXT nicht erstellen!";
  // Screen 2 is the one read for the x, so the message stood in row 20 while that key was awaited.
  EXPECT_NE(RowText(p.screen.backend.ScreensAtKeys().at(2), 20).find(message), std::string::npos);
  EXPECT_EQ(p.AtKey(2, 24, 73, 79), "<Taste>");
  // No second plan is tried and no closing key is awaited.
  EXPECT_TRUE(p.screen.backend.ScriptDone());
}

TEST(BlankPlans, APlanThatCannotBeWrittenIsRemovedAndEndsTheRun) {
  Plans p({"j", "h", "x"});
  FailingFiles failing;
  // The first plan is written and the second fails, so only the first remains in the folder.
  failing.failingName = "012PLANh.TXT";
  p.files = &failing;
  p.Run();
  EXPECT_EQ(p.Written(), (std::vector<std::string>{"007PLANh.TXT"}));
  // The write failure was shown with "<Taste>" and its key ended the run.
  EXPECT_EQ(p.AtKey(2, 24, 73, 79), "<Taste>");
  EXPECT_TRUE(p.screen.backend.ScriptDone());
}

}  // namespace
