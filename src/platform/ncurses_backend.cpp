#include "platform/ncurses_backend.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/program_end.h"
#include "platform/progress_drawing.h"
#include "platform/signals.h"

namespace {

// How often a waiting key read looks for a deferred termination signal.
constexpr int kWakeUpMs = 100;

// The PC colours in their order (black, blue, green, cyan, red, magenta, brown, grey) as
// curses colours; the bright ones are these + 8.
constexpr std::array<short, 8> kCursesColours{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,
                                              COLOR_CYAN,  COLOR_RED,     COLOR_MAGENTA,
                                              COLOR_YELLOW, COLOR_WHITE};

short CursesColour(int pcColour) {
  return static_cast<short>(kCursesColours[static_cast<std::size_t>(pcColour & 7)] +
                            ((pcColour & 8) != 0 ? 8 : 0));
}

// What a signal handler writes to give the terminal back. It may only call write() and
// tcsetattr(), so the bytes are prepared while the terminal is set up.
struct SignalRestore {
  struct termios mode {};
  bool haveMode = false;
  std::array<char, 512> bytes{};
  std::size_t length = 0;
};
SignalRestore signalRestore;

void RestoreFromSignal() {
  if (signalRestore.length > 0) {
    [[maybe_unused]] const auto written =
        write(STDOUT_FILENO, signalRestore.bytes.data(), signalRestore.length);
  }
  if (signalRestore.haveMode) tcsetattr(STDIN_FILENO, TCSANOW, &signalRestore.mode);
}

bool Present(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1) &&
         *capability != '\0';
}

// A terminfo string without its delay marks ("$<5>"), which only tputs understands.
void AppendCapability(std::string& out, const char* capability) {
  if (!Present(capability)) return;
  for (const char* c = capability; *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      if (const char* end = std::strchr(c, '>')) {
        c = end;
        continue;
      }
    }
    out.push_back(*c);
  }
}

// Attributes off, cursor to the last line and visible, keypad and alternate screen off.
void PrepareSignalRestore() {
  std::string bytes;
  AppendCapability(bytes, tigetstr("sgr0"));
  if (const char* cup = tigetstr("cup"); Present(cup)) {
    AppendCapability(bytes, tiparm(cup, LINES - 1, 0));
  }
  for (const char* name : {"cnorm", "rmkx", "rmcup"}) AppendCapability(bytes, tigetstr(name));
  signalRestore.length = std::min(bytes.size(), signalRestore.bytes.size());
  std::memcpy(signalRestore.bytes.data(), bytes.data(), signalRestore.length);
}

// The glyphs are Unicode: the terminal is driven in UTF-8, from the locale, or from
// C.UTF-8 where the locale names another character set.
void UseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) return;
  EndProgram(1, Cp437("korvant braucht eine UTF-8-Umgebung: bitte LANG auf eine "
                      "UTF-8-Locale setzen."));
}

int CodeOfCapability(const std::string& name) {
  const char* sequence = tigetstr(name.c_str());
  return Present(sequence) ? key_defined(sequence) : 0;
}

int FreeKeyCode(int& next, const KeyCodeTable& table) {
  for (;; ++next) {
    if (table.count(next) != 0) continue;
    if (char* bound = keybound(next, 0)) {
      std::free(bound);
      continue;
    }
    return next++;
  }
}

// The codes of this terminal's keys: terminfo by name first, then by sequence, and the
// xterm sequences taught to ncurses where the terminal's entry lacks them.
KeyCodeTable TerminalKeyCodes() {
  KeyCodeTable table = StandardKeyCodes();
  int nextFree = KEY_MAX + 1;
  for (const auto& key : TerminalKeys()) {
    int code = key.capName.empty() ? 0 : CodeOfCapability(key.capName);
    if (code <= 0) code = key_defined(key.sequence.c_str());
    if (code == 0 && key.defineWhenMissing) {
      code = FreeKeyCode(nextFree, table);
      if (define_key(key.sequence.c_str(), code) != OK) code = 0;
    }
    if (code > 0) table.emplace(code, key.key);
  }
  return table;
}

bool TerminalGone() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

NcursesBackend::NcursesBackend() {
  InstallSignalHandlers();
  UseUtf8();
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    EndProgram(1, Cp437("korvant braucht ein Terminal: Ein- und Ausgabe dürfen nicht "
                        "umgeleitet sein."));
  }
  escapeDelay_ = EscapeDelay(std::getenv("ESCDELAY"));
  signalRestore.haveMode = tcgetattr(STDIN_FILENO, &signalRestore.mode) == 0;
  use_extended_names(TRUE);
  use_tioctl(TRUE);  // the window's real size wins over stale LINES and COLUMNS
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* type = std::getenv("TERM");
    EndProgram(1, Cp437("korvant kennt das Terminal \"" + std::string(type ? type : "") +
                        "\" nicht (TERM)."));
  }
  set_term(screen_);
  if (LINES < kScreenRows || COLS < kScreenColumns) {
    const std::string size = std::to_string(COLS) + " x " + std::to_string(LINES);
    Close();
    EndProgram(1, Cp437("korvant braucht mindestens 80 x 25 Zeichen, das Terminal hat " +
                        size + "."));
  }
  PrepareSignalRestore();
  SetSignalTerminalRestore(RestoreFromSignal);
  raw();  // also no flow control, and Ctrl+C is a key
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(0);
  set_escdelay(escapeDelay_);
  SetUpColours();
  keyCodes_ = TerminalKeyCodes();
}

NcursesBackend::~NcursesBackend() { Close(); }

void NcursesBackend::Close() {
  if (screen_ == nullptr) return;
  endwin();
  SetSignalTerminalRestore(nullptr);
  delscreen(screen_);
  screen_ = nullptr;
}

void NcursesBackend::SetUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 128) {
    colourMode_ = ColourMode::Sixteen;
  } else if (COLOR_PAIRS >= 64) {
    colourMode_ = ColourMode::EightWithBold;
  } else {
    return;
  }
  // Pair n is foreground n / 8 on background n % 8; pair 0 is black on black.
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  const int foregrounds = colourMode_ == ColourMode::Sixteen ? 16 : 8;
  for (int foreground = 0; foreground < foregrounds; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      const int pair = foreground * 8 + background;
      if (pair == 0) continue;
      init_pair(static_cast<short>(pair), CursesColour(foreground), CursesColour(background));
    }
  }
}

void NcursesBackend::Draw(const ScreenCells& cells) {
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const auto index = static_cast<std::size_t>(row * kScreenColumns + column);
      const Cell cell = cells[index];
      if (shownValid_ && shown_[index] == cell) continue;
      const int foreground = cell.attribute & 0x0F;
      const int background = (cell.attribute >> 4) & 0x07;
      attr_t attributes = (cell.attribute & 0x80) != 0 ? A_BLINK : A_NORMAL;
      int pair = 0;
      switch (colourMode_) {
        case ColourMode::Sixteen:
          pair = foreground * 8 + background;
          break;
        case ColourMode::EightWithBold:
          pair = (foreground & 7) * 8 + background;
          if ((foreground & 8) != 0) attributes |= A_BOLD;
          break;
        case ColourMode::None:
          if (background != 0) attributes |= A_REVERSE;
          if ((foreground & 8) != 0) attributes |= A_BOLD;
          break;
      }
      const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437Glyph(cell.character)), L'\0'};
      cchar_t styled{};
      setcchar(&styled, glyph, attributes, static_cast<short>(pair), nullptr);
      // The bottom-right cell reports that the cursor cannot move on; it is drawn anyway.
      mvwadd_wch(stdscr, row, column, &styled);
    }
  }
  shown_ = cells;
  shownValid_ = true;
  wrefresh(stdscr);
  lastDrawn_ = std::chrono::steady_clock::now();
}

void NcursesBackend::Redraw() {
  shownValid_ = false;
  wclear(stdscr);  // the next refresh paints the whole window anew
  const ScreenCells cells = shown_;
  Draw(cells);
}

std::optional<TerminalInput> NcursesBackend::ReadInput(int timeoutMs) {
  wtimeout(stdscr, timeoutMs);
  wint_t input = 0;
  const int result = wget_wch(stdscr, &input);
  if (result == KEY_CODE_YES) {
    if (input == KEY_RESIZE) {
      Redraw();
      return std::nullopt;
    }
    return KeyCodeInput(static_cast<int>(input));
  }
  if (result == OK) return CharacterInput(static_cast<char32_t>(input));
  return std::nullopt;
}

TerminalInput NcursesBackend::WaitForInput() {
  for (;;) {
    RunPendingTermination();
    if (const auto input = ReadInput(kWakeUpMs)) return *input;
    if (TerminalGone()) {
      // A terminal that went away is handled as its hang-up signal would be.
      std::raise(SIGHUP);
      RunPendingTermination();
      EndProgram(128 + SIGHUP);
    }
  }
}

KeyPress NcursesBackend::ReadKey(const ScreenCells& cells) {
  Draw(cells);
  const FollowingInput following = [this] { return ReadInput(escapeDelay_); };
  for (;;) {
    if (const auto key = DecodeKey(keyCodes_, WaitForInput(), following)) return *key;
  }
}

void NcursesBackend::ShowProgress(const ScreenCells& cells) {
  if (ProgressDrawDue(shownValid_ ? &shown_ : nullptr, cells,
                      std::chrono::steady_clock::now() - lastDrawn_)) {
    Draw(cells);
  }
}
