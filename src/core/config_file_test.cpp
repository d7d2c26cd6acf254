/*
 * Checks both directions of the settings file through two pure functions: ParseConfiguration is
 * fed bytes and compared with a default Config changed field by field, and RewriteConfiguration is
 * compared byte for byte with the expected file. The cases cover key case, apostrophes, cut
 * lengths, number wrap-around, the line ends LF, CR LF and Ctrl-Z, and which lines a rewrite
 * replaces. The last test joins both directions in a round trip.
 */
#include "core/config_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp437.h"

namespace {

// Empty bytes, comment lines only, a lone Ctrl-Z and blank lines must all leave every default as
// it is.
TEST(ConfigFile, NoSettingLinesLeaveEveryDefault) {
  for (const std::string& bytes :
       {std::string(), std::string("; nur Kommentare\r\n;STPKT='3'\r\n"), std::string("\x1A"),
        std::string("\r\n\r\n")}) {
    EXPECT_EQ(ParseConfiguration(bytes), Config{}) << bytes;
  }
}

// Numbers wrap into a byte ('300' gives 300 - 256 = 44, a value without a digit gives 255). SMINI
// keeps one less as a signed byte ('200' gives 199 - 256 = -57, 'keine' gives -2). A switch is set
// only by a value reading exactly 1 ('01' sets it, '257' does not). Texts are cut to their length:
// SNAME 12, LIGA 20, VDATA and SFILE 40.
TEST(ConfigFile, SettingLinesFollowTheLineRules) {
  const struct {
    std::string line;
    std::function<void(Config&)> expected;  // applied to the defaults
  } cases[] = {
      {"STPKT='3'", [](Config& c) { c.STPKT = 3; }},
      {"stpkt='3 Punkte'", [](Config& c) { c.STPKT = 3; }},
      {"StPkT='zwei'", [](Config& c) { c.STPKT = 255; }},
      {"STPKT='300'", [](Config& c) { c.STPKT = 44; }},
      {"STPKT=''", [](Config& c) { c.STPKT = 255; }},
      {"STPKT='1'2", [](Config& c) { c.STPKT = 1; }},
      {"COLO1='20'", [](Config& c) { c.COLO1 = 20; }},
      {"STPKT ='3'", [](Config&) {}},
      {"STPKT='3' SDPKT='4'", [](Config&) {}},
      {"STPKT='3", [](Config&) {}},
      {"STPKT='3'''", [](Config&) {}},
      {";STPKT='3'", [](Config&) {}},
      {" STPKT='3'", [](Config&) {}},
      {"ST'PKT='3", [](Config&) {}},
      {"VXP=''", [](Config&) {}},
      {"VXP='X'", [](Config& c) { c.VXP = "X"; }},
      {"UNBEK='1'", [](Config&) {}},
      {"SRAHM='2'", [](Config& c) { c.SRAHM = false; }},
      {"SRAHM='0'", [](Config& c) { c.SRAHM = false; }},
      {"SUNEN='1'", [](Config& c) { c.SUNEN = true; }},
      {"SUNEN='01'", [](Config& c) { c.SUNEN = true; }},
      {"SUNEN='257'", [](Config&) {}},
      {"SAUSG='ja'", [](Config& c) { c.SAUSG = false; }},
      {"SMINI='6'", [](Config& c) { c.SMINI = 5; }},
      {"SMINI='0'", [](Config& c) { c.SMINI = -1; }},
      {"SMINI='keine'", [](Config& c) { c.SMINI = -2; }},
      {"SMINI='200'", [](Config& c) { c.SMINI = -57; }},
      {"SNAME='ABCDEFGHIJ.DAT'", [](Config& c) { c.SNAME = "ABCDEFGHIJ.D"; }},
      {"sname='kleiner.dat'", [](Config& c) { c.SNAME = "kleiner.dat"; }},
      {"SBETR='Tipp von {VORNAME} '", [](Config& c) { c.SBETR = "Tipp von {VORNAME} "; }},
      {"LIGA='abcdefghijklmnopqrstuvwxyz'", [](Config& c) { c.LIGA = "abcdefghijklmnopqrst"; }},
      {"VDATA='" + std::string(45, 'D') + "'", [](Config& c) { c.VDATA = std::string(40, 'D'); }},
      {"SFILE='" + std::string(45, 'F') + "'", [](Config& c) { c.SFILE = std::string(40, 'F'); }},
      {"SBETR='" + std::string(70, 'b') + "'", [](Config& c) { c.SBETR = std::string(70, 'b'); }},
      // The closing apostrophe in column 79 is cut away with the rest of the line.
      {"SBETR='" + std::string(71, 'b') + "'", [](Config&) {}},
      {Cp437("LNAME='Größte Liga'"), [](Config& c) { c.LNAME = Cp437("Größte Liga"); }},
  };
  // Each expectation starts from a default Config, so a case names only the field it changes; a
  // space before the key or before '=', a second key, or a missing or extra apostrophe must change
  // nothing.
  for (const auto& c : cases) {
    Config expected;
    c.expected(expected);
    EXPECT_EQ(ParseConfiguration(c.line + "\r\n"), expected) << c.line;
  }
}

// Each key gets its own value, so a key wired to the wrong field shows as a mismatch; SMINI='3'
// lands as 2, one less, and switches are set with '1' and cleared with '0'.
TEST(ConfigFile, EveryKeyReachesItsField) {
  const std::string bytes =
      "SNAME='a1'\r\nSLIST='a2'\r\nSNEU='a3'\r\nSTEAM='a4'\r\nSGAME='a5'\r\nSTIPS='a6'\r\n"
      "SSTAT='a7'\r\nSLOGF='a8'\r\nSFILE='a9'\r\nSPLAN='b1'\r\nSBLNK='b2'\r\nSTBLN='b3'\r\n"
      "SABGA='b4'\r\nSDATS='b5'\r\nSDNEU='b6'\r\nSDATE='b7'\r\nSDNE2='b8'\r\nSDAT2='b9'\r\n"
      "SMULT='c1'\r\nSTPID='11'\r\nSTPKT='12'\r\nSDPKT='13'\r\nSUNEN='1'\r\nSEPKT='14'\r\n"
      "SUPKT='15'\r\nSSIEG='16'\r\nSREMI='17'\r\nCOLO1='18'\r\nCOLO2='19'\r\nCOLO3='20'\r\n"
      "COLO4='21'\r\nSAUSG='0'\r\nSRAHM='0'\r\nSKOMA='1'\r\nSINFO='1'\r\nVTABS='d1'\r\n"
      "VHIGH='d2'\r\nVTIPS='d3'\r\nVSTAG='d4'\r\nVDBSE='d5'\r\nVDATA='d6'\r\nVXP='d7'\r\n"
      "SBETR='e1'\r\nLAKA='e2'\r\nLIGA='e3'\r\nLNAME='e4'\r\nSJAHR='e5'\r\nSTART='e6'\r\n"
      "SMINI='3'\r\n";
  Config expected;
  expected.SNAME = "a1", expected.SLIST = "a2", expected.SNEU = "a3", expected.STEAM = "a4";
  expected.SGAME = "a5", expected.STIPS = "a6", expected.SSTAT = "a7", expected.SLOGF = "a8";
  expected.SFILE = "a9", expected.SPLAN = "b1", expected.SBLNK = "b2", expected.STBLN = "b3";
  expected.SABGA = "b4", expected.SDATS = "b5", expected.SDNEU = "b6", expected.SDATE = "b7";
  expected.SDNE2 = "b8", expected.SDAT2 = "b9", expected.SMULT = "c1";
  expected.STPID = 11, expected.STPKT = 12, expected.SDPKT = 13, expected.SUNEN = true;
  expected.SEPKT = 14, expected.SUPKT = 15, expected.SSIEG = 16, expected.SREMI = 17;
  expected.COLO1 = 18, expected.COLO2 = 19, expected.COLO3 = 20, expected.COLO4 = 21;
  expected.SAUSG = false, expected.SRAHM = false, expected.SKOMA = true, expected.SINFO = true;
  expected.VTABS = "d1", expected.VHIGH = "d2", expected.VTIPS = "d3", expected.VSTAG = "d4";
  expected.VDBSE = "d5", expected.VDATA = "d6", expected.VXP = "d7";
  expected.SBETR = "e1", expected.LAKA = "e2", expected.LIGA = "e3", expected.LNAME = "e4";
  expected.SJAHR = "e5", expected.START = "e6", expected.SMINI = 2;
  EXPECT_EQ(ParseConfiguration(bytes), expected);
}

// A lone LF ends a line and the last line needs no ending; Ctrl-Z stops the reading, so the STPKT
// behind it is never seen.
TEST(ConfigFile, LinesEndAtLfTheLastOneWinsAndCtrlZEndsTheFile) {
  EXPECT_EQ(ParseConfiguration("STPKT='3'\nSTPKT='4'").STPKT, 4);
  EXPECT_EQ(ParseConfiguration("STPKT='3'\r\nSTPKT='4'\r\n").STPKT, 4);
  EXPECT_EQ(ParseConfiguration("STPKT='3'\r\n\x1ASTPKT='4'\r\n").STPKT, 3);
  // A lone CR ends no line: this is one line with two equals signs.
  EXPECT_EQ(ParseConfiguration("STPKT='3'\rSTPKT='4\r\n").STPKT, 2);
  EXPECT_EQ(ParseConfiguration("STPKT='3'\r\n;STPKT='4'\r\n").STPKT, 3);
}

// Every one of the nine written settings away from its default.
Config NineChanged() {
  // SDPKT and SEPKT take 0 and 255, the ends of a byte, and the switches their values away from
  // the defaults, so the round trip can tell each setting from an unchanged one.
  Config config;
  config.STPID = 12;
  config.STPKT = 3;
  config.SDPKT = 0;
  config.SEPKT = 255;
  config.SUNEN = true;
  config.SUPKT = 4;
  config.SAUSG = false;
  config.SFILE = "C:\\MAIL\\TIPS.TXT";
  config.VXP = "C:\\XP\\AUTOEXEC";
  return config;
}

// Lines of the nine keys are rebuilt in any case and even with spaces around '=' (sdpkt = '1'). A
// commented line, a line starting with a space and the SMINI and COLO1 lines are copied unchanged,
// although the Config holds other values for those two.
TEST(ConfigFile, RewriteReplacesOnlyTheLinesOfTheNineKeys) {
  const std::string old =
      "; Konfiguration\r\n"
      ";STPID='5'\r\n"
      "STPID='5'\r\n"
      "StPkT='2'\r\n"
      "sdpkt = '1'\r\n"
      "SEPKT='1'\r\n"
      "SUNEN='0'\r\n"
      "SUPKT='2'\r\n"
      "SAUSG='1'\r\n"
      "SFILE='TIPS.ASC'\r\n"
      "SMINI='6'\r\n"
      "COLO1='7'\r\n"
      " STPKT='9'\r\n"
      "VDATA='SYSTEM'\r\n";
  Config config = NineChanged();
  config.SMINI = 2;
  config.COLO1 = 1;
  EXPECT_EQ(RewriteConfiguration(old, config),
            "; Konfiguration\r\n"
            ";STPID='5'\r\n"
            "stpid='12'\r\n"
            "stpkt='3'\r\n"
            "sdpkt='0'\r\n"
            "sepkt='255'\r\n"
            "sunen='1'\r\n"
            "supkt='4'\r\n"
            "sausg='0'\r\n"
            "sfile='C:\\MAIL\\TIPS.TXT'\r\n"
            "SMINI='6'\r\n"
            "COLO1='7'\r\n"
            " STPKT='9'\r\n"
            "VDATA='SYSTEM'\r\n");
}

// The long comment loses everything past column 78, lines ended by LF or by nothing get CR LF,
// lines without '=' and empty lines are copied, and VXP is written from the defaults as vxp=''.
TEST(ConfigFile, RewriteCutsLinesAndEndsEveryOneWithCrLf) {
  const std::string longLine = ";" + std::string(99, 'x');
  EXPECT_EQ(RewriteConfiguration(longLine + "\r\nVXP='alt'\nSTP\n\nLAKA='a@b'", Config{}),
            longLine.substr(0, 78) + "\r\nvxp=''\r\nSTP\r\n\r\nLAKA='a@b'\r\n");
  // An empty file stays empty, because a key the file does not hold is never added.
  EXPECT_EQ(RewriteConfiguration("", Config{}), "");
  // Ctrl-Z ends the old file: the bytes behind it are dropped and no Ctrl-Z is written back.
  EXPECT_EQ(RewriteConfiguration("SUNEN='1'\r\n\x1A" "junk", Config{}), "sunen='0'\r\n");
}

TEST(ConfigFile, RewrittenFileReadsBackTheNineSettings) {
  const Config config = NineChanged();
  const std::string old =
      "STPID='1'\r\nSTPKT='1'\r\nSDPKT='1'\r\nSEPKT='1'\r\nSUNEN='0'\r\nSUPKT='1'\r\n"
      "SAUSG='1'\r\nSFILE='A'\r\nVXP='B'\r\n";
  // The old file names all nine keys and nothing else, so every other field stays at its default
  // on both sides of the comparison.
  EXPECT_EQ(ParseConfiguration(RewriteConfiguration(old, config)), config);
}

}  // namespace
