#pragma once
// What the program needs of a terminal: show the 80 x 25 cells and deliver key presses
// as PC key pairs. The ncurses backend and the test backend implement it.

#include <array>
#include <cstdint>
#include <string_view>

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

// One screen cell: a CP437 code and a PC text attribute (foreground in bits 0..3,
// background in bits 4..6, blink in bit 7).
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<Cell, kScreenColumns * kScreenRows>;

inline const Cell& CellAt(const ScreenCells& cells, int column, int row) {
  return cells[static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1))];
}

// A key press as the PC keyboard reports it: a character code, and for keys without a
// character the code 0 with an extended code.
struct KeyPress {
  std::uint8_t character = 0;
  std::uint8_t extended = 0;
  bool operator==(const KeyPress&) const = default;
};

class TerminalBackend {
 public:
  virtual ~TerminalBackend() = default;
  // Shows the screen and waits for one key press.
  virtual KeyPress ReadKey(const ScreenCells& cells) = 0;
  // The key that answers a message shown with "<Taste>" (CP437 text): for a terminal any
  // key, read as ReadKey reads it; a run without a screen ends with the message instead.
  virtual KeyPress ReadAnswer(const ScreenCells& cells, std::string_view /*message*/) {
    return ReadKey(cells);
  }
  // The key after a notice shown with "<Taste>", after which the action goes on: for a
  // terminal any key; a run without a screen passes the notice on and needs none.
  virtual KeyPress ReadNoticeKey(const ScreenCells& cells, std::string_view /*notice*/) {
    return ReadKey(cells);
  }
  // A progress text changed while an action runs: show the screen, at most every 50 ms.
  virtual void ShowProgress(const ScreenCells& cells) = 0;
};
