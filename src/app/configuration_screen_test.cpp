/*
 * Tests the configuration screen by running it on scripted keys over a season of thirty
 * participants with default ID 3, after drawing the frame as the main menu leaves it. Tests
 * compare whole rows with expected text at given columns and check cell attributes while a value
 * is edited. Screen n is the one captured when key n of the script was read, so the screens of a
 * field's edit fall between those of the main loop. Later tests check the config, the stale flag
 * and KORVANT.CFG in a temp directory after ESC, F10 and ENTER.
 */
#include "app/configuration_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "console/frame.h"
#include "core/config_file.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/posix_files.h"
#include "support/fixture_season.h"
#include "support/season_builder.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

constexpr std::uint8_t kNormal = 0x07;
constexpr std::uint8_t kHighlight = 0x70;

// The screen run on a script of key names, with participants 1..30.
struct ConfigScreen {
  // The stale flag is cleared first, so a test can see whether the screen sets it.
  explicit ConfigScreen(const std::vector<std::string>& keys) : season(SeasonWith(30)) {
    for (const std::string& key : keys) screen.backend.Push(KeyPressFor(key));
    season.scoresStale = false;
    config.STPID = 3;
  }
  void Run(const std::string& programDirectory = "") {
    // The same directory goes to the file system and the context: the screen shows it and the
    // configuration is written there.
    disk.SetProgramDirectory(programDirectory);
    Context ctx{screen.con, config, season, disk, clock, programDirectory};
    DrawFrame(screen.con);  // as the main menu leaves it
    ConfigurationScreen(ctx);
  }
  const ScreenCells& AtKey(std::size_t index) const {
    return screen.backend.ScreensAtKeys().at(index);
  }
  // Columns first..last of a row as it stood at the last key read.
  std::string AtLastKey(int row, int first, int last) const {
    return TextAt(screen.backend.ScreensAtKeys().back(), row, first, last);
  }

  TestScreen screen;
  Config config;
  Season season;
  PosixFileSystem disk;
  FixedClock clock{Date{1999, 5, 29, 6}};
};

// Columns 2..79 of a row holding the given texts (UTF-8) at their columns.
std::string RowWith(std::initializer_list<std::pair<int, std::string>> texts) {
  // Columns 2 to 79 make 78 cells. Texts are placed as CP437 bytes so each character takes one
  // column, e.g. the Ü of Übernehmen is two UTF-8 bytes but one cell. The row is then turned back
  // into UTF-8 to compare with TextAt.
  std::string row(78, ' ');
  for (const auto& [column, text] : texts) {
    const std::string bytes = Cp437(text);
    row.replace(static_cast<std::size_t>(column - 2), bytes.size(), bytes);
  }
  return Cp437ToUtf8(row);
}

TEST(ConfigurationScreen, ShowsLabelsValuesAndKeysAtTheirPlaces) {
  ConfigScreen s({"ESC"});
  s.config.SUNEN = false;
  s.config.SAUSG = true;
  s.config.VXP = "C:\\XP";
  s.Run("C:\\KORVANT\\");
  const ScreenCells& shown = s.AtKey(0);
  const auto row = [&](int r) { return TextAt(shown, r, 2, 79); };
  EXPECT_EQ(TextAt(shown, 2, 2, 13), "KORVANT 1.16");
  EXPECT_EQ(row(4), RowWith({}));
  // ID 3 is right-aligned from column 40, and the league name and season stand at column 50 from
  // the default config.
  EXPECT_EQ(row(5),
            RowWith({{8, "F1 ==>            Default-ID :"}, {40, "  3"}, {50, "1. Bundesliga"}}));
  EXPECT_EQ(row(6), RowWith({{50, "1998.99"}}));
  EXPECT_EQ(row(7), RowWith({{8, "F2 ==>   Tototip-Punkte      :"}, {42, "2"}}));
  EXPECT_EQ(row(8), RowWith({{8, "F3 ==> Differenz-Punkte Sieg :"}, {42, "1"}}));
  EXPECT_EQ(row(9), RowWith({{8, "F4 ==> Differenz-Punkte Remis:"}, {39, "Nein"}}));
  EXPECT_EQ(row(10), RowWith({{8, "F5 ==>  Ergebnis-Punkte Sieg :"}, {42, "1"}}));
  EXPECT_EQ(row(11), RowWith({{8, "F6 ==>  Ergebnis-Punkte Remis:"}, {42, "2"}}));
  EXPECT_EQ(row(12), RowWith({}));
  // "  Ja" drawn at column 39 puts Ja at 41.
  EXPECT_EQ(row(13), RowWith({{8, "F7 ==>    Umlaute in Dateien :"}, {41, "Ja"}}));
  EXPECT_EQ(row(14), RowWith({}));
  EXPECT_EQ(row(15), RowWith({{8, "F8 ==>              Tipdatei :"}, {39, "TIPS.ASC"}}));
  EXPECT_EQ(row(16), RowWith({{8, "F9 ==>   Pfad zu XP-AUTOEXEC :"}, {39, "C:\\XP"}}));
  EXPECT_EQ(row(17), RowWith({{17, "Pfad zu KORVANT.CFG : C:\\KORVANT\\"}}));
  EXPECT_EQ(row(18), RowWith({}));
  EXPECT_EQ(row(19), RowWith({{20, "ESC ==> Abbrechen"}}));
  EXPECT_EQ(row(20), RowWith({{20, "F10 ==> Übernehmen"}}));
  EXPECT_EQ(row(21), RowWith({{18, "ENTER ==> Übernehmen und Speichern"}}));
  EXPECT_EQ(row(22), RowWith({}));
  const std::string hints = "<F1> <F2> <F3> <F4> <F5> <F6> <F7> <F8> <F9> <ESC> <F10> <ENTER>";
  EXPECT_EQ(row(24), std::string(78 - hints.size(), ' ') + hints);
  // The tip file's forty columns are in normal colour while nothing is edited.
  for (int column = 39; column <= 78; ++column) {
    EXPECT_EQ(CellAt(shown, column, 15).attribute, kNormal) << column;
  }
}

TEST(ConfigurationScreen, ShowsTheProgramDirectoryOnlyWhenLongerThanOneCharacter) {
  const struct {
    std::string directory;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"A", ""},
      {"A:\\", "Pfad zu KORVANT.CFG : A:\\"},
      // A long directory stops at the frame.
      {"\\" + std::string(59, 'D') + "\\", "Pfad zu KORVANT.CFG : \\" + std::string(40, 'D')},
  };
  // The long case is 61 characters. Cut to 41, it keeps the first backslash and 40 D's, and the
  // frame at column 80 and the next row stay intact.
  for (const auto& c : cases) {
    ConfigScreen s({"ESC"});
    s.Run(c.directory);
    const ScreenCells& shown = s.AtKey(0);
    EXPECT_EQ(TextAt(shown, 17, 2, 79), c.shown.empty() ? RowWith({}) : RowWith({{17, c.shown}}))
        << c.directory;
    EXPECT_EQ(TextAt(shown, 17, 80, 80), "║") << c.directory;
    EXPECT_EQ(TextAt(shown, 18, 1, 80), "║" + std::string(78, ' ') + "║") << c.directory;
  }
}

TEST(ConfigurationScreen, DefaultIdTakesZeroOrAParticipantsId) {
  const struct {
    std::vector<std::string> keys;
    int id;
  } cases[] = {
      {{"2", "5", "5", "RET"}, 25},  // 255 exceeds 254: the last digit goes back
      {{"7", "BACK", "BACK", "RET"}, 0},
      {{"9", "9", "RET"}, 3},  // nobody has ID 99
      {{"2", "5", "4", "RET"}, 3},
      {{"3", "0", "RET"}, 30},
      {{"RET"}, 0},  // the first key starts a new number
      {{"x", "1", "2", "RET"}, 12},
      {{"1", "2", "DEL", "4", "RET"}, 4},
      {{"ESC"}, 3},
      {{"5", "ESC"}, 3},
  };
  for (const auto& c : cases) {
    // F1 opens the field and F10 leaves the screen, so an accepted ID is applied to the config.
    std::vector<std::string> keys{"F1"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back("F10");
    ConfigScreen s(keys);
    s.Run();
    EXPECT_EQ(s.config.STPID, c.id) << keys[1] << " ... " << keys[keys.size() - 2];
    EXPECT_TRUE(s.screen.backend.ScriptDone());
    const std::string id = std::to_string(c.id);
    // After leaving, the ID stands in normal form: three right-aligned digits and two blanks.
    EXPECT_EQ(s.AtLastKey(5, 40, 44), std::string(3 - id.size(), ' ') + id + "  ");
  }
}

TEST(ConfigurationScreen, DefaultIdShowsTheWorkValueHighlighted) {
  ConfigScreen s({"F1", "2", "5", "5", "RET", "ESC"});
  s.config.STPID = 123;
  s.Run();
  // Screens at F1, 2, 5, 5, RET, ESC. The first shows the saved 123 with blanks. The next four
  // show 123, 2, 25 and 25 highlighted while editing, because the second 5 is refused since 255
  // passes 254. The last shows 25 in normal form.
  const std::string shown[] = {"123  ", "123", "  2", " 25", " 25", " 25  "};
  for (std::size_t key = 0; key < std::size(shown); ++key) {
    const int last = 39 + static_cast<int>(shown[key].size());
    EXPECT_EQ(TextAt(s.AtKey(key), 5, 40, last), shown[key]) << key;
    const bool editing = key >= 1 && key <= 4;
    EXPECT_EQ(CellAt(s.AtKey(key), 42, 5).attribute, editing ? kHighlight : kNormal) << key;
  }
  EXPECT_EQ(TextAt(s.AtKey(1), 24, 47, 79), "<0..9> <BACK> <DEL> <ENTER> <ESC>");
  EXPECT_EQ(s.config.STPID, 123);  // ESC dropped the copy
}

TEST(ConfigurationScreen, OneDigitPointsTakeOneKey) {
  const struct {
    std::string fieldKey;
    std::string key;
    std::uint8_t Config::*field;
    int row;
    int value;
  } cases[] = {
      {"F2", "x", &Config::STPKT, 7, 2}, {"F2", "7", &Config::STPKT, 7, 7},
      {"F3", "0", &Config::SDPKT, 8, 0}, {"F5", "9", &Config::SEPKT, 10, 9},
      {"F6", "ESC", &Config::SUPKT, 11, 2},
      // RET ends only the one-digit entry, not the screen.
      {"F6", "RET", &Config::SUPKT, 11, 2},
  };
  for (const auto& c : cases) {
    // Opens the field, gives one key, then leaves with F10.
    ConfigScreen s({c.fieldKey, c.key, "F10"});
    const Config before = s.config;
    s.Run();
    Config expected = before;
    expected.*c.field = static_cast<std::uint8_t>(c.value);
    EXPECT_EQ(s.config, expected) << c.fieldKey << " " << c.key;
    EXPECT_TRUE(s.screen.backend.ScriptDone());
    // Screen 1 is read inside the field: short hints and the old digit highlighted at column 42.
    // Screen 2 is back in the main loop with the value padded to three columns in normal colour.
    const ScreenCells& entry = s.AtKey(1);
    EXPECT_EQ(TextAt(entry, 24, 68, 79), "<0..9> <ESC>");
    EXPECT_EQ(CellAt(entry, 42, c.row).attribute, kHighlight) << c.fieldKey;
    EXPECT_EQ(TextAt(s.AtKey(2), c.row, 42, 44), std::to_string(c.value) + "  ") << c.fieldKey;
    EXPECT_EQ(CellAt(s.AtKey(2), 42, c.row).attribute, kNormal) << c.fieldKey;
  }
}

TEST(ConfigurationScreen, ShorterValuesLeaveNoOldDigitsStanding) {
  ConfigScreen s({"F2", "3", "F1", "5", "RET", "ESC"});
  s.config.STPKT = 12;
  s.config.STPID = 254;
  // STPKT 12 shows as "12 " and after 3 as "3  ". ID 254 stands as "254  "; while editing, 5 shows
  // as "  5", and after RET as "  5  ".
  s.Run();
  EXPECT_EQ(TextAt(s.AtKey(0), 7, 42, 44), "12 ");
  EXPECT_EQ(TextAt(s.AtKey(2), 7, 42, 44), "3  ");
  EXPECT_EQ(TextAt(s.AtKey(3), 5, 40, 44), "254  ");
  EXPECT_EQ(TextAt(s.AtKey(4), 5, 40, 42), "  5");
  EXPECT_EQ(TextAt(s.AtKey(5), 5, 40, 44), "  5  ");
}

TEST(ConfigurationScreen, SwitchesFlipWithTheirKeys) {
  // The defaults are SUNEN off and SAUSG on, so a key pressed an odd number of times flips its
  // switch.
  const struct {
    std::vector<std::string> keys;
    bool SUNEN, SAUSG;
    std::string shownSUNEN, shownSAUSG;
  } cases[] = {
      {{"F4", "F4"}, false, true, "Nein", "  Ja"},
      {{"F4"}, true, true, "  Ja", "  Ja"},
      {{"F7"}, false, false, "Nein", "Nein"},
      {{"F7", "F4", "F7"}, true, true, "  Ja", "  Ja"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> keys = c.keys;
    keys.push_back("F10");
    ConfigScreen s(keys);
    s.Run();
    EXPECT_EQ(s.config.SUNEN, c.SUNEN) << keys.size();
    EXPECT_EQ(s.config.SAUSG, c.SAUSG) << keys.size();
    EXPECT_EQ(s.AtLastKey(9, 39, 42), c.shownSUNEN) << keys.size();
    EXPECT_EQ(s.AtLastKey(13, 39, 42), c.shownSAUSG) << keys.size();
  }
}

TEST(ConfigurationScreen, TextFieldsAreUpperCasedAndHoldFortyCharacters) {
  const std::string full(40, 'Q');
  // Letters are stored upper-cased. DEL empties the field first, so DEL t i p s . t x t gives
  // TIPS.TXT. BACK takes the last character and ESC keeps the old value. F10 is ignored inside the
  // field, and ESC then drops the edit.
  const struct {
    std::vector<std::string> keys;
    std::string SFILE, VXP;
  } cases[] = {
      {{"F8", "DEL", "t", "i", "p", "s", ".", "t", "x", "t", "RET"}, "TIPS.TXT", "XP"},
      {{"F9", "BACK", "BACK", "c", ":", "\\", "x", "p", "RET"}, "TIPS.ASC", "C:\\XP"},
      {{"F8", "a", "ESC"}, "TIPS.ASC", "XP"},
      {{"F8", "BACK", "RET"}, "TIPS.AS", "XP"},
      {{"F9", "DEL", "RET"}, "TIPS.ASC", ""},
      {{"F9", "DEL", "F10", "ESC"}, "TIPS.ASC", "XP"},  // F10 is no key of the field
  };
  for (const auto& c : cases) {
    std::vector<std::string> keys = c.keys;
    keys.push_back("F10");
    ConfigScreen s(keys);
    s.config.VXP = "XP";
    s.Run();
    EXPECT_EQ(s.config.SFILE, c.SFILE) << keys[1];
    EXPECT_EQ(s.config.VXP, c.VXP) << keys[1];
    EXPECT_TRUE(s.screen.backend.ScriptDone());
  }
}

TEST(ConfigurationScreen, TextFieldIsDrawnHighlightedOverItsFortyColumns) {
  ConfigScreen s({"F9", "a", "b", "c", "RET", "F10"});
  s.config.VXP = std::string(39, 'Q');
  s.Run();
  // With 39 characters already there, a fills the fortieth and b and c are refused. Screen 2, at
  // the b, shows the value highlighted over columns 39 to 78 and column 79 in normal colour.
  EXPECT_EQ(s.config.VXP, std::string(39, 'Q') + "A");
  const ScreenCells& editing = s.AtKey(2);
  EXPECT_EQ(TextAt(editing, 16, 39, 79), std::string(39, 'Q') + "A ");
  EXPECT_EQ(CellAt(editing, 39, 16).attribute, kHighlight);
  EXPECT_EQ(CellAt(editing, 78, 16).attribute, kHighlight);
  EXPECT_EQ(CellAt(editing, 79, 16).attribute, kNormal);
  EXPECT_EQ(TextAt(s.AtKey(1), 24, 28, 79),
            "<a..z> <0..9> <:> <\\> <.> <BACK> <DEL> <ESC> <ENTER>");

  // A one-letter value is padded over forty columns: highlighted at screen 3, the RET, and normal
  // at screen 4 after the edit.
  ConfigScreen shorter({"F8", "DEL", "x", "RET", "ESC"});
  shorter.Run();
  EXPECT_EQ(TextAt(shorter.AtKey(3), 15, 39, 78), "X" + std::string(39, ' '));
  EXPECT_EQ(CellAt(shorter.AtKey(3), 78, 15).attribute, kHighlight);
  EXPECT_EQ(TextAt(shorter.AtKey(4), 15, 39, 78), "X" + std::string(39, ' '));
  EXPECT_EQ(CellAt(shorter.AtKey(4), 39, 15).attribute, kNormal);
}

// Rows 5 to 22 blank between the frame sides.
void ExpectWorkAreaCleared(const ScreenCells& cells, int skippedRow = 0) {
  for (int row = 5; row <= 22; ++row) {
    if (row == skippedRow) continue;
    EXPECT_EQ(TextAt(cells, row, 2, 79), std::string(78, ' ')) << row;
  }
}

TEST(ConfigurationScreen, EscDropsTheCopiesAndF10AppliesThemWithoutWriting) {
  const std::string file = "; Kopf\r\nstpkt='2'\r\nsunen='0'\r\nsfile='TIPS.ASC'\r\n";
  // The edits set STPKT to 7, flip SUNEN and empty SFILE before typing A; x and F12 have no
  // effect. Both ways of leaving must keep the file byte for byte and leave no temporary.
  const std::vector<std::string> edits = {"F2", "7", "x", "F4", "F12", "F8", "DEL", "a", "RET"};
  const struct {
    std::string leave;
    bool applied;
  } cases[] = {{"ESC", false}, {"F10", true}};
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("KORVANT.CFG", file);
    std::vector<std::string> keys = edits;
    keys.push_back(c.leave);
    ConfigScreen s(keys);
    const Config before = s.config;
    s.Run(dir.DosPath());
    Config expected = before;
    if (c.applied) {
      expected.STPKT = 7;
      expected.SUNEN = true;
      expected.SFILE = "A";
    }
    EXPECT_EQ(s.config, expected) << c.leave;
    EXPECT_EQ(s.season.scoresStale, c.applied) << c.leave;
    EXPECT_TRUE(s.screen.backend.ScriptDone()) << c.leave;
    EXPECT_EQ(dir.Read("KORVANT.CFG"), file) << c.leave;
    EXPECT_TRUE(dir.Temporaries("").empty()) << c.leave;
    ExpectWorkAreaCleared(s.screen.con.Cells());
  }
}

TEST(ConfigurationScreen, F10AloneMarksTheScoresStale) {
  ConfigScreen s({"F10"});
  const Config before = s.config;
  s.Run();
  EXPECT_EQ(s.config, before);
  EXPECT_TRUE(s.season.scoresStale);
}

// The written file keeps comments and other lines. Each line whose key matches one of the nine
// settings, in any case, is written with the key in lower case, so STPKT, Stpid and SAUSG become
// stpkt='7', stpid='12' and sausg='0'. The commented ;stpid and the stpkt inside the header
// comment stay as they were.
TEST(ConfigurationScreen, EnterWritesOnlyTheLinesOfTheNineKeys) {
  TempDir dir;
  const std::string before =
      "; Kopf mit stpkt='9'\r\n"
      "STPKT='2'\r\n"
      "LNAME='Testliga'\r\n"
      ";stpid='5'\r\n"
      "Stpid='1'\r\n"
      "sfile='tips.asc'\r\n"
      "SAUSG='1'\r\n"
      "SMINI='4'\r\n";
  dir.Write("KORVANT.CFG", before);
  // Script: STPKT 7, default ID 12, SAUSG flipped, x and p typed into VXP, then RET leaves and
  // writes and SPACE dismisses the writer's message.
  ConfigScreen s({"F2", "7", "F1", "1", "2", "RET", "F7", "F9", "x", "p", "RET", "RET", "SPACE"});
  s.config = ParseConfiguration(before);
  s.Run(dir.DosPath());
  EXPECT_TRUE(s.screen.backend.ScriptDone());
  EXPECT_EQ(dir.Read("KORVANT.CFG"),
            "; Kopf mit stpkt='9'\r\n"
            "stpkt='7'\r\n"
            "LNAME='Testliga'\r\n"
            ";stpid='5'\r\n"
            "stpid='12'\r\n"
            "sfile='tips.asc'\r\n"
            "sausg='0'\r\n"
            "SMINI='4'\r\n");
  EXPECT_TRUE(dir.Temporaries("").empty());
  // VXP is not in the file: it holds for this run only.
  EXPECT_EQ(s.config.VXP, "XP");
  EXPECT_EQ(s.config.STPKT, 7);
  EXPECT_TRUE(s.season.scoresStale);
  // The writer's message stands in the cleared work area.
  const ScreenCells& message = s.screen.backend.ScreensAtKeys().back();
  ExpectWorkAreaCleared(message, 12);
  EXPECT_EQ(TextAt(message, 24, 73, 79), "<Taste>");
}

TEST(ConfigurationScreen, ASettingAppliedWithF10IsWrittenByALaterEnter) {
  FixtureSeasonCopy season;
  const std::string before = season.Read("KORVANT.CFG");
  // F10 in a first run turns SAUSG off but leaves the file as it was. A second run with that
  // config and only ENTER writes the change.
  ConfigScreen first({"F7", "F10"});
  first.config = ParseConfiguration(before);
  first.Run(season.DosPath());
  EXPECT_FALSE(first.config.SAUSG);
  EXPECT_EQ(season.Read("KORVANT.CFG"), before);

  ConfigScreen second({"RET", "SPACE"});
  second.config = first.config;
  second.Run(season.DosPath());
  std::string expected = before;
  const std::size_t at = expected.find("sausg='1'");
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, 9, "sausg='0'");
  EXPECT_EQ(season.Read("KORVANT.CFG"), expected);
}

TEST(ConfigurationScreen, AFailedWriteKeepsTheAppliedSettings) {
  // Without a file to copy, the write fails and the message shows on row 12. The applied settings
  // and the stale flag stay, and neither the file nor a temporary is left.
  TempDir dir;  // no KORVANT.CFG to copy
  ConfigScreen s({"F2", "7", "RET", "SPACE"});
  s.Run(dir.DosPath());
  EXPECT_TRUE(s.screen.backend.ScriptDone());
  EXPECT_EQ(s.config.STPKT, 7);
  EXPECT_TRUE(s.season.scoresStale);
  EXPECT_NE(s.screen.Row(12).find("KORVANT.CFG nicht öffnen"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/KORVANT.CFG"));
  EXPECT_TRUE(dir.Temporaries("").empty());
}

}  // namespace
