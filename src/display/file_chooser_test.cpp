/*
 * Tests the chooser's helpers on their own and ChooseFile through a TestContext fed with a key
 * script. Files go into a temporary directory that the patterns address in DOS form, with
 * backslashes and upper-case names. Each screen capture is taken at a key read and shows the state
 * before that key is handled.
 */
#include "display/file_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/screen.h"
#include "platform/posix_files.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace {

TEST(FileChooser, PatternsMatchOneCharacterPerMarkInEitherCase) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"TIP05P.ERG", "TIP??P.ERG", true},     {"tip05p.erg", "TIP??P.ERG", true},
      {"Tip5xP.Erg", "TIP??P.ERG", true},     {"TIP5P.ERG", "TIP??P.ERG", false},
      {"TIP005P.ERG", "TIP??P.ERG", false},   {"TIP05L.ERG", "TIP??P.ERG", false},
      {"TIP05P.ERGX", "TIP??P.ERG", false},   {"0429899.TAB", "???9899.TAB", true},
      {"0429899G.TAB", "???9899.TAB", false}, {"0429899g.tab", "???9899G.TAB", true},
      {"0429900.TAB", "???9899.TAB", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

// The cases expect this: CRIGT goes ten on but stops at the last entry, and from the last goes to
// the tenth or, with fewer, to the last. CLEFT goes ten back but stops at the first, and from the
// first goes to the tenth from the end or to the first. LEFT and RIGHT wrap round.
TEST(FileChooser, MovesInTheRingOfEntries) {
  // Entries and results counted from 1 here, as the operator sees them.
  const struct {
    int count;
    int from;
    const char* key;
    int to;
  } cases[] = {
      {25, 20, "CRIGT", 25},
      {25, 25, "CRIGT", 10},
      {25, 14, "CRIGT", 24},
      {25, 25, "CLEFT", 15},
      {25, 5, "CLEFT", 1},
      {25, 1, "CLEFT", 16},
      {25, 11, "CLEFT", 1},
      {25, 12, "CLEFT", 2},
      {25, 1, "CRIGT", 11},
      {25, 25, "RIGHT", 1},
      {25, 1, "LEFT", 25},
      {25, 7, "RIGHT", 8},
      {25, 7, "LEFT", 6},
      {25, 7, "HOME", 1},
      {25, 7, "END", 25},
      {25, 7, "UP", 7},
      {25, 7, "F1", 7},
      {25, 7, "ARIGT", 7},
      // Fewer than ten entries: round from the last to the last again; from the first
      // CLEFT does not move when there are ten or fewer.
      {3, 3, "CRIGT", 3},
      {3, 1, "CRIGT", 3},
      {3, 1, "CLEFT", 1},
      {3, 3, "CLEFT", 1},
      {10, 10, "CRIGT", 10},
      {10, 1, "CLEFT", 1},
      {11, 1, "CLEFT", 2},
      {11, 11, "CRIGT", 10},
      {3, 1, "LEFT", 3},
  };
  for (const auto& c : cases) {
    // The table counts from 1 and MoveInRing from 0, and back again: from 25 is index 24.
    EXPECT_EQ(MoveInRing(c.key, c.from - 1, c.count) + 1, c.to)
        << c.key << " from " << c.from << " of " << c.count;
  }
  for (const char* key : {"HOME", "END", "LEFT", "RIGHT", "CLEFT", "CRIGT"}) {
    EXPECT_EQ(MoveInRing(key, 0, 1), 0) << key;
  }
}

// Both cases of TIP01P.ERG give 01 once, TIP03L.ERG and TIP4P.ERG fail, and TIPxyP.ERG matches,
// with xy sorting after the digits as text. HiScore is found as HISCORE, and a missing directory
// gives no entries.
TEST(FileChooser, EntriesAreTheVariablePartsSortedAsText) {
  TempDir dir;
  for (const char* name : {"TIP10P.ERG", "TIP02P.ERG", "tip01p.erg", "TIP01P.ERG", "TIP03L.ERG",
                           "TIP4P.ERG", "TIPxyP.ERG", "OTHER.TXT"}) {
    dir.Write(std::string("HiScore/") + name, "x");
  }
  EXPECT_EQ(ChooserEntries(RealFileSystem(), dir.path + "\\HISCORE\\TIP??P.ERG", 4, 2),
            (std::vector<std::string>{"01", "02", "10", "xy"}));
  EXPECT_TRUE(ChooserEntries(RealFileSystem(), dir.path + "\\MISSING\\TIP??P.ERG", 4, 2).empty());
}

// The name the chooser shows (row 13 from column 35) at each key read.
std::vector<std::string> ShownNames(const TestContext& t, int length) {
  std::vector<std::string> names;
  for (const auto& screen : t.screen.backend.ScreensAtKeys()) {
    // Columns 35 to 34 + length hold length characters, which is the whole shown name.
    names.push_back(TextAt(screen, 13, 35, 34 + length));
  }
  return names;
}

// The chooser shows the folder as it is now, even while a run keeps folder listings.
TEST(FileChooser, EntriesAreListedAfreshWhileListingsAreKept) {
  TempDir dir;
  dir.Write("HISCORE/TIP01P.ERG", "");
  PosixFileSystem files;
  const KeptListings kept(files);
  const std::string pattern = dir.path + "\\HISCORE\\TIP??P.ERG";
  EXPECT_EQ(ChooserEntries(files, pattern, 4, 2), std::vector<std::string>{"01"});
  // Added after the first listing and in lower case, it must still appear as 02.
  dir.Write("HISCORE/tip02p.erg", "");
  EXPECT_EQ(ChooserEntries(files, pattern, 4, 2), (std::vector<std::string>{"01", "02"}));
}

TEST(FileChooser, HighScoresStartOnTheFirstMatchdayAndLeftGoesRound) {
  TempDir dir;
  for (const char* name : {"TIP01P.ERG", "TIP02P.ERG", "TIP10P.ERG"}) {
    dir.Write(std::string("HISCORE/") + name, std::string("Highscore ") + name + "\r\n");
  }
  // LEFT wraps from 01 to 10, RIGHT twice gives 01 and then 02, and END gives 10. RET opens that
  // file in the viewer, and the viewer's F10 uses up the script.
  TestContext t({"LEFT", "RIGHT", "RIGHT", "END", "RET", "F10"});
  const std::string pattern = dir.path + "\\HISCORE\\TIP??P.ERG";
  ChooseFile(t.ctx, pattern, 4, 2);
  auto names = ShownNames(t, 10);
  names.pop_back();  // the viewer's screen
  EXPECT_EQ(names, (std::vector<std::string>{"TIP01P.ERG", "TIP10P.ERG", "TIP01P.ERG", "TIP02P.ERG",
                                             "TIP10P.ERG"}));
  const auto& screens = t.screen.backend.ScreensAtKeys();
  EXPECT_EQ(TextAt(screens[0], 11, 27, 54), "Zeige die folgende Datei an:");
  EXPECT_EQ(TextAt(screens[0], 24, 25, 79),
            "<CTRL> <HOME> <LEFT> <RIGHT> <END> <RETURN> <F10> <ESC>");
  EXPECT_EQ(TextAt(screens[0], 2, 2, 13), "KORVANT 1.16");
  // RET shows the current file in the viewer.
  EXPECT_EQ(TextAt(screens[5], 6, 6, 25), "Highscore TIP10P.ERG");
  EXPECT_NE(RowText(screens[5], 4).find("--> " + dir.path + "\\HISCORE\\TIP10P.ERG <--"),
            std::string::npos);
  EXPECT_TRUE(t.screen.backend.ScriptDone());
}

// The cases expect a start on the entry equal to STPID in three digits, so 42 gives 042. When no
// file has that ID, the start is the first entry, 007.
TEST(FileChooser, TablesStartOnTheDefaultParticipant) {
  const struct {
    std::uint8_t defaultId;
    const char* first;
  } cases[] = {{42, "0429899.TAB"}, {0, "0079899.TAB"}, {100, "1009899.TAB"}, {8, "0079899.TAB"}};
  for (const auto& c : cases) {
    TempDir dir;
    for (const char* name : {"1009899.TAB", "0079899.TAB", "0429899.TAB", "0429899G.TAB"}) {
      dir.Write(std::string("TABELLEN/") + name, "x");
    }
    TestContext t({"F10", "ESC"});
    t.config.STPID = c.defaultId;
    ChooseFile(t.ctx, dir.path + "\\TABELLEN\\???9899.TAB", 1, 3);
    // F10 opens the chosen file in the viewer and ESC closes it, so only the first capture is the
    // chooser's.
    EXPECT_EQ(ShownNames(t, 11).front(), c.first) << int{c.defaultId};
  }
}

// From 020: CRIGT stops at 025 and CRIGT from the last gives 010. END gives 025, CLEFT 015, HOME
// 001 and four RIGHTs 005. CLEFT stops at 001, and CLEFT from the first gives 016.
TEST(FileChooser, TwentyFiveEntriesJumpByTen) {
  TempDir dir;
  for (int id = 1; id <= 25; ++id) {
    const std::string number = std::to_string(id);
    dir.Write("TABELLEN/" + std::string(3 - number.size(), '0') + number + "9899.STK", "x");
  }
  TestContext t({"CRIGT", "CRIGT", "END", "CLEFT", "HOME", "RIGHT", "RIGHT", "RIGHT", "RIGHT",
                 "CLEFT", "CLEFT", "ESC"});
  t.config.STPID = 20;
  ChooseFile(t.ctx, dir.path + "\\TABELLEN\\???9899.STK", 1, 3);
  EXPECT_EQ(ShownNames(t, 3), (std::vector<std::string>{"020", "025", "010", "025", "015", "001",
                                                        "002", "003", "004", "005", "001", "016"}));
}

TEST(FileChooser, OneEntryStaysWhateverMoves) {
  TempDir dir;
  dir.Write("HISCORE/TIP07I.ERG", "x");
  TestContext t({"HOME", "END", "LEFT", "RIGHT", "CLEFT", "CRIGT", "ESC"});
  ChooseFile(t.ctx, dir.path + "\\HISCORE\\TIP??I.ERG", 4, 2);
  for (const auto& name : ShownNames(t, 10)) EXPECT_EQ(name, "TIP07I.ERG");
}

// Row 13 still holds the name and row 4, the viewer's title row, stays blank, so ESC opened
// nothing.
TEST(FileChooser, EscapeShowsNothing) {
  TempDir dir;
  dir.Write("HISCORE/TIP07I.ERG", "x");
  TestContext t({"RIGHT", "ESC"});
  ChooseFile(t.ctx, dir.path + "\\HISCORE\\TIP??I.ERG", 4, 2);
  EXPECT_TRUE(t.screen.backend.ScriptDone());
  EXPECT_EQ(t.screen.Text(13, 35, 44), "TIP07I.ERG");
  EXPECT_EQ(t.screen.Text(4, 2, 79), std::string(78, ' '));
}

// TIP07I.ERG does not fit the P pattern. At the key, the message covers rows 12 and 14 and row 7
// is wiped of the menu text; after the key, both rows are blank.
TEST(FileChooser, NoMatchingFileGivesTheTwoLineMessage) {
  TempDir dir;
  dir.Write("HISCORE/TIP07I.ERG", "x");
  TestContext t({"x"});
  WriteAt(t.ctx.con, 20, 7, "menu text");
  ChooseFile(t.ctx, dir.path + "\\HISCORE\\TIP??P.ERG", 4, 2);
  const auto& screen = t.screen.backend.ScreensAtKeys().at(0);
  EXPECT_EQ(TextAt(screen, 12, 15, 66), "Keine entsprechenden Dateien zum Anzeigen vorhanden!");
  EXPECT_EQ(TextAt(screen, 14, 15, 67), "Die Dateien können unter Dateiausgabe erzeugt werden.");
  EXPECT_EQ(TextAt(screen, 24, 73, 79), "<Taste>");
  EXPECT_EQ(TextAt(screen, 7, 2, 79), std::string(78, ' '));
  EXPECT_EQ(t.screen.Text(12, 2, 79), std::string(78, ' '));
  EXPECT_EQ(t.screen.Text(14, 2, 79), std::string(78, ' '));
}

// A directory named TIP03P.ERG is listed like a file. RET passes it to the viewer, whose
// cannot-open message is on the capture taken at x.
TEST(FileChooser, ADirectoryOfAMatchingNameGetsTheViewersMessage) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/HISCORE/TIP03P.ERG");
  TestContext t({"RET", "x"});
  ChooseFile(t.ctx, dir.path + "\\HISCORE\\TIP??P.ERG", 4, 2);
  const auto& screen = t.screen.backend.ScreensAtKeys().at(1);
  EXPECT_NE(
      RowText(screen, 14).find("Kann Datei " + dir.path + "\\HISCORE\\TIP03P.ERG nicht öffnen!"),
      std::string::npos);
}

// Only lower-case names exist on disk, yet the chooser shows TIP04N.ERG in the pattern's case, and
// F10 shows the file's text.
TEST(FileChooser, FilesInAnotherCaseAreListedAndShown) {
  TempDir dir;
  dir.Write("hiscore/tip04n.erg", "klein geschrieben\r\n");
  TestContext t({"F10", "ESC"});
  ChooseFile(t.ctx, dir.path + "\\HISCORE\\TIP??N.ERG", 4, 2);
  const auto& screens = t.screen.backend.ScreensAtKeys();
  EXPECT_EQ(TextAt(screens[0], 13, 35, 44), "TIP04N.ERG");
  EXPECT_EQ(TextAt(screens[1], 6, 6, 22), "klein geschrieben");
}

}  // namespace
