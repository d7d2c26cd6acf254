#pragma once
// From what a terminal reports (Unicode characters and ncurses key codes) to the key
// presses of the PC keyboard that the key reader works on. No terminal is needed here:
// the backend feeds the input in, so every rule can be tested with a table of cases.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/terminal.h"

// One piece of terminal input: a Unicode character, or an ncurses key code.
struct TerminalInput {
  bool isKeyCode = false;
  int value = 0;
  bool operator==(const TerminalInput&) const = default;
};

inline TerminalInput CharacterInput(char32_t character) {
  return {false, static_cast<int>(character)};
}
inline TerminalInput KeyCodeInput(int keyCode) { return {true, keyCode}; }

// ncurses key code -> the PC key it stands for.
using KeyCodeTable = std::unordered_map<int, KeyPress>;

// The key codes that mean the same on every terminal: the cursor block, Backspace,
// keypad Enter, Shift+Tab, F1 to F12 with Shift, Ctrl and Alt (ncurses numbers them
// F13 to F72), the shifted cursor keys and the keypad keys.
KeyCodeTable StandardKeyCodes();

// A key whose ncurses code depends on the terminal: the backend asks terminfo for it by
// name (`capName`, empty for keys that terminfo does not name) and otherwise by its
// sequence; with `defineWhenMissing` it teaches ncurses the sequence itself.
struct TerminalKey {
  std::string capName;
  std::string sequence;
  KeyPress key;
  bool defineWhenMissing = true;
};

// Ctrl and Alt with the cursor block and with F1 to F12 in their xterm form, the keys
// of the cursor block in the forms of other terminals, and the keypad keys of
// application mode ("ESC O p" and the like).
std::vector<TerminalKey> TerminalKeys();

// The PC key of a key pressed with Alt, or nothing when the PC keyboard has no such key
// (Alt with Ctrl+F1, say).
std::optional<KeyPress> WithAlt(KeyPress key);

// Gives the input that follows within the escape delay, or nothing when none came.
using FollowingInput = std::function<std::optional<TerminalInput>()>;

// Turns one piece of input, and what follows it where the ESC rule asks for more, into
// a key press. Nothing when the input makes no key: a character without a CP437 code,
// a key code the table does not know, a sequence of an unknown key.
std::optional<KeyPress> DecodeKey(const KeyCodeTable& keyCodes, TerminalInput first,
                                  const FollowingInput& following);

// The escape delay in milliseconds: the ESCDELAY setting when it is a number, else 50.
int EscapeDelay(const char* setting);
