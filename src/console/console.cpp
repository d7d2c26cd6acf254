/*
 * Keeps an 80-by-25 grid of character and attribute cells, with a cursor and the current
 * attribute, and applies the text-mode operations screens are built from to that grid. The
 * terminal sees nothing until a key is read or progress is shown. Then the whole grid is passed to
 * the backend. Each of the three key reads first runs the optional hook set through BeforeKeyRead.
 * TakeScreenFrom copies another console's grid and state but keeps this console's own backend.
 */
#include "console/console.h"

#include <algorithm>
#include <utility>

Console::Console(TerminalBackend& backend, FreeMemoryProbe freeMemory)
    : backend_(backend), freeMemory_(std::move(freeMemory)) {}

void Console::GotoXY(int column, int row) {
  // Columns and rows are 1-based, so (80, 25) is the last cell that is accepted.
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  column_ = column;
  row_ = row;
}

void Console::Write(std::string_view text) {
  for (char ch : text) {
    // The index is (row - 1) * 80 + (column - 1): (1, 1) is cell 0 and (80, 25) is cell 1999.
    auto& cell = cells_[static_cast<std::size_t>((row_ - 1) * kScreenColumns + (column_ - 1))];
    cell.character = static_cast<std::uint8_t>(ch);
    cell.attribute = attribute_;
    // After column 80 the cursor wraps to the next row. Past row 25 the grid scrolls and the
    // cursor stays on row 25, so writing the bottom-right cell scrolls at once.
    if (++column_ > kScreenColumns) {
      column_ = 1;
      if (++row_ > kScreenRows) {
        ScrollUp();
        row_ = kScreenRows;
      }
    }
  }
}

void Console::ScrollUp() {
  // Rows 2 to 25 move up one row, and row 25 is blanked in the current attribute.
  std::copy(cells_.begin() + kScreenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenColumns, cells_.end(), Cell{' ', attribute_});
}

void Console::SetForeground(int value) {
  // For 3 the colour is 0x03. For 20 it is 20 % 16 = 4 plus the blink bit 0x80, giving 0x84. The
  // background bits 0x70 are kept and any earlier blink bit is dropped.
  const int colour = value > 15 ? (value % 16) | 0x80 : value & 0x0F;
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | colour);
}

void Console::SetBackground(int value) {
  // Foreground and blink (0x8F) are kept; a value of 9 counts as 9 & 7 = 1 and gives bits 0x10.
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((value & 0x07) << 4));
}

void Console::RestoreStartupColours() { attribute_ = startupAttribute_; }

void Console::ClearScreen() {
  cells_.fill(Cell{' ', attribute_});
  column_ = 1;
  row_ = 1;
}

void Console::InsertRow() {
  const auto rowStart = cells_.begin() + (row_ - 1) * kScreenColumns;
  // copy_backward is used because source and target overlap while moving down. The cursor row
  // through row 24 shift one row, and row 25 is overwritten.
  std::copy_backward(rowStart, cells_.end() - kScreenColumns, cells_.end());
  std::fill(rowStart, rowStart + kScreenColumns, Cell{' ', attribute_});
}

void Console::FillGreyOnBlack() {
  // 0x07 is used whatever attribute_ holds, and attribute_ itself is left unchanged.
  cells_.fill(Cell{' ', 0x07});
  column_ = 1;
  row_ = 1;
}

KeyPress Console::ReadKeyPress() {
  if (beforeKeyRead_) beforeKeyRead_();
  return backend_.ReadKey(cells_);
}

std::function<void()> Console::BeforeKeyRead(std::function<void()> action) {
  // std::exchange gives back the previous hook, so a caller can put it back later.
  return std::exchange(beforeKeyRead_, std::move(action));
}

KeyPress Console::ReadAnswer(std::string_view message) {
  if (beforeKeyRead_) beforeKeyRead_();
  return backend_.ReadAnswer(cells_, message);
}

KeyPress Console::ReadNoticeKey(std::string_view notice) {
  if (beforeKeyRead_) beforeKeyRead_();
  return backend_.ReadNoticeKey(cells_, notice);
}

void Console::ShowProgress() { backend_.ShowProgress(cells_); }

// Backend, memory probe and key-read hook are not copied, so this console still shows its cells
// through its own backend.
void Console::TakeScreenFrom(const Console& other) {
  normal = other.normal;
  highlight = other.highlight;
  rememberedCursorShape = other.rememberedCursorShape;
  cells_ = other.cells_;
  column_ = other.column_;
  row_ = other.row_;
  attribute_ = other.attribute_;
  startupAttribute_ = other.startupAttribute_;
  cursorShape_ = other.cursorShape_;
}
