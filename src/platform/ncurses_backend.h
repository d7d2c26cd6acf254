#pragma once
// The terminal of the operator: ncursesw draws the 80 x 25 cells with the CP437 glyph of
// every code in the PC colours, and the keys of the terminal come back as PC key pairs.

#include <chrono>
#include <optional>

#include "platform/key_decoding.h"
#include "platform/terminal.h"

struct screen;  // ncurses' SCREEN

class NcursesBackend final : public TerminalBackend {
 public:
  // Installs the program's signal handlers (before ncurses could install its own) and
  // takes over the terminal on stdin and stdout: raw keys, no echo, no newline
  // translation, keypad keys, no flow control, cursor hidden. Ends the program
  // (ProgramEnd, exit code 1, with a one-line message) when there is no usable terminal
  // or it has fewer than 80 x 25 cells.
  NcursesBackend();
  // Close.
  ~NcursesBackend() override;
  NcursesBackend(const NcursesBackend&) = delete;
  NcursesBackend& operator=(const NcursesBackend&) = delete;

  // Gives the terminal back as it was before; a second call does nothing.
  void Close();

  // Shows the cells and waits for a key. While it waits it redraws the screen after a
  // change of the window size and hands a deferred termination signal to the program.
  KeyPress ReadKey(const ScreenCells& cells) override;
  void ShowProgress(const ScreenCells& cells) override;

 private:
  enum class ColourMode { Sixteen, EightWithBold, None };

  void SetUpColours();
  void Draw(const ScreenCells& cells);
  void Redraw();
  std::optional<TerminalInput> ReadInput(int timeoutMs);
  TerminalInput WaitForInput();

  screen* screen_ = nullptr;
  ColourMode colourMode_ = ColourMode::None;
  int escapeDelay_ = 50;
  KeyCodeTable keyCodes_;
  ScreenCells shown_{};
  bool shownValid_ = false;
  std::chrono::steady_clock::time_point lastDrawn_{};
};
