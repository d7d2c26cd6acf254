/*
 * Drives DisplayMenu with scripted key presses and checks the screens recorded at each key read.
 * DisplaySeason lays out one file of each written kind in a temporary folder and points the
 * configured directories at it, so every path through the menus ends in a real file whose first
 * line names it. The cases cover each kind reaching its file, the sub-menu boxes and their layout,
 * keys the menu passes over, leaving with F10, a missing log file, and the hand-typed name field
 * with its editing, width and ESC.
 */
#include "display/display_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix_files.h"
#include "support/marking_console.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace {

// A season whose directories lie in a temporary folder, with every kind of written file
// in place; each file holds its own name as its first line.
struct DisplaySeason {
  // Each file holds its own name, so the viewer's first text row shows which file was opened.
  DisplaySeason() {
    for (const char* name :
         {"HISCORE/TIP05P.ERG", "HISCORE/TIP05L.ERG", "HISCORE/TIP05D.ERG", "HISCORE/TIP05N.ERG",
          "HISCORE/TIP05I.ERG", "TABELLEN/0012425.TAB", "TABELLEN/0012425G.TAB",
          "TABELLEN/0012425H.TAB", "TABELLEN/0012425A.TAB", "TABELLEN/0012425.STK",
          "TABELLEN/0019899.TAB", "DATABASE/STAT2425.ASC", "DATABASE/ABGABE.ASC",
          "SYSTEM/LOGFILE.TXT", "SYSTEM/KORVHELP.TXT"}) {
      dir.Write(name, std::string(name) + "\r\n");
    }
  }
  // Directories end in a backslash as the program builds paths; SJAHR "2024.25" matches the "2425"
  // in the season's file names.
  void Configure(Config& config) const {
    config.VHIGH = dir.path + "\\HISCORE\\";
    config.VTABS = dir.path + "\\TABELLEN\\";
    config.VDBSE = dir.path + "\\DATABASE\\";
    config.VDATA = dir.path + "\\SYSTEM\\";
    config.SJAHR = "2024.25";
  }
  TempDir dir;
};

// The key hints, right-aligned to end in column 79.
std::string HintsOf(const ScreenCells& screen, std::size_t length) {
  // Row 24 from column 80 - length to 79; a 41-character hint starts in column 39.
  return TextAt(screen, 24, 80 - static_cast<int>(length), 79);
}

void ExpectMenu(const ScreenCells& screen) {
  EXPECT_EQ(TextAt(screen, 7, 20, 35), "F1 ==> Highscore");
  EXPECT_EQ(TextAt(screen, 9, 20, 33), "F2 ==> Tabelle");
  EXPECT_EQ(TextAt(screen, 11, 20, 35), "F3 ==> Statistik");
  EXPECT_EQ(TextAt(screen, 13, 20, 33), "F4 ==> Logfile");
  EXPECT_EQ(TextAt(screen, 15, 20, 39), "F5 ==> Direkteingabe");
  EXPECT_EQ(TextAt(screen, 21, 19, 35), "F10 ==> Hauptmenü");
  const std::string hints = "<F1> <F2> <F3> <F4> <F5> <F9> <ESC> <F10>";
  EXPECT_EQ(HintsOf(screen, hints.size()), hints);
  // The sub-menu box area of row 6 must be blank again once the menu is back.
  EXPECT_EQ(TextAt(screen, 6, 45, 75), std::string(31, ' '));
}

// Each case reaches one file: the keys into it, RET or F10 to leave the chooser, F10 to leave the
// viewer and ESC to leave the menu; single files need no chooser key.
TEST(DisplayMenu, EachKindShowsItsFile) {
  const struct {
    std::initializer_list<std::string_view> keys;
    const char* file;
  } cases[] = {
      {{"F1", "F1", "RET", "F10", "ESC"}, "HISCORE/TIP05P.ERG"},
      {{"F1", "F2", "RET", "F10", "ESC"}, "HISCORE/TIP05L.ERG"},
      {{"F1", "F3", "F10", "F10", "ESC"}, "HISCORE/TIP05D.ERG"},
      {{"F1", "F4", "RET", "F10", "ESC"}, "HISCORE/TIP05N.ERG"},
      {{"F1", "F5", "RET", "F10", "ESC"}, "HISCORE/TIP05I.ERG"},
      {{"F2", "F1", "RET", "F10", "ESC"}, "TABELLEN/0012425.TAB"},
      {{"F2", "F2", "RET", "F10", "ESC"}, "TABELLEN/0012425G.TAB"},
      {{"F2", "F3", "RET", "F10", "ESC"}, "TABELLEN/0012425H.TAB"},
      {{"F2", "F4", "RET", "F10", "ESC"}, "TABELLEN/0012425A.TAB"},
      {{"F3", "F1", "RET", "F10", "ESC"}, "TABELLEN/0012425.STK"},
      {{"F3", "F2", "F10", "ESC"}, "DATABASE/STAT2425.ASC"},
      {{"F3", "F3", "F10", "ESC"}, "DATABASE/ABGABE.ASC"},
      {{"F4", "F10", "ESC"}, "SYSTEM/LOGFILE.TXT"},
      {{"F9", "F10", "ESC"}, "SYSTEM/KORVHELP.TXT"},
  };
  for (const auto& c : cases) {
    DisplaySeason season;
    TestContext t(c.keys);
    season.Configure(t.config);
    DisplayMenu(t.ctx);
    const auto& screens = t.screen.backend.ScreensAtKeys();
    // One screen is recorded per key read, so the counts match only if every key was taken.
    ASSERT_EQ(screens.size(), c.keys.size()) << c.file;
    const std::string file = c.file;
    // The screen at the key that leaves the viewer, with the file still shown.
    const auto& viewer = screens[screens.size() - 2];
    EXPECT_EQ(TextAt(viewer, 6, 6, 5 + static_cast<int>(file.size())), file);
    std::string dosPath = season.dir.path + "\\" + file;
    // The only "/" after the temporary folder separates the season folder from the name; it
    // becomes "\" to match the viewer's title, e.g. "HISCORE\TIP05P.ERG".
    dosPath[dosPath.find('/', season.dir.path.size())] = '\\';
    EXPECT_NE(RowText(viewer, 4).find("--> " + dosPath + " <--"), std::string::npos) << c.file;
    ExpectMenu(screens.back());
  }
}

TEST(DisplayMenu, SubMenusStandInTheirBoxes) {
  const struct {
    const char* key;
    int top, bottom;
    int titleColumn;
    const char* title;
    std::vector<std::pair<int, std::string>> entries;
    int escapeRow;
    const char* hints;
  } cases[] = {
      {"F1",
       6,
       18,
       54,
       "Sortierung nach",
       {{7, "F1 ==> Gesamtpunkten"},
        {9, "F2 ==> Tagespunkten"},
        {11, "F3 ==> Durchschnitt"},
        {13, "F4 ==> Name"},
        {15, "F5 ==> ID"}},
       17,
       "<F1> <F2> <F3> <F4> <F5> <ESC>"},
      {"F2",
       7,
       17,
       55,
       "Tabellenart",
       {{8, "F1 ==> kurz"},
        {10, "F2 ==> lang gesamt"},
        {12, "F3 ==> lang heim"},
        {14, "F4 ==> lang auswärts"}},
       16,
       "<F1> <F2> <F3> <F4> <ESC>"},
      {"F3",
       8,
       16,
       55,
       "Statistiktyp",
       {{9, "F1 ==> Mitspieler"}, {11, "F2 ==> Gesamt"}, {13, "F3 ==> Teilnahme"}},
       15,
       "<F1> <F2> <F3> <ESC>"},
  };
  for (const auto& c : cases) {
    DisplaySeason season;
    // Keys that the sub-menu does not take are passed over; ESC goes back to the menu.
    TestContext t({c.key, "F6", "F10", "RET", "ESC", "ESC"});
    season.Configure(t.config);
    DisplayMenu(t.ctx);
    const auto& screens = t.screen.backend.ScreensAtKeys();
    // Six keys read, six screens.
    ASSERT_EQ(screens.size(), 6u) << c.key;
    // The screen at "F6", with the box fully drawn.
    const auto& box = screens[1];
    // 29 lines between the corners in columns 45 and 75.
    const std::string horizontal = [] {
      std::string line;
      for (int i = 0; i < 29; ++i) line += "─";
      return line;
    }();
    // TextAt gives UTF-8, where the corner takes three bytes.
    EXPECT_EQ(TextAt(box, c.top, 45, 75).substr(0, 3), "┌") << c.key;
    EXPECT_EQ(TextAt(box, c.bottom, 45, 75), "└" + horizontal + "┘") << c.key;
    const std::string title = c.title;
    EXPECT_EQ(TextAt(box, c.top, c.titleColumn, c.titleColumn + static_cast<int>(title.size()) - 1),
              title)
        << c.key;
    for (int row = c.top + 1; row < c.bottom; ++row) {
      EXPECT_EQ(TextAt(box, row, 45, 45), "│") << c.key << row;
      EXPECT_EQ(TextAt(box, row, 75, 75), "│") << c.key << row;
    }
    for (const auto& [row, text] : c.entries) {
      // The last column counts CP437 characters, since "auswärts" has one cell for the umlaut but
      // two UTF-8 bytes.
      EXPECT_EQ(TextAt(box, row, 47, 46 + static_cast<int>(Cp437(text).size())), text) << c.key;
    }
    EXPECT_EQ(TextAt(box, c.escapeRow, 46, 59), "ESC ==> zurück") << c.key;
    const std::string hints = c.hints;
    EXPECT_EQ(HintsOf(box, hints.size()), hints) << c.key;
    // The menu entries below the box are gone while it stands.
    EXPECT_EQ(TextAt(box, 7, 20, 35), std::string(16, ' ')) << c.key;
    // F6, F10 and RET changed nothing on screen.
    for (std::size_t i = 2; i <= 4; ++i) EXPECT_EQ(screens[i], box) << c.key;
    // ESC: back in the menu, no file shown.
    ExpectMenu(screens[5]);
    // Row 4 stays blank: no viewer title was written.
    EXPECT_EQ(TextAt(screens[5], 4, 2, 79), std::string(78, ' ')) << c.key;
  }
}

TEST(DisplayMenu, OtherKeysAreIgnoredWithoutRedrawing) {
  MarkingScreen s({"F6", "a", "F11", "RET", "ESC"}, 20, 7);
  Config config;
  Season season;
  FixedClock clock{Date{1999, 3, 1, 1}};
  // A context built by hand, with the real file system and a fixed clock.
  Context ctx{s.con, config, season, RealFileSystem(), clock, ""};
  DisplayMenu(ctx);
  EXPECT_FALSE(s.backend.MarkedAt(0));
  for (std::size_t i = 1; i <= 4; ++i) EXPECT_TRUE(s.backend.MarkedAt(i)) << i;
  // All five keys were read before ESC left the menu.
  EXPECT_TRUE(s.backend.ScriptDone());
}

TEST(DisplayMenu, F10LeavesAsEscapeDoes) {
  TestContext t({"F10"});
  DisplayMenu(t.ctx);
  // The menu is drawn before the first key is read.
  ExpectMenu(t.screen.backend.ScreensAtKeys().at(0));
  EXPECT_TRUE(t.screen.backend.ScriptDone());
}

TEST(DisplayMenu, TheLogFileThatIsMissingGetsTheViewersMessage) {
  TempDir dir;
  // The first F4 opens the log kind; the message then stands on row 14 while the next two keys are
  // read, and ESC leaves the menu.
  TestContext t({"F4", "F4", "x", "ESC"});
  t.config.VDATA = dir.path + "\\SYSTEM\\";
  t.config.SLOGF = "TIPLOG.TXT";
  DisplayMenu(t.ctx);
  const auto& screens = t.screen.backend.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_NE(
      RowText(screens[1], 14).find("Kann Datei " + t.config.VDATA + "TIPLOG.TXT nicht öffnen!"),
      std::string::npos);
  EXPECT_EQ(RowText(screens[2], 14), RowText(screens[1], 14));
  ExpectMenu(screens[3]);
}

// Adds the key presses that type the text to the script.
void Type(TestContext& t, const std::string& text) {
  // One key press for each character of the text.
  for (char ch : text) t.screen.backend.Push(KeyPressFor(std::string(1, ch)));
}

// What the field holds after the text was typed: letter keys give lower-case names.
std::string Typed(std::string text) {
  // The letters as the field holds them; other characters stay as they are.
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

TEST(DisplayMenu, AFileNamedByHandIsShownWhateverTheCaseTyped) {
  DisplaySeason season;
  // Letter keys give lower-case names; the path still finds the folders in capitals.
  const std::string path = season.dir.path + "/DATABASE/ABGABE.ASC";
  ASSERT_LE(path.size(), 40u) << "temporary folder too deep for the 40-column field";
  // "x", "y", BACK and DEL first: the field goes "x ", "xy", "x ", then empty, before the path is
  // typed.
  TestContext t({"F5", "x", "y", "BACK", "DEL"});
  Type(t, path);
  for (const char* key : {"RET", "F10", "ESC"}) t.screen.backend.Push(KeyPressFor(key));
  DisplayMenu(t.ctx);

  const auto& screens = t.screen.backend.ScreensAtKeys();
  EXPECT_EQ(TextAt(screens[1], 12, 20, 30), "Dateiname: ");
  const std::string hints = "<a..z> <0..9> <:> <\\> <.> <ESC> <RETURN>";
  EXPECT_EQ(HintsOf(screens[1], hints.size()), hints);
  EXPECT_EQ(TextAt(screens[1], 12, 31, 70), std::string(40, ' '));
  // The highlight covers columns 31 to 70, the 40 of the field, and column 71 is back to normal.
  EXPECT_EQ(CellAt(screens[1], 31, 12).attribute, 0x70);  // highlight: black on grey
  EXPECT_EQ(CellAt(screens[1], 70, 12).attribute, 0x70);
  EXPECT_EQ(CellAt(screens[1], 71, 12).attribute, 0x07);
  EXPECT_EQ(TextAt(screens[2], 12, 31, 32), "x ");
  EXPECT_EQ(TextAt(screens[3], 12, 31, 32), "xy");
  EXPECT_EQ(TextAt(screens[4], 12, 31, 32), "x ");
  EXPECT_EQ(TextAt(screens[5], 12, 31, 32), "  ");
  const std::string typed = Typed(path);
  const auto& viewer = screens[screens.size() - 2];
  EXPECT_EQ(TextAt(viewer, 6, 6, 24), "DATABASE/ABGABE.ASC");
  // The title shows the name as typed, in lower case.
  EXPECT_NE(RowText(viewer, 4).find("--> " + typed + " <--"), std::string::npos);
  ExpectMenu(screens.back());
}

TEST(DisplayMenu, TheNameFieldTakesFortyCharactersAndEscapeShowsNothing) {
  TestContext t({"F5"});
  // 42 keys alternating "7" and "ü"; the field takes 40, so the last two are dropped.
  for (int i = 0; i < 42; ++i) t.screen.backend.Push(KeyPressFor(i % 2 ? "ü" : "7"));
  for (const char* key : {"ESC", "ESC"}) t.screen.backend.Push(KeyPressFor(key));
  DisplayMenu(t.ctx);
  const auto& screens = t.screen.backend.ScreensAtKeys();
  // F5, 42 characters and two ESC keys make 45 reads.
  ASSERT_EQ(screens.size(), 45u);
  std::string forty;
  for (int i = 0; i < 20; ++i) forty += "7ü";
  // The screen at the first ESC, after all 42 keys.
  EXPECT_EQ(TextAt(screens[43], 12, 31, 70), forty);
  EXPECT_EQ(TextAt(screens[43], 12, 71, 71), " ");
  // ESC in the field: straight back to the menu.
  ExpectMenu(screens[44]);
  EXPECT_EQ(TextAt(screens[44], 4, 2, 79), std::string(78, ' '));
}

// An empty name accepted with RET opens nothing; a directory is passed to the viewer and gets its
// cannot-open message.
TEST(DisplayMenu, AnEmptyNameOrADirectoryShowsNoFile) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/d");
  const std::string path = dir.path + "/d";
  ASSERT_LE(path.size(), 40u);
  {
    TestContext t({"F5", "RET", "ESC"});
    DisplayMenu(t.ctx);
    const auto& screens = t.screen.backend.ScreensAtKeys();
    ASSERT_EQ(screens.size(), 3u);
    ExpectMenu(screens[2]);
  }
  TestContext t({"F5"});
  Type(t, path);
  for (const char* key : {"RET", "x", "ESC"}) t.screen.backend.Push(KeyPressFor(key));
  DisplayMenu(t.ctx);
  const auto& screens = t.screen.backend.ScreensAtKeys();
  EXPECT_NE(
      RowText(screens[screens.size() - 2], 14).find("Kann Datei " + Typed(path) + " nicht öffnen!"),
      std::string::npos);
  ExpectMenu(screens.back());
}

}  // namespace
