/*
 * Draws the fixed screen frame and header that other screens start from, and restores header texts
 * kept in mirrored form. DrawFrame clears the work area, draws the double box, inserts a row,
 * calls DrawHeader and shows an empty key-hint line. UnscrambleText is used by DrawHeader for the
 * centre text and the memory label.
 */
#include "console/frame.h"

#include "console/screen.h"
#include "text/text.h"

namespace {

// "Tippspiel-Verwaltung" and "Bytes frei", as stored.
constexpr std::string_view kStoredCentreText = "Grkkhkrvo-Evidzogfmt";
constexpr std::string_view kStoredMemoryLabel = "Ybgvh uivr";

// Maps a character to the same distance from the other end of its range. For example, 'a' gives
// 'z', 'b' gives 'y' and '0' gives '9'.
char Mirror(char ch, char first, char last) { return static_cast<char>(last - (ch - first)); }

}  // namespace

std::string UnscrambleText(std::string_view stored) {
  // The text is cut to 78 characters before mirroring. Characters outside the three ranges pass
  // through unchanged.
  std::string text = Cut(stored, 78);
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') {
      ch = Mirror(ch, 'a', 'z');
    } else if (ch >= 'A' && ch <= 'Z') {
      ch = Mirror(ch, 'A', 'Z');
    } else if (ch >= '0' && ch <= '9') {
      ch = Mirror(ch, '0', '9');
    }
  }
  return text;
}

void DrawHeader(Console& con) {
  DrawSeparator(con, 3);
  ClearRow(con, 2);
  WriteAt(con, 2, 2, kProgramTitle);
  // The figure and label are cut to 25 characters and placed so that they end in column 79, just
  // inside the frame.
  const std::string right =
      Cut(IntToText(con.FreeMemory()) + " " + UnscrambleText(kStoredMemoryLabel), 25);
  WriteAt(con, 80 - static_cast<int>(right.size()), 2, right);
  WriteCentred(con, 2, UnscrambleText(kStoredCentreText));
}

void DrawFrame(Console& con) {
  ClearWorkArea(con);
  DrawDoubleBox(con, 1, 1, 80, 24);
  // The box is drawn only down to row 24. Inserting a row at row 10 pushes its lower part down so
  // that the bottom edge reaches row 25 without writing the bottom-right cell, which would scroll
  // the screen.
  con.GotoXY(1, 10);
  con.InsertRow();
  // The inserted row is blank, so its two side edges are written by hand.
  WriteAt(con, 1, 10, "\xBA");
  WriteAt(con, 80, 10, "\xBA");
  DrawHeader(con);
  ShowKeyHints(con, "", HintAlignment::Centred);
}
