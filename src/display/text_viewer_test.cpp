/*
 * Tests the text viewer from the loader to the screen: records and width from raw bytes, the cuts
 * made by free memory and by the byte budget, ScrollViewer's clamps, and what ViewTextFile draws.
 * Free memory comes from a probe given to the Console, scripted call by call where the order of
 * checks matters. Each screen capture is taken at a key read and shows the screen before that key
 * is handled.
 */
#include "display/text_viewer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "console/frame.h"
#include "console/screen.h"
#include "platform/posix_files.h"
#include "platform/text_file_lines.h"
#include "support/failing_files.h"
#include "support/marking_console.h"
#include "support/temp_dir.h"
#include "support/test_console.h"

namespace {

constexpr const char* kHints =
    "<HOME> <END> <PGUP> <PGDN> <CTRL> <ALT> <UP> <DOWN> <LEFT> <RIGHT> <ESC> <F10>";

// "Zeile 001" .. "Zeile nnn", CR LF.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    std::string number = std::to_string(i);
    text += "Zeile " + std::string(3 - number.size(), '0') + number + "\r\n";
  }
  return text;
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The text area (columns 6..76) of rows 6..20 of a screen, trailing blanks kept.
std::vector<std::string> Window(const ScreenCells& cells) {
  std::vector<std::string> rows;
  for (int row = 6; row <= 20; ++row) rows.push_back(TextAt(cells, row, 6, 76));
  return rows;
}

// The window expected when lines first..last of NumberedLines stand in it.
std::vector<std::string> NumberedWindow(int first, int last) {
  std::vector<std::string> rows;
  for (int i = first; i <= last; ++i) {
    std::string number = std::to_string(i);
    rows.push_back(Padded("Zeile " + std::string(3 - number.size(), '0') + number, 71));
  }
  while (rows.size() < 15) rows.push_back(std::string(71, ' '));
  return rows;
}

// A frame row with nothing inside: 78 blanks between the borders.
std::string EmptyFrameRow() { return "║" + std::string(78, ' ') + "║"; }

// The first two cases tell an empty file, with no records, from a lone line end, with one empty
// record; both give width 1. A 200-character line keeps 140 and widens to 140, and a bare LF also
// ends a line. The last case's width of 6 counts the six bytes before its CR LF, the CR among
// them.
TEST(TextViewer, LinesAreKeptUpTo140CharactersAndGiveTheWidth) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
    int width;
  } cases[] = {
      {"", {}, 1},
      {"\r\n", {""}, 1},
      {"abc\r\nde", {"abc", "de"}, 3},
      {std::string(200, 'x') + "\r\nshort\r\n", {std::string(140, 'x'), "short"}, 140},
      {std::string(141, 'y') + "\n", {std::string(140, 'y')}, 140},
      // A CR inside a line and other control bytes are characters of the line; a Ctrl-Z
      // ends the file.
      {"a\rb\x01\x1b\xff\r\nnext\r\n\x1A"
       "after\r\n",
       {"a\rb\x01\x1b\xff", "next"},
       6},
  };
  for (const auto& c : cases) {
    TestScreen s;
    const ViewerLines lines = LoadViewerLines(s.con, c.bytes);
    ASSERT_EQ(lines.records.size(), c.lines.size()) << c.bytes;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(lines.records[i], Padded(c.lines[i], 140)) << c.bytes;
    }
    EXPECT_EQ(lines.width, c.width) << c.bytes;
  }
}

// A probe that gives the scripted figures, one per call, then plenty.
std::function<std::int32_t()> ScriptedMemory(std::vector<std::int32_t> figures,
                                             std::shared_ptr<int> calls) {
  // The counter is shared, so every copy of the probe advances the same call count. Calls past the
  // script get 1000000.
  return [figures, calls] {
    const auto index = static_cast<std::size_t>((*calls)++);
    return index < figures.size() ? figures[index] : 1000000;
  };
}

// Probe calls come in order: one before the first record, then one before and one after each later
// record. In the third-record case, 146 comes before eins, 146 before and after zwei, and 146
// before drei. Then 145 comes after drei, so drei becomes the message; vier is still read, and the
// width stays 70.
TEST(TextViewer, MemoryIsCheckedBeforeEveryRecordAndAfterEveryFurtherOne) {
  const std::string message =
      "! ! Nicht genug freier Speicher, um die komplette Datei anzuzeigen ! !";
  const struct {
    const char* what;
    std::vector<std::int32_t> figures;
    std::vector<std::string> lines;
    int width;
  } cases[] = {
      {"plenty", {}, {"eins", "zwei", "drei", "vier"}, 4},
      {"not even the first", {145}, {}, 4},
      // The first record is only checked before it is made.
      {"first made, no room for the second", {146, 145}, {"eins"}, 4},
      {"the third record uses up the memory",
       {146, 146, 146, 146, 145},
       {"eins", "zwei", message},
       70},
      {"the second record uses up the memory", {146, 146, 10}, {"eins", message}, 70},
      // Checked before the record and found short: no record, and no message either.
      {"short before the third", {146, 146, 146, 145}, {"eins", "zwei"}, 4},
  };
  for (const auto& c : cases) {
    TestBackend backend;
    auto calls = std::make_shared<int>(0);
    Console con(backend, ScriptedMemory(c.figures, calls));
    const ViewerLines lines = LoadViewerLines(con, "eins\r\nzwei\r\ndrei\r\nvier\r\n");
    ASSERT_EQ(lines.records.size(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(lines.records[i], Padded(Cp437(c.lines[i]), 140)) << c.what;
    }
    EXPECT_EQ(lines.width, c.width) << c.what;
  }
}

// The probe gives 1000 before the first record, 1000 before the second and 100 after it. So the
// second record becomes the message, and with the budget still large, the rest is read only for
// the width.
TEST(TextViewer, TheNotEnoughMemoryLineEndsTheShownFile) {
  TempDir dir;
  dir.Write("BIG.TXT", NumberedLines(40));
  TestBackend backend(KeyScript({"PGDN", "ESC"}));
  auto calls = std::make_shared<int>(0);
  // Room for the first and a second record; making the second leaves too little.
  Console con(backend, ScriptedMemory({1000, 1000, 100}, calls));
  ViewTextFile(con, RealFileSystem(), dir.path + "/BIG.TXT");
  const auto& screens = backend.ScreensAtKeys();
  EXPECT_EQ(TextAt(screens[0], 6, 6, 14), "Zeile 001");
  EXPECT_EQ(TextAt(screens[0], 7, 6, 76),
            Padded("! ! Nicht genug freier Speicher, um die komplette Datei anzuzeigen ! !", 71));
  // Row 8 is blank because the message is the last record.
  EXPECT_EQ(TextAt(screens[0], 8, 6, 76), std::string(71, ' '));
  // Two records cannot be scrolled.
  EXPECT_EQ(Window(screens[1]), Window(screens[0]));
}

// A probe of 100 fails the check before the first record, so neither a record nor the message is
// kept. The header shows the same figure as free bytes.
TEST(TextViewer, NoRecordAtAllLeavesTheTextAreaEmpty) {
  TempDir dir;
  dir.Write("A.TXT", NumberedLines(3));
  TestBackend backend(KeyScript({"ESC"}));
  Console con(backend, [] { return 100; });
  ViewTextFile(con, RealFileSystem(), dir.path + "/A.TXT");
  const auto& screen = backend.ScreensAtKeys()[0];
  for (int row = 6; row <= 20; ++row) EXPECT_EQ(TextAt(screen, row, 2, 79), std::string(78, ' '));
  EXPECT_EQ(TextAt(screen, 2, 66, 79), "100 Bytes frei");
}

// The bytes, then a read that fails.
BreakingOff FailingAfter(std::string_view bytes) {
  return BreakingOff(std::make_unique<BytesInputFile>(bytes), bytes.size());
}

// 41 * 145 + 1 leaves 146 after forty records, which is enough. 41 * 145 leaves exactly 145, so
// the fortieth record, the wide line, becomes the message after it widened the window to 100. 2 *
// 145 + 1 leaves 1 after the second record. 2 * 145 leaves 145 before the second, which is dropped
// with no message, since the first is never replaced.
TEST(TextViewer, PastItsBudgetTheFileEndsWithTheNotEnoughMemoryLineAndIsNotReadOn) {
  const std::string message =
      "! ! Nicht genug freier Speicher, um die komplette Datei anzuzeigen ! !";
  // Forty lines, the last one 100 characters wide.
  const std::string text = NumberedLines(39) + std::string(100, 'w') + "\r\n";
  const std::vector<std::string> textLines = SplitTextLines(text);
  constexpr std::size_t kRecord = 145;
  const struct {
    const char* what;
    std::size_t budget;
    std::size_t records;
    bool cut;  // the last record is the message
    int width;
  } cases[] = {
      {"room for all", 41 * kRecord + 1, 40, false, 100},
      // Making the tenth record leaves 50 bytes of the budget; the wide line is not read.
      {"the budget runs out at the tenth", 10 * kRecord + 50, 10, true, 70},
      {"the budget runs out at the fortieth", 41 * kRecord, 40, true, 100},
      {"a budget of two records", 2 * kRecord + 1, 2, true, 70},
      // The first record is only checked before it is made.
      {"no room for a second record", 2 * kRecord, 1, false, 9},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("BIG.TXT", text);
    auto file = RealFileSystem().OpenFile(dir.path + "/BIG.TXT");
    ASSERT_NE(file, nullptr);
    // Plenty of free memory leaves the budget as the only limit.
    TestScreen s({}, 1000000);
    const std::optional<ViewerLines> lines = LoadViewerLines(s.con, *file, c.budget);
    ASSERT_TRUE(lines.has_value()) << c.what;
    ASSERT_EQ(lines->records.size(), c.records) << c.what;
    for (std::size_t i = 0; i < c.records; ++i) {
      const bool last = i + 1 == c.records;
      EXPECT_EQ(lines->records[i], Padded(last && c.cut ? message : textLines[i], 140))
          << c.what << " " << i;
    }
    EXPECT_EQ(lines->width, c.width) << c.what;
  }

  // Past the budget nothing more is read: the failure behind the text is never met. When
  // the machine's memory runs short instead, the rest still counts for the width and is
  // read up to the failure.
  TestScreen plenty({}, 1000000);
  BreakingOff overBudget = FailingAfter(text);
  // At 10 * 145 + 50, the tenth record exhausts the budget and the loop breaks. So the failing
  // read behind the text is never reached, and a result comes back.
  const std::optional<ViewerLines> cut = LoadViewerLines(plenty.con, overBudget, 10 * kRecord + 50);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->records.back(), Padded(message, 140));
  TestScreen shortOfMemory({}, 100);
  BreakingOff memoryShort = FailingAfter(text);
  // With 100 bytes free, nothing is kept, but the budget of 1500 stays untouched. So reading goes
  // on for the width into the failure, and the whole load yields nothing.
  EXPECT_FALSE(LoadViewerLines(shortOfMemory.con, memoryShort, 10 * kRecord + 50).has_value());
}

// The third and fourth lines are read after memory ran short. The fourth line's 120 characters set
// the width, though no record holds them.
TEST(TextViewer, TheWidthCountsLinesLeftOutForTheMachinesMemory) {
  TestBackend backend;
  auto calls = std::make_shared<int>(0);
  // Making the second record uses up the memory; the wide line behind it is not kept
  // but widens the window.
  Console con(backend, ScriptedMemory({1000, 1000, 10}, calls));
  const std::string text = "eins\r\nzwei\r\ndrei\r\n" + std::string(120, 'w') + "\r\n";
  BytesInputFile file(text);
  const std::optional<ViewerLines> lines = LoadViewerLines(con, file);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->records.size(), 2u);
  EXPECT_EQ(lines->records[1],
            Padded("! ! Nicht genug freier Speicher, um die komplette Datei anzuzeigen ! !", 140));
  EXPECT_EQ(lines->width, 120);
}

// Two ways to an unreadable file: a file system that fails reading A.TXT after 15 of its 33 bytes,
// and a named pipe. Both must end in the cannot-open message with nothing of the text drawn, and
// RET dismisses it.
TEST(TextViewer, AFileThatCannotBeReadToItsEndOrIsAPipeIsNotShown) {
  TempDir dir;
  dir.Write("A.TXT", NumberedLines(3));
  ASSERT_EQ(::mkfifo((dir.path + "/PIPE").c_str(), 0600), 0);
  FailingFiles failing;
  failing.failingName = "A.TXT";
  failing.failingStep = FailingFiles::Step::Read;
  failing.readableBytes = 15;
  const struct {
    FileSystem& files;
    std::string path;
  } cases[] = {{failing, dir.path + "/A.TXT"}, {RealFileSystem(), dir.path + "/PIPE"}};
  for (const auto& c : cases) {
    TestScreen s({"RET"});
    ViewTextFile(s.con, c.files, c.path);
    const auto& screen = s.backend.ScreensAtKeys().at(0);
    EXPECT_NE(RowText(screen, 14).find("Kann Datei " + c.path + " nicht öffnen!"),
              std::string::npos)
        << c.path;
    EXPECT_EQ(TextAt(screen, 6, 6, 14), "         ") << c.path;
    EXPECT_TRUE(s.backend.ScriptDone());
  }
}

// A line of 1 MiB with no line end becomes one record of its first 140 characters. ARIGT reaches
// left 70, and row 7 stays blank because there is no second record.
TEST(TextViewer, ALineOfAMegabyteWithoutLineEndShowsItsFirst140Characters) {
  TempDir dir;
  std::string line;
  for (int i = 0; i < 1 << 20; ++i) line += static_cast<char>('a' + i % 26);
  dir.Write("ONE.TXT", line);
  TestScreen s({"ARIGT", "ESC"});
  ViewTextFile(s.con, RealFileSystem(), dir.path + "/ONE.TXT");
  const auto& screens = s.backend.ScreensAtKeys();
  EXPECT_EQ(TextAt(screens[0], 6, 6, 76), line.substr(0, 71));
  EXPECT_EQ(TextAt(screens[1], 6, 6, 76), line.substr(69, 71));
  EXPECT_EQ(TextAt(screens[1], 7, 6, 76), std::string(71, ' '));
}

// Positions count file line and character from 1. The empty-file cases show that keys from the
// table still report a move even when the clamps bring the position back to 1, 1. Keys outside the
// table, the empty name included, report none.
TEST(TextViewer, ScrollingKeysAndTheirClamps) {
  const struct {
    int lineCount;
    int width;
    ViewerPosition from;
    const char* key;
    ViewerPosition to;
    bool moved;
  } cases[] = {
      // An empty file stays at 1, 1 whatever is pressed.
      {0, 1, {1, 1}, "END", {1, 1}, true},
      {0, 1, {1, 1}, "PGDN", {1, 1}, true},
      {0, 1, {1, 1}, "ARIGT", {1, 1}, true},
      {0, 1, {1, 1}, "DOWN", {1, 1}, true},
      // Fifteen lines cannot scroll; sixteen scroll by exactly one.
      {15, 10, {1, 1}, "DOWN", {1, 1}, true},
      {15, 10, {1, 1}, "END", {1, 1}, true},
      {16, 10, {1, 1}, "DOWN", {2, 1}, true},
      {16, 10, {2, 1}, "DOWN", {2, 1}, true},
      {16, 10, {1, 1}, "PGDN", {2, 1}, true},
      {16, 10, {2, 1}, "UP", {1, 1}, true},
      {16, 10, {1, 1}, "UP", {1, 1}, true},
      // A hundred lines: END shows 86..100, PGDN from 80 stops there too.
      {100, 10, {1, 1}, "END", {86, 1}, true},
      {100, 10, {80, 1}, "PGDN", {86, 1}, true},
      {100, 10, {50, 1}, "PGDN", {65, 1}, true},
      {100, 10, {50, 1}, "PGUP", {35, 1}, true},
      {100, 10, {10, 1}, "PGUP", {1, 1}, true},
      {100, 10, {86, 1}, "HOME", {1, 1}, true},
      // Lines of at most 71 characters cannot scroll sideways.
      {20, 71, {1, 1}, "RIGHT", {1, 1}, true},
      {20, 71, {1, 1}, "ARIGT", {1, 1}, true},
      {20, 72, {1, 1}, "RIGHT", {1, 2}, true},
      // The widest line (140) is seen up to its end at Left 70.
      {20, 140, {1, 1}, "ARIGT", {1, 70}, true},
      {20, 140, {1, 70}, "ARIGT", {1, 70}, true},
      {20, 140, {1, 65}, "CRIGT", {1, 70}, true},
      {20, 140, {1, 30}, "CRIGT", {1, 40}, true},
      {20, 140, {1, 30}, "CLEFT", {1, 20}, true},
      {20, 140, {1, 5}, "CLEFT", {1, 1}, true},
      {20, 140, {1, 70}, "ALEFT", {1, 1}, true},
      {20, 140, {1, 70}, "LEFT", {1, 69}, true},
      // Other keys change nothing and ask for no redraw.
      {100, 140, {30, 20}, "F4", {30, 20}, false},
      {100, 140, {30, 20}, "CPGDN", {30, 20}, false},
      {100, 140, {30, 20}, "a", {30, 20}, false},
      {100, 140, {30, 20}, "", {30, 20}, false},
  };
  for (const auto& c : cases) {
    ViewerPosition position = c.from;
    const bool moved = ScrollViewer(c.key, position, c.lineCount, c.width);
    const std::string label = std::string(c.key) + " with " + std::to_string(c.lineCount) +
                              " lines from " + std::to_string(c.from.top) + "/" +
                              std::to_string(c.from.left);
    EXPECT_EQ(position.top, c.to.top) << label;
    EXPECT_EQ(position.left, c.to.left) << label;
    EXPECT_EQ(moved, c.moved) << label;
  }
}

TEST(TextViewer, ShowsTitleHintsAndAWindowOfFifteenLines) {
  TempDir dir;
  dir.Write("REPORT.TXT", NumberedLines(100));
  const std::string path = dir.path + "/REPORT.TXT";
  TestScreen s({"DOWN", "END", "HOME", "PGDN", "PGDN", "PGDN", "PGDN", "PGDN", "PGDN", "F10"});
  // The frame is drawn first, so the end of the test can check that the viewer leaves the empty
  // frame behind.
  DrawFrame(s.con);
  ViewTextFile(s.con, RealFileSystem(), path);
  const auto& screens = s.backend.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 10u);
  const std::string title = "--> " + path + " <--";
  // A centred title starts at 41 minus half its length, so a 30-character title starts at column
  // 26.
  const int titleColumn = 41 - static_cast<int>(title.size()) / 2;
  EXPECT_EQ(TextAt(screens[0], 4, titleColumn, titleColumn + static_cast<int>(title.size()) - 1),
            title);
  EXPECT_EQ(TextAt(screens[0], 24, 2, 79), kHints);
  EXPECT_EQ(TextAt(screens[0], 22, 13, 69),
            "Scrollen mit den unten angeführten Tasten, zurück mit F10");
  EXPECT_EQ(TextAt(screens[0], 5, 2, 79), std::string(78, ' '));
  EXPECT_EQ(TextAt(screens[0], 21, 2, 79), std::string(78, ' '));
  // Columns 2 to 5 of the first text row stay blank, because text starts at column 6.
  EXPECT_EQ(TextAt(screens[0], 6, 2, 5), "    ");
  EXPECT_EQ(TextAt(screens[0], 2, 2, 13), "KORVANT 1.16");

  EXPECT_EQ(Window(screens[0]), NumberedWindow(1, 15));
  EXPECT_EQ(Window(screens[1]), NumberedWindow(2, 16));
  EXPECT_EQ(Window(screens[2]), NumberedWindow(86, 100));
  EXPECT_EQ(Window(screens[3]), NumberedWindow(1, 15));
  EXPECT_EQ(Window(screens[4]), NumberedWindow(16, 30));
  EXPECT_EQ(Window(screens[9]), NumberedWindow(86, 100));  // from Top 76 and then 86
  // Back to the empty frame.
  for (int row = 4; row <= 22; ++row) EXPECT_EQ(s.Row(row), EmptyFrameRow()) << row;
  // The hint line is wiped too when the viewer is left.
  EXPECT_EQ(s.Text(24, 2, 79), std::string(78, ' '));
}

// Only the first 140 of the 200 characters are kept. A second ARIGT leaves left at 70, LEFT goes
// to 69 and ALEFT goes back to 1. Columns 77 to 79 never show any of the line.
TEST(TextViewer, ALongLineIsShownUpToIts140thCharacter) {
  std::string line;
  for (int i = 0; i < 200; ++i) line += static_cast<char>('A' + i % 26);
  TempDir dir;
  dir.Write("WIDE.TXT", line + "\r\nkurz\r\n");
  TestScreen s({"ARIGT", "ARIGT", "LEFT", "ALEFT", "ESC"});
  ViewTextFile(s.con, RealFileSystem(), dir.path + "/WIDE.TXT");
  const auto& screens = s.backend.ScreensAtKeys();
  EXPECT_EQ(TextAt(screens[0], 6, 6, 76), line.substr(0, 71));
  EXPECT_EQ(TextAt(screens[1], 6, 6, 76), line.substr(69, 71));  // characters 70..140
  EXPECT_EQ(TextAt(screens[1], 7, 6, 76), std::string(71, ' '));
  EXPECT_EQ(TextAt(screens[1], 6, 77, 79), "   ");
  EXPECT_EQ(TextAt(screens[2], 6, 6, 76), line.substr(69, 71));
  EXPECT_EQ(TextAt(screens[3], 6, 6, 76), line.substr(68, 71));
  EXPECT_EQ(TextAt(screens[4], 6, 6, 76), line.substr(0, 71));
  EXPECT_EQ(TextAt(screens[4], 7, 6, 10), "kurz ");
}

// Each capture, taken before and after keys that clamp back, shows a blank text area and the
// hints.
TEST(TextViewer, AnEmptyFileShowsAnEmptyTextArea) {
  TempDir dir;
  dir.Write("EMPTY.TXT", "");
  TestScreen s({"END", "PGDN", "ARIGT", "ESC"});
  ViewTextFile(s.con, RealFileSystem(), dir.path + "/EMPTY.TXT");
  for (const auto& screen : s.backend.ScreensAtKeys()) {
    for (int row = 6; row <= 20; ++row) EXPECT_EQ(TextAt(screen, row, 2, 79), std::string(78, ' '));
    EXPECT_EQ(TextAt(screen, 24, 2, 79), kHints);
  }
  EXPECT_TRUE(s.backend.ScriptDone());
}

// Control and high bytes are not interpreted: each of the eleven bytes must arrive as the
// character of its own cell, along row 6 from column 6.
TEST(TextViewer, EveryByteIsDrawnAsItsGlyph) {
  TempDir dir;
  dir.Write("BYTES.TXT", std::string("a\rb\x01\x1b[2J\x7f\xe1\xff", 11) + "\r\n");
  TestScreen s({"ESC"});
  ViewTextFile(s.con, RealFileSystem(), dir.path + "/BYTES.TXT");
  const auto& screen = s.backend.ScreensAtKeys()[0];
  const std::string expected("a\rb\x01\x1b[2J\x7f\xe1\xff", 11);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(CellAt(screen, 6 + static_cast<int>(i), 6).character,
              static_cast<std::uint8_t>(expected[i]))
        << i;
  }
}

// F4, x and CPGDN are not in the scroll table, so no redraw covers the mark after them. DOWN and
// UP move the window, and the redraw covers the mark.
TEST(TextViewer, KeysThatMoveNothingDoNotRedraw) {
  TempDir dir;
  dir.Write("A.TXT", NumberedLines(30));
  // The mark sits in the first text cell; every drawing of the window covers it.
  MarkingScreen s({"F4", "x", "DOWN", "CPGDN", "UP", "ESC"}, 6, 6);
  ViewTextFile(s.con, RealFileSystem(), dir.path + "/A.TXT");
  EXPECT_FALSE(s.backend.MarkedAt(0));
  EXPECT_TRUE(s.backend.MarkedAt(1));   // after F4
  EXPECT_TRUE(s.backend.MarkedAt(2));   // after "x"
  EXPECT_FALSE(s.backend.MarkedAt(3));  // DOWN moved
  EXPECT_TRUE(s.backend.MarkedAt(4));   // after CPGDN
  EXPECT_FALSE(s.backend.MarkedAt(5));  // UP moved
}

// A missing file, a directory and /dev/null all get the message. The two F4 presses are passed
// over, so three captures are read and RET ends the wait. Each capture shows the message, the key
// hint, row 8 cleared of the old text and no title on row 4.
TEST(TextViewer, AFileThatCannotBeOpenedWaitsForAKeyOtherThanF4) {
  TempDir dir;
  std::filesystem::create_directories(dir.path + "/ADIR");
  const struct {
    std::string path;
  } cases[] = {{dir.path + "/MISSING.TXT"}, {dir.path + "/ADIR"}, {"/dev/null"}};
  for (const auto& c : cases) {
    TestScreen s({"F4", "F4", "RET"});
    DrawFrame(s.con);
    WriteAt(s.con, 10, 8, "old text");
    ViewTextFile(s.con, RealFileSystem(), c.path);
    const auto& screens = s.backend.ScreensAtKeys();
    ASSERT_EQ(screens.size(), 3u) << c.path;
    const std::string message = "Kann Datei " + c.path + " nicht öffnen!";
    for (const auto& screen : screens) {
      EXPECT_NE(RowText(screen, 14).find(message), std::string::npos) << c.path;
      EXPECT_EQ(TextAt(screen, 24, 73, 79), "<Taste>") << c.path;
      EXPECT_EQ(TextAt(screen, 8, 2, 79), std::string(78, ' ')) << c.path;
      EXPECT_EQ(TextAt(screen, 4, 2, 79), std::string(78, ' ')) << c.path;
    }
    EXPECT_TRUE(s.backend.ScriptDone());
    for (int row = 4; row <= 22; ++row) EXPECT_EQ(s.Row(row), EmptyFrameRow()) << c.path;
  }
}

// The directory and file exist only in mixed and lower case, yet the upper-case DOS path with
// backslashes still finds them. The title shows the path as given.
TEST(TextViewer, FindsTheFileWhateverTheCaseOfItsName) {
  TempDir dir;
  dir.Write("System/korvhelp.txt", "Hilfe\r\n");
  TestScreen s({"ESC"});
  const std::string path = dir.path + "\\SYSTEM\\KORVHELP.TXT";
  ViewTextFile(s.con, RealFileSystem(), path);
  const auto& screen = s.backend.ScreensAtKeys()[0];
  EXPECT_EQ(TextAt(screen, 6, 6, 10), "Hilfe");
  EXPECT_NE(RowText(screen, 4).find("--> " + path + " <--"), std::string::npos);
}

// An empty path returns at once: the old text stays and no key is read.
TEST(TextViewer, AnEmptyPathDoesNothing) {
  TestScreen s;
  WriteAt(s.con, 10, 8, "stays");
  ViewTextFile(s.con, RealFileSystem(), "");
  EXPECT_EQ(s.Text(8, 10, 14), "stays");
  EXPECT_TRUE(s.backend.ScreensAtKeys().empty());
}

}  // namespace
