/*
 * Checks the frame, the header and UnscrambleText against fixed screen content. The second
 * TestScreen argument sets the free-memory figure that the header shows.
 */
#include "console/frame.h"

#include <gtest/gtest.h>

#include "console/screen.h"
#include "support/test_console.h"

namespace {

std::string Line(const char* left, const char* fill, const char* right) {
  std::string line = left;
  for (int i = 0; i < 78; ++i) line += fill;
  return line + right;
}

TEST(Frame, DrawFrameGivesTheFixedLayoutWithoutScrolling) {
  TestScreen s({}, 654321);
  s.con.GotoXY(1, 1);
  // Text left on the screen before DrawFrame must not survive it.
  s.con.Write("junk that must go");
  WriteAt(s.con, 5, 15, "work area junk");
  DrawFrame(s.con);
  EXPECT_EQ(s.Row(1), Line("╔", "═", "╗"));
  EXPECT_EQ(s.Row(3), Line("╠", "═", "╣"));
  EXPECT_EQ(s.Row(23), Line("╠", "═", "╣"));
  EXPECT_EQ(s.Row(25), Line("╚", "═", "╝"));
  for (int row : {4, 9, 10, 11, 15, 22, 24}) {
    // Rows 9 to 11 lie around the inserted row 10, and all must show both side edges with blanks
    // between.
    EXPECT_EQ(s.Row(row), Line("║", " ", "║")) << row;
  }
  EXPECT_EQ(s.Text(2, 1, 14), "║KORVANT 1.16 ");
  EXPECT_EQ(s.Text(2, 80, 80), "║");
}

TEST(Frame, HeaderRightPartEndsInColumn79) {
  TestScreen s({}, 654321);
  DrawHeader(s.con);
  const std::string right = "654321 Bytes frei";
  EXPECT_EQ(s.Text(2, 80 - static_cast<int>(right.size()), 79), right);
  EXPECT_EQ(s.Text(2, 31, 50), "Tippspiel-Verwaltung");
}

TEST(Frame, HeaderWithTheLongestFigure) {
  TestScreen s({}, 2147483647);
  DrawHeader(s.con);
  // The largest 32-bit figure gives 21 characters, ending in column 79 and starting in column 59.
  EXPECT_EQ(s.Text(2, 59, 79), "2147483647 Bytes frei");
  EXPECT_EQ(s.Text(2, 58, 58), " ");
}

TEST(Frame, DrawHeaderTwiceLeavesTheSameScreen) {
  TestScreen s;
  DrawFrame(s.con);
  DrawHeader(s.con);
  const ScreenCells once = s.con.Cells();
  DrawHeader(s.con);
  // Redrawing the header must leave the cells exactly as before, with nothing left over from the
  // first drawing.
  EXPECT_EQ(once, s.con.Cells());
}

TEST(Frame, UnscrambleTextMirrorsLettersAndDigits) {
  EXPECT_EQ(UnscrambleText("Grkkhkrvo-Evidzogfmt"), "Tippspiel-Verwaltung");
  EXPECT_EQ(UnscrambleText("azAZ09 \x81"), "zaZA90 \x81");
  // Input longer than 78 characters is cut to 78.
  EXPECT_EQ(UnscrambleText(std::string(100, 'a')), std::string(78, 'z'));
}

}  // namespace
