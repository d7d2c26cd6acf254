/*
 * Checks the console's screen rules on an 80 by 25 grid with 1-based columns and rows. Writing
 * wraps past column 80, and writing into the bottom-right cell scrolls the screen. Off-screen
 * positions leave the cursor where it was. InsertRow shifts rows down, and attributes follow the
 * PC foreground/background bit layout. Each test builds a fresh TestScreen, drives its `con` and
 * then reads cells back through Text, Row and Attribute.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "support/test_console.h"

namespace {

TEST(Console, WritingWrapsAfterColumn80) {
  TestScreen s;
  s.con.GotoXY(79, 3);
  s.con.Write("abc");
  // "a" lands in column 79 and "b" in column 80. "c" wraps to column 1 of row 4, which leaves the
  // cursor at column 2.
  EXPECT_EQ(s.Text(3, 79, 80), "ab");
  EXPECT_EQ(s.Text(4, 1, 1), "c");
  EXPECT_EQ(s.con.CursorColumn(), 2);
  EXPECT_EQ(s.con.CursorRow(), 4);
}

TEST(Console, TheBottomRightCellScrollsTheScreen) {
  TestScreen s;
  s.con.GotoXY(1, 1);
  s.con.Write("top");
  s.con.GotoXY(1, 2);
  s.con.Write("second");
  s.con.GotoXY(80, 25);
  s.con.Write("Z");
  // The scroll moved every row up by one. "top" is gone, "second" now stands in row 1, and the "Z"
  // written in row 25 now stands in row 24, with a blank row 25 below it.
  EXPECT_EQ(s.Text(1, 1, 6), "second");
  EXPECT_EQ(s.Text(24, 80, 80), "Z");
  EXPECT_EQ(s.Row(25), std::string(80, ' '));
  EXPECT_EQ(s.con.CursorColumn(), 1);
  EXPECT_EQ(s.con.CursorRow(), 25);
}

TEST(Console, PositionsOffTheScreenAreIgnored) {
  TestScreen s;
  s.con.GotoXY(5, 6);
  // Column 0, column 81, row 0 and row 26 each lie just outside the grid, so none of them may move
  // the cursor from (5, 6).
  for (auto [column, row] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}}) {
    s.con.GotoXY(column, row);
    EXPECT_EQ(s.con.CursorColumn(), 5);
    EXPECT_EQ(s.con.CursorRow(), 6);
  }
}

TEST(Console, InsertRowMovesTheRowsBelowDown) {
  TestScreen s;
  for (int row = 1; row <= 25; ++row) {
    s.con.GotoXY(1, row);
    s.con.Write(std::string(1, static_cast<char>('A' + row - 1)));
  }
  s.con.SetBackground(1);
  s.con.GotoXY(7, 10);
  s.con.InsertRow();
  EXPECT_EQ(s.Text(9, 1, 1), "I");
  EXPECT_EQ(s.Row(10), std::string(80, ' '));
  // The new row is filled in the current colours: background 1 with the untouched foreground 7
  // gives 0x17.
  EXPECT_EQ(s.Attribute(1, 10), 0x17);
  EXPECT_EQ(s.Text(11, 1, 1), "J");
  EXPECT_EQ(s.Text(25, 1, 1), "X");  // "Y" of row 25 is gone
}

TEST(Console, ColoursFollowThePcAttributeRules) {
  TestScreen s;
  const struct {
    int foreground, background;
    std::uint8_t attribute;
  } cases[] = {
      {7, 0, 0x07},   {15, 1, 0x1F},  {16, 0, 0x80}, {30, 2, 0xAE},
      {14, 9, 0x1E},  {0, 7, 0x70},   {31, 15, 0xFF},
  };
  for (const auto& c : cases) {
    s.con.SetForeground(c.foreground);
    s.con.SetBackground(c.background);
    EXPECT_EQ(s.con.Attribute(), c.attribute) << c.foreground << " on " << c.background;
  }
  s.con.RestoreStartupColours();
  EXPECT_EQ(s.con.Attribute(), 0x07);
}

TEST(Console, ClearScreenUsesTheCurrentColoursAndResetUsesGreyOnBlack) {
  TestScreen s;
  s.con.SetForeground(14);
  s.con.SetBackground(4);
  s.con.GotoXY(10, 10);
  s.con.ClearScreen();
  // ClearScreen paints every cell, down to (80, 25), with background 4 and foreground 14, giving
  // 0x4E.
  EXPECT_EQ(s.Attribute(80, 25), 0x4E);
  EXPECT_EQ(s.con.CursorColumn(), 1);
  s.con.GotoXY(10, 10);
  s.con.Write("x");
  // FillGreyOnBlack blanks the screen in 0x07 and homes the cursor, but it leaves the colour state
  // set earlier untouched.
  s.con.FillGreyOnBlack();
  EXPECT_EQ(s.Row(10), std::string(80, ' '));
  EXPECT_EQ(s.Attribute(10, 10), 0x07);
  EXPECT_EQ(s.con.CursorRow(), 1);
  EXPECT_EQ(s.con.Attribute(), 0x4E);  // the current colours stay
}

}  // namespace
