/*
 * Checks the screen helpers on a TestScreen whose characters are read back by row and column
 * range. It covers the cursor after writing, the centring and right-alignment arithmetic and their
 * length limits, and the cutting of the hint row with its separator. It also covers clears that
 * spare the frame, boxes down to two by two, colour attributes, the cursor shape, and a message
 * that waits for a key.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include "console/frame.h"
#include "support/test_console.h"

namespace {

TEST(Screen, WriteAtLeavesTheCursorBehindTheText) {
  TestScreen s;
  WriteAt(s.con, 10, 5, "abc");
  EXPECT_EQ(s.Text(5, 10, 12), "abc");
  EXPECT_EQ(s.con.CursorColumn(), 13);
  // 78 + 3 puts the cursor target at column 81.
  WriteAt(s.con, 78, 6, "xyz");  // cursor to column 81 is ignored
  EXPECT_EQ(s.con.CursorColumn(), 1);
  EXPECT_EQ(s.con.CursorRow(), 7);
}

TEST(Screen, CentredTextsOfOddAndEvenLength) {
  const struct {
    std::string text;
    int first;
  } cases[] = {{"ab", 40}, {"abc", 40}, {"a", 41}, {std::string(78, 'x'), 2},
               {std::string(80, 'y'), 1}, {"abcdefg", 38}};
  for (const auto& c : cases) {
    TestScreen s;
    WriteCentred(s.con, 12, c.text);
    const int last = c.first + static_cast<int>(c.text.size()) - 1;
    EXPECT_EQ(s.Text(12, c.first, last), c.text) << c.text;
    // The neighbouring cells must stay blank, so nothing is written beyond the text.
    if (c.first > 1) {
      EXPECT_EQ(s.Text(12, c.first - 1, c.first - 1), " ") << c.text;
    }
    if (last < 80) {
      EXPECT_EQ(s.Text(12, last + 1, last + 1), " ") << c.text;
    }
  }
}

TEST(Screen, CentredAndRightAlignedWriteNothingOutsideTheirLengths) {
  TestScreen s;
  // The cursor is placed first so that the test can see rejected lengths do not move it.
  s.con.GotoXY(3, 3);
  WriteCentred(s.con, 12, "");
  WriteCentred(s.con, 12, std::string(81, 'x'));
  WriteRightAligned(s.con, 12, "");
  WriteRightAligned(s.con, 12, std::string(80, 'x'));
  EXPECT_EQ(s.Row(12), std::string(80, ' '));
  EXPECT_EQ(s.con.CursorColumn(), 3);
  EXPECT_EQ(s.con.CursorRow(), 3);
}

TEST(Screen, RightAlignedEndsInColumn79) {
  TestScreen s;
  WriteRightAligned(s.con, 24, "<Taste>");
  EXPECT_EQ(s.Text(24, 73, 79), "<Taste>");
  EXPECT_EQ(s.Text(24, 72, 72), " ");
}

TEST(Screen, KeyHintsAreCutTo78AndRedrawTheSeparator) {
  TestScreen s;
  ShowKeyHints(s.con, std::string(60, 'a') + std::string(40, 'b'), HintAlignment::Right);
  // 100 characters are cut to 78, that is 60 a and 18 b, which start at 80 - 78 = 2.
  EXPECT_EQ(s.Text(24, 2, 79), std::string(60, 'a') + std::string(18, 'b'));
  EXPECT_EQ(s.Row(23), "╠" + [] {
    std::string line;
    for (int i = 0; i < 78; ++i) line += "═";
    return line;
  }() + "╣");

  ShowKeyHints(s.con, "<F1> <ESC>", HintAlignment::Left);
  EXPECT_EQ(s.Text(24, 2, 11), "<F1> <ESC>");
  // The shorter new hint leaves no trace of the earlier one.
  EXPECT_EQ(s.Text(24, 12, 79), std::string(68, ' '));
}

TEST(Screen, EmptyKeyHintsLeaveRow24BlankBetweenTheFrame) {
  for (auto alignment : {HintAlignment::Centred, HintAlignment::Right}) {
    TestScreen s;
    DrawFrame(s.con);
    ShowKeyHints(s.con, "<Taste>", HintAlignment::Right);
    // Empty text writes nothing in either alignment; the row is blank only because ShowKeyHints
    // cleared it first.
    ShowKeyHints(s.con, "", alignment);
    EXPECT_EQ(s.Row(24), "║" + std::string(78, ' ') + "║");
  }
}

TEST(Screen, CentredHintsAreShownAsProgress) {
  TestScreen s;
  ShowKeyHints(s.con, "Lade Daten", HintAlignment::Centred);
  // 10 characters start at 41 - 5 = 36.
  EXPECT_EQ(s.Text(24, 36, 45), "Lade Daten");
  EXPECT_EQ(s.backend.ProgressCalls(), 1);
}

TEST(Screen, ClearRowAndClearAreaSpareTheFrame) {
  TestScreen s;
  DrawFrame(s.con);
  WriteAt(s.con, 2, 12, "text");
  ClearRow(s.con, 12);
  EXPECT_EQ(s.Row(12), "║" + std::string(78, ' ') + "║");
  WriteAt(s.con, 5, 6, "xxxxx");
  ClearArea(s.con, 6, 6, 8, 6);
  // The bounds are inclusive: columns 6 to 8 are blanked, while 5 and 9 keep their x.
  EXPECT_EQ(s.Text(6, 5, 9), "x   x");
  ClearArea(s.con, 5, 7, 9, 6);  // top below bottom: nothing
  EXPECT_EQ(s.Text(6, 5, 9), "x   x");
}

TEST(Screen, BoxesDrawEdgesAndCornersOnly) {
  TestScreen s;
  WriteAt(s.con, 11, 4, "in");
  DrawSingleBox(s.con, 10, 3, 14, 5);
  EXPECT_EQ(s.Text(3, 10, 14), "┌───┐");
  EXPECT_EQ(s.Text(4, 10, 14), "│in │");
  EXPECT_EQ(s.Text(5, 10, 14), "└───┘");

  TestScreen small;
  // A two by two box has no edge glyphs and no side rows.
  DrawSingleBox(small.con, 5, 5, 6, 6);
  EXPECT_EQ(small.Text(5, 4, 7), " ┌┐ ");
  EXPECT_EQ(small.Text(6, 4, 7), " └┘ ");

  TestScreen dbl;
  DrawDoubleBox(dbl.con, 1, 1, 4, 3);
  EXPECT_EQ(dbl.Text(1, 1, 4), "╔══╗");
  EXPECT_EQ(dbl.Text(2, 1, 4), "║  ║");
  EXPECT_EQ(dbl.Text(3, 1, 4), "╚══╝");
}

TEST(Screen, ColourPairsAndTheCursor) {
  TestScreen s;
  s.con.normal = {14, 1};
  s.con.highlight = {1, 14};
  UseHighlightColours(s.con);
  EXPECT_EQ(s.con.Attribute(), 0x61);  // background 14 counts as 6
  UseNormalColours(s.con);
  // Normal colours are background 1 and foreground 14, which gives 0x1E.
  EXPECT_EQ(s.con.Attribute(), 0x1E);

  s.con.SetCursorShape(0x0D0E);
  HideCursor(s.con);
  EXPECT_EQ(s.con.CursorShape(), kInvisibleCursor);
  RestoreCursor(s.con);
  EXPECT_EQ(s.con.CursorShape(), 0x0D0E);
}

TEST(Screen, MessageWaitsForAnyKey) {
  TestScreen s({"LEFT", "x"});
  DrawFrame(s.con);
  ShowMessage(s.con, "Datei fehlt");
  // One screen is recorded, at the key read that ShowMessage waits on, with the message and the
  // prompt both shown.
  ASSERT_EQ(s.backend.ScreensAtKeys().size(), 1u);
  const auto& shown = s.backend.ScreensAtKeys()[0];
  // "Datei fehlt" has 11 characters, so it starts at 41 - 5 = 36.
  EXPECT_EQ(TextAt(shown, 12, 36, 46), "Datei fehlt");
  EXPECT_EQ(TextAt(shown, 24, 73, 79), "<Taste>");
  EXPECT_EQ(ReadKeyName(s.con), "x");  // the arrow key was taken whole
}

}  // namespace
