#pragma once
// The in-memory text console: 80 x 25 cells, cursor, colours and cursor shape, with the
// console operations every screen is built from. The backend shows the cells and
// delivers the keys.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/free_memory.h"
#include "platform/terminal.h"

struct ColourPair {
  int foreground = 7;
  int background = 0;
};

// The cursor shape as the PC reports it (start and end scan line); this one hides it.
constexpr int kInvisibleCursor = 0x2000;
constexpr int kNormalCursor = 0x0607;

class Console {
 public:
  Console(TerminalBackend& backend, FreeMemoryProbe freeMemory);

  // 1: cursor to (column, row); a position off the screen is ignored.
  void GotoXY(int column, int row);
  // 2: writes at the cursor with wrap after column 80; the bottom-right cell scrolls.
  void Write(std::string_view text);
  // 3: a foreground above 15 blinks in colour (value mod 16); a background counts by
  // its lowest three bits.
  void SetForeground(int value);
  void SetBackground(int value);
  // 4: the colours in effect when the program started.
  void RestoreStartupColours();
  // 5: blanks in the current colours, cursor to (1, 1).
  void ClearScreen();
  // 6: a blank row at the cursor row; the rows below move down, row 25 is lost.
  void InsertRow();
  // 7
  int CursorShape() const { return cursorShape_; }
  void SetCursorShape(int shape) { cursorShape_ = shape; }
  // 8: grey-on-black blanks everywhere, cursor to (1, 1), whatever the colours.
  void FillGreyOnBlack();
  // 9: one key press with its extended code; the screen is shown first.
  KeyPress ReadKeyPress();
  // The key press that answers the message shown with "<Taste>".
  KeyPress ReadAnswer(std::string_view message);
  // The key press after a notice shown with "<Taste>".
  KeyPress ReadNoticeKey(std::string_view notice);
  // What happens before every key read from now on (an empty function: nothing), since
  // the operator may change the machine while the program waits. Gives the one it
  // replaces.
  std::function<void()> BeforeKeyRead(std::function<void()> action);

  // A progress text changed: let the operator see it.
  void ShowProgress();
  // Lets the operator see a screen built elsewhere as progress (a run rehearsed on
  // another console); this console's own cells stay as they are.
  void ShowProgressOf(const ScreenCells& cells) { backend_.ShowProgress(cells); }
  // Takes over the other console's screen: cells, cursor, colours and cursor shape.
  void TakeScreenFrom(const Console& other);

  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  std::uint8_t Attribute() const { return attribute_; }
  const ScreenCells& Cells() const { return cells_; }

  // The two colour pairs of the configuration.
  ColourPair normal;
  ColourPair highlight{0, 7};
  // The shape remembered by HideCursor.
  int rememberedCursorShape = kNormalCursor;

  std::int32_t FreeMemory() const { return freeMemory_(); }

 private:
  void ScrollUp();

  TerminalBackend& backend_;
  FreeMemoryProbe freeMemory_;
  std::function<void()> beforeKeyRead_;
  ScreenCells cells_{};
  int column_ = 1;
  int row_ = 1;
  std::uint8_t attribute_ = 0x07;
  std::uint8_t startupAttribute_ = 0x07;
  int cursorShape_ = kNormalCursor;
};
