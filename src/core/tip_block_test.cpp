/*
 * Checks the tip block and the XP message built from the test season against spelled-out text.
 * TipBlockLines output is converted from CP437 and compared line by line with Anna Berg's block,
 * then read back the way the import reads scores. Further cases change the settings: another start
 * marker, league and season, transliteration with SAUSG off, a fixture plan naming teams out of
 * range, and the blank-plan layout. The XP tests cover the subject's placeholder replacement and
 * the message head set before the same block.
 */
#include "core/tip_block.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/tip_season.h"
#include "text/text.h"

namespace {

// n blanks, so the expected lines show their padding as counts that can be checked against the
// columns.
std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Anna Berg's block for matchday 3 with the default settings, in UTF-8.
const std::vector<std::string> kAnnasBlock = {
    "DKR-TIP:START",
    "Liga     : ID(01)      1. Bundesliga",
    "Spieljahr: 1998.99",
    "Spieltag :  3",
    "Tipper   : ID(0007)    Anna Berg",
    "",
    "( 1) Hamburger SV" + Sp(11) + "- FC Bayern München" + Sp(6) + "  2 : 1",
    "( 2) Borussia Mönchengladba" + Sp(1) + "- VfL Bochum" + Sp(13) + "  # : #",
    "( 3) Fortuna Düsseldorf Süd" + Sp(1) + "- Werder Bremen" + Sp(10) + "  0 : 0",
    "( 4) VfB Stuttgart" + Sp(10) + "- Fortuna Düsseldorf Süd" + Sp(1) + "  1 : 0",
    "( 5) Team 8" + Sp(17) + "- Team 9" + Sp(17) + " 10 : 2",
    "( 6) Team 10" + Sp(16) + "- Team 11" + Sp(16) + "  1 : 1",
    "( 7) Team 12" + Sp(16) + "- Team 13" + Sp(16) + "  3 : 3",
    "( 8) Team 14" + Sp(16) + "- Team 15" + Sp(16) + "  0 : 4",
    "( 9) Team 16" + Sp(16) + "- Team 17" + Sp(16) + "  2 : 2",
};

// Converts every line, so the expected text can be written in UTF-8 in the source and compared
// with the CP437 the block is built in.
std::vector<std::string> Utf8(const std::vector<std::string>& lines) {
  std::vector<std::string> converted;
  for (const std::string& line : lines) converted.push_back(Cp437ToUtf8(line));
  return converted;
}

TEST(TipBlock, AnnaBergsBlockLineByLine) {
  const Season season = TipSeason();
  // players[1] is Anna Berg and matchday 3 is the one she tipped; the default Config keeps SAUSG
  // on, so names keep their umlauts.
  const std::vector<std::string> lines = TipBlockLines(Config{}, season, season.players[1], 3);
  EXPECT_EQ(Utf8(lines), kAnnasBlock);
  // Read back as the import reads it: the ":" in column 58, the home goals in the four
  // characters before it, the away goals behind it.
  for (int k = 1; k <= 9; ++k) {
    // Score lines start at index 6: the five head lines and the empty line take 0 to 5, so game k
    // sits at 5 + k.
    const std::string& line = lines[static_cast<std::size_t>(5 + k)];
    // Matchday 3's nine games sit at tips 19 to 27, after the 2 * 9 = 18 of the first two
    // matchdays, so game k is 18 + k.
    const ScorePair tip = season.players[1].tips[static_cast<std::size_t>(18 + k)];
    // Index 57 is column 58 counted from 1.
    ASSERT_EQ(line[57], ':') << k;
    if (tip.HasScore()) {
      // The four characters at indices 53 to 56; for game 5 they are " 10 ", which must read back
      // as the home tip 10.
      EXPECT_EQ(DigitsToNumber(line.substr(53, 4)), tip.home) << k;
      EXPECT_EQ(DigitsToNumber(line.substr(58)), tip.away) << k;
    } else {
      // An open game has no numbers to read back, so its whole tail is compared instead.
      EXPECT_EQ(line.substr(53), "  # : #") << k;
    }
  }
}

// Each setting shows up verbatim; a one-character LIGA stays "ID(1)" in the mail layout, unlike
// the blank plan.
TEST(TipBlock, SettingsGoInUnchanged) {
  Season season = TipSeason();
  Config config;
  config.START = "Mein:Start";
  config.LIGA = "1";
  config.LNAME = Cp437("Regionalliga Süd");
  config.SJAHR = "2003.04";
  const std::vector<std::string> lines = TipBlockLines(config, season, season.players[1], 12);
  // The five head lines and the empty line.
  const std::vector<std::string> head(lines.begin(), lines.begin() + 6);
  EXPECT_EQ(Utf8(head), (std::vector<std::string>{"Mein:Start",
                                                   "Liga     : ID(1)      Regionalliga Süd",
                                                   "Spieljahr: 2003.04", "Spieltag : 12",
                                                   "Tipper   : ID(0007)    Anna Berg", ""}));
  // Matchday 12 holds no tips: every score line ends in "# : #".
  for (std::size_t i = 6; i < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with("  # : #"));
}

// With SAUSG off each umlaut becomes two letters, so names grow and the padding has to give way.
TEST(TipBlock, TransliteratedWithSausgOff) {
  const Season season = TipSeason();
  Config config;
  config.SAUSG = false;
  const std::vector<std::string> lines = TipBlockLines(config, season, season.players[2], 3);
  EXPECT_EQ(lines[4], "Tipper   : ID(0012)    Juergen Baecker");
  // "Muenchen" is one longer than "München", so the away padding drops from 6 to 5 and the ":"
  // stays at index 57.
  EXPECT_EQ(lines[6], "( 1) Hamburger SV" + Sp(11) + "- FC Bayern Muenchen" + Sp(5) + "  2 : 1");
  EXPECT_EQ(lines[7], "( 2) Borussia Moenchengladba- VfL Bochum" + Sp(13) + "  # : #");
  // A home team that grows to 24 characters runs one past its place, and the away padding shrinks
  // from 10 to 9, since the line is padded to 53 as a whole.
  EXPECT_EQ(lines[8], "( 3) Fortuna Duesseldorf Sued- Werder Bremen" + Sp(9) + "  0 : 0");
  // The away team grew past its column: the score moves one to the right.
  EXPECT_EQ(lines[9], "( 4) VfB Stuttgart" + Sp(10) + "- Fortuna Duesseldorf Sued  1 : 0");
  // 28 + "- " + 24 characters = 54, past the 53, so "  1 : 0" puts the ":" at index 58.
  EXPECT_EQ(lines[9][58], ':');
}

TEST(TipBlock, DamagedFixturePlanGivesEmptyTeamNames) {
  Season season = TipSeason();
  // Index 19 is game 1 of matchday 3; team numbers 0 and 200 give empty names, padded like any
  // other, and the tip 2 : 1 is still written.
  season.fixtures[19] = {0, 200};
  const std::vector<std::string> lines = TipBlockLines(Config{}, season, season.players[1], 3);
  EXPECT_EQ(lines[6], "( 1) " + Sp(23) + "- " + Sp(23) + "  2 : 1");
}

// The blank plan writes "# : #" after 53 characters: 28 + 2 + the 19 of "FC Bayern München" in
// CP437 + 6 blanks = 53, so the ":" is at index 55.
TEST(TipBlock, TheBlankPlanLeavesEveryGameOpen) {
  const Season season = TipSeason();
  Config config;
  config.LIGA = "1";
  // Anna tipped matchday 3; a blank plan shows none of it, with the ":" in column 56.
  const std::vector<std::string> lines =
      TipBlockLines(config, season, season.players[1], 3, TipColumns::BlankPlan);
  EXPECT_EQ(lines[1], "Liga     : ID(01)      1. Bundesliga");
  EXPECT_EQ(lines[4], "Tipper   : ID(0007)    Anna Berg");
  // Compared raw, not converted, so the umlaut is written in CP437 here.
  EXPECT_EQ(lines[6],
            "( 1) Hamburger SV" + Sp(11) + Cp437("- FC Bayern München") + Sp(6) + "# : #");
  // The first ":" of each score line, as no team name holds one.
  for (std::size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(lines[i].find(':'), 55u) << i;
  // A league of two characters stays as it is.
  config.LIGA = "12";
  EXPECT_EQ(TipBlockLines(config, season, season.players[1], 3, TipColumns::BlankPlan)[1],
            "Liga     : ID(12)      1. Bundesliga");
}

// Each placeholder is replaced only where it first occurs; the matchday comes out as "03" and the
// ID as "007", three digits unlike the "0007" of the tipper line.
TEST(XpMessage, SubjectReplacesTheFirstOfEachPlaceholder) {
  const Season season = TipSeason();
  const struct {
    const char* template_;
    const char* subject;
  } cases[] = {
      {"KORVANT fuer Spieltag {SPIELTAG} von {VORNAME} {NACHNAME}",
       "KORVANT fuer Spieltag 03 von Anna Berg"},
      {"Tip {ID} und {ID} zum {SPIELTAG}.", "Tip 007 und {ID} zum 03."},
      {"{NACHNAME}, {VORNAME}: {SPIELTAG}/{SPIELTAG}", "Berg, Anna: 03/{SPIELTAG}"},
      {"Tips", "Tips"},
      {"", ""},
  };
  Config config;
  // The same config serves every case; only SBETR changes.
  for (const auto& c : cases) {
    config.SBETR = c.template_;
    EXPECT_EQ(XpSubject(config, season.players[1], 3), c.subject);
  }
}

// LAKA becomes the recipient; the default SBETR gives the subject.
TEST(XpMessage, HeadThenTheBlock) {
  const Season season = TipSeason();
  Config config;
  config.LAKA = "Tippleitung@2:2449/413.7";
  const std::vector<std::string> lines = XpMessageLines(config, season, season.players[1], 3);
  std::vector<std::string> expected = {
      "Empfaenger: Tippleitung@2:2449/413.7",
      "Betreff: KORVANT fuer Spieltag 03 von Anna Berg",
      "",
      "Automatisch erstellter Tip via XP-Schnittstelle von KORVANT 1.16",
      "",
  };
  // The block follows the five head lines unchanged.
  expected.insert(expected.end(), kAnnasBlock.begin(), kAnnasBlock.end());
  EXPECT_EQ(Utf8(lines), expected);
}

// "Betreff: " is 9 characters and the x's 60, so the cut at 78 leaves 9 for " Anna Berg 007": "
// Anna Ber".
TEST(XpMessage, SubjectLineIsCutAt78) {
  const Season season = TipSeason();
  Config config;
  config.SBETR = std::string(60, 'x') + " {VORNAME} {NACHNAME} {ID}";
  const std::vector<std::string> lines = XpMessageLines(config, season, season.players[1], 3);
  EXPECT_EQ(lines[1], "Betreff: " + std::string(60, 'x') + " Anna Ber");
  EXPECT_EQ(lines[1].size(), 78u);
}

}  // namespace
