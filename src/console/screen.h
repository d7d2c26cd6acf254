#pragma once
// The screen helpers: positioned writing, clearing, the two colour pairs, the key-hint
// line, centred and right-aligned text, boxes and the cursor. The fixed layout: frame in
// rows 1, 3, 23 and 25, header in row 2, work area in rows 4 to 22, key hints in row 24.

#include <string_view>

#include "console/console.h"

// The rows of the fixed layout that every screen shares: the first and the last row of
// the work area, the row of messages and status texts in its middle, the key hints.
constexpr int kWorkAreaTop = 4;
constexpr int kWorkAreaBottom = 22;
constexpr int kMessageRow = 12;
constexpr int kHintRow = 24;

enum class HintAlignment { Left, Centred, Right };

void WriteAt(Console& con, int column, int row, std::string_view text);
// Blanks columns 2..79 of the row; the frame columns stay.
void ClearRow(Console& con, int row);
void ClearArea(Console& con, int left, int top, int right, int bottom);
// ClearRow of every row of the work area, kWorkAreaTop to kWorkAreaBottom.
void ClearWorkArea(Console& con);
void UseNormalColours(Console& con);
void UseHighlightColours(Console& con);
// A text of 1..80 characters at column 41 - (length div 2); other lengths write nothing.
void WriteCentred(Console& con, int row, std::string_view text);
// A text of 1..79 characters ending in column 79.
void WriteRightAligned(Console& con, int row, std::string_view text);
// Row 23 redrawn as separator and the text (first 78 characters) in the hint row. A
// centred text is a progress text, which the operator sees at once.
void ShowKeyHints(Console& con, std::string_view text, HintAlignment alignment);
// "╠", "═" x 78, "╣": the separator rows 3 and 23.
void DrawSeparator(Console& con, int row);
void DrawSingleBox(Console& con, int left, int top, int right, int bottom);
void DrawDoubleBox(Console& con, int left, int top, int right, int bottom);
void HideCursor(Console& con);
void RestoreCursor(Console& con);
// Grey-on-black blanks everywhere, the clean screen left after a fatal stop.
void ResetScreen(Console& con);

// A message in the work area with "<Taste>", answered by any key.
void ShowMessage(Console& con, std::string_view text, int row = kMessageRow);
// "<Taste>" for a message already in the work area, answered by any key; the message is
// what a run without a screen ends with.
void AwaitAnswer(Console& con, std::string_view message);
// "<Taste>" for a notice already in the work area, after which the action goes on; a run
// without a screen passes the notice on and goes on at once.
void AwaitNotice(Console& con, std::string_view notice);
// The closing message of an action on the message row with "<Taste>", answered by any
// key but the one that started the action, so that a key held down a moment too long
// does not dismiss it unread.
void ShowClosingMessage(Console& con, std::string_view text, std::string_view startingKey);
