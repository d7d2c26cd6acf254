/*
 * Draws on a fixed 80-column screen through WriteAt, which places the cursor, writes, and leaves
 * the cursor just past the text. Clearing, centring, right alignment, boxes, separators and the
 * hint row all reduce to it. The wait helpers put "<Taste>" into the hint row and then leave the
 * wait to the console. HideCursor saves the shape in the console, and RestoreCursor reads it back
 * from there.
 */
#include "console/screen.h"

#include <string>

#include "console/keys.h"
#include "platform/cp437.h"
#include "text/text.h"

namespace {

struct BoxGlyphs {
  char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};

constexpr BoxGlyphs kSingleBox{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
constexpr BoxGlyphs kDoubleBox{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

void DrawBox(Console& con, int left, int top, int right, int bottom, const BoxGlyphs& g) {
  // The inner width is right - left - 1: a box from column 10 to 14 gets three edge glyphs, and
  // one from 5 to 6 gets none.
  const std::string edge(right - left >= 2 ? static_cast<std::size_t>(right - left - 1) : 0,
                         g.horizontal);
  WriteAt(con, left, top, std::string(1, g.topLeft) + edge);
  WriteAt(con, right, top, std::string(1, g.topRight));
  // Only the rows strictly between top and bottom get sides, so a two-row box has none.
  for (int row = top + 1; row <= bottom - 1; ++row) {
    WriteAt(con, left, row, std::string(1, g.vertical));
    WriteAt(con, right, row, std::string(1, g.vertical));
  }
  WriteAt(con, left, bottom, std::string(1, g.bottomLeft) + edge);
  WriteAt(con, right, bottom, std::string(1, g.bottomRight));
}

}  // namespace

void WriteAt(Console& con, int column, int row, std::string_view text) {
  con.GotoXY(column, row);
  con.Write(text);
  // The tests show that the console ignores a target past column 80, so the cursor then stays
  // where the writing left it.
  con.GotoXY(column + static_cast<int>(text.size()), row);
}

// Spaces(78) covers columns 2 to 79.
void ClearRow(Console& con, int row) { WriteAt(con, 2, row, Spaces(78)); }

void ClearArea(Console& con, int left, int top, int right, int bottom) {
  // The bounds are inclusive, so 6..8 blanks three columns; with top below bottom, no row is
  // cleared.
  for (int row = top; row <= bottom; ++row) WriteAt(con, left, row, Spaces(right - left + 1));
}

void ClearWorkArea(Console& con) {
  for (int row = kWorkAreaTop; row <= kWorkAreaBottom; ++row) ClearRow(con, row);
}

void UseNormalColours(Console& con) {
  con.SetForeground(con.normal.foreground);
  con.SetBackground(con.normal.background);
}

void UseHighlightColours(Console& con) {
  con.SetForeground(con.highlight.foreground);
  con.SetBackground(con.highlight.background);
}

void WriteCentred(Console& con, int row, std::string_view text) {
  const int length = static_cast<int>(text.size());
  if (length < 1 || length > 80) return;
  // Odd and even lengths: "a" starts at 41, "ab" and "abc" at 40, and 80 characters at 1, so the
  // start never drops below column 1.
  WriteAt(con, 41 - length / 2, row, text);
}

void WriteRightAligned(Console& con, int row, std::string_view text) {
  const int length = static_cast<int>(text.size());
  if (length < 1 || length > 79) return;
  // "<Taste>" (7 characters) fills columns 73..79; a text of 79 characters starts at column 1.
  WriteAt(con, 80 - length, row, text);
}

void ShowKeyHints(Console& con, std::string_view text, HintAlignment alignment) {
  text = text.substr(0, std::min<std::size_t>(text.size(), 78));
  DrawSeparator(con, 23);
  // Blanking the row first keeps the tail of a longer earlier hint from showing.
  ClearRow(con, kHintRow);
  switch (alignment) {
    case HintAlignment::Left:
      WriteAt(con, 2, kHintRow, text);
      break;
    case HintAlignment::Centred:
      WriteCentred(con, kHintRow, text);
      // Only centred hints are pushed as progress.
      con.ShowProgress();
      break;
    case HintAlignment::Right:
      WriteRightAligned(con, kHintRow, text);
      break;
  }
}

void DrawSeparator(Console& con, int row) {
  WriteAt(con, 1, row, "\xCC" + std::string(78, '\xCD') + "\xB9");
}

void DrawSingleBox(Console& con, int left, int top, int right, int bottom) {
  DrawBox(con, left, top, right, bottom, kSingleBox);
}

void DrawDoubleBox(Console& con, int left, int top, int right, int bottom) {
  DrawBox(con, left, top, right, bottom, kDoubleBox);
}

void HideCursor(Console& con) {
  con.rememberedCursorShape = con.CursorShape();
  con.SetCursorShape(kInvisibleCursor);
}

void RestoreCursor(Console& con) { con.SetCursorShape(con.rememberedCursorShape); }

void ResetScreen(Console& con) { con.FillGreyOnBlack(); }

void ShowMessage(Console& con, std::string_view text, int row) {
  WriteCentred(con, row, text);
  AwaitAnswer(con, text);
}

void AwaitAnswer(Console& con, std::string_view message) {
  ShowKeyHints(con, Cp437("<Taste>"), HintAlignment::Right);
  con.ReadAnswer(message);
}

void AwaitNotice(Console& con, std::string_view notice) {
  ShowKeyHints(con, Cp437("<Taste>"), HintAlignment::Right);
  con.ReadNoticeKey(notice);
}

void ShowClosingMessage(Console& con, std::string_view text, std::string_view startingKey) {
  WriteCentred(con, kMessageRow, text);
  ShowKeyHints(con, Cp437("<Taste>"), HintAlignment::Right);
  // Presses equal to the starting key are read and dropped; the first other key ends the wait.
  while (ReadKeyName(con) == startingKey) {
  }
}
