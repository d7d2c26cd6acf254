#include "platform/key_decoding.h"

#include <curses.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/cp437.h"
#include "platform/pc_keys.h"

namespace {

// ncurses counts the function keys on: F13..F24 are Shift+F1..F12, then Ctrl, Ctrl+Shift,
// Alt, Alt+Shift. A PC keyboard reports Shift together with Ctrl or Alt as Ctrl or Alt.
struct FunctionKeyGroup {
  int xtermModifier;
  FunctionKeyFamily family;
};
// ncurses has codes for F0..F63 only; the codes above belong to other keys.
constexpr int kLastFunctionKey = 63;
constexpr std::array<FunctionKeyGroup, 6> kFunctionGroups{{
    {1, kPlainF}, {2, kShiftF}, {5, kCtrlF}, {6, kCtrlF}, {3, kAltF}, {4, kAltF}}};

// How xterm sends F1..F12: CSI number ; modifier final.
struct XtermForm {
  const char* number;
  char final;
};
constexpr std::array<XtermForm, 12> kFunctionKeyForms{{
    {"1", 'P'}, {"1", 'Q'}, {"1", 'R'}, {"1", 'S'}, {"15", '~'}, {"17", '~'},
    {"18", '~'}, {"19", '~'}, {"20", '~'}, {"21", '~'}, {"23", '~'}, {"24", '~'}}};

// The cursor block: terminfo names, ncurses codes, xterm form and PC codes.
struct CursorKey {
  const char* capName;  // the Shift form; Alt adds "3", Ctrl "5"
  int keyCode;
  int shiftedKeyCode;
  XtermForm form;
  CursorBlockKey pc;
};
const std::array<CursorKey, 10>& CursorKeys() {
  static const std::array<CursorKey, 10> keys{{
      {"kHOM", KEY_HOME, KEY_SHOME, {"1", 'H'}, kHomeKeys},
      {"kUP", KEY_UP, KEY_SR, {"1", 'A'}, kUpKeys},
      {"kPRV", KEY_PPAGE, KEY_SPREVIOUS, {"5", '~'}, kPageUpKeys},
      {"kLFT", KEY_LEFT, KEY_SLEFT, {"1", 'D'}, kLeftKeys},
      {"kRIT", KEY_RIGHT, KEY_SRIGHT, {"1", 'C'}, kRightKeys},
      {"kEND", KEY_END, KEY_SEND, {"1", 'F'}, kEndKeys},
      {"kDN", KEY_DOWN, KEY_SF, {"1", 'B'}, kDownKeys},
      {"kNXT", KEY_NPAGE, KEY_SNEXT, {"6", '~'}, kPageDownKeys},
      {"kIC", KEY_IC, KEY_SIC, {"2", '~'}, kInsertKeys},
      {"kDC", KEY_DC, KEY_SDC, {"3", '~'}, kDeleteKeys},
  }};
  return keys;
}

KeyPress Extended(std::uint8_t code) { return {0, code}; }
KeyPress Character(char32_t code) { return {static_cast<std::uint8_t>(code), 0}; }

// "ESC O" and one byte: the keypad in application mode, and the cursor keys and F1..F4
// of terminals that send them so.
std::optional<KeyPress> SingleShiftKey(char32_t byte) {
  if (byte >= 'p' && byte <= 'y') return Character(U'0' + (byte - U'p'));
  switch (byte) {
    case 'M': return Character(kEnterKey.code);
    case 'o': return Character('/');
    case 'j': return Character('*');
    case 'k': return Character('+');
    case 'm': return Character('-');
    case 'n': return Character('.');
    case 'l': return Character(',');
    case 'X': return Character('=');
    case 'A': return Extended(kUpKeys.plain.code);
    case 'B': return Extended(kDownKeys.plain.code);
    case 'C': return Extended(kRightKeys.plain.code);
    case 'D': return Extended(kLeftKeys.plain.code);
    case 'H': return Extended(kHomeKeys.plain.code);
    case 'F': return Extended(kEndKeys.plain.code);
    case 'E': return Extended(kKeypadFiveCode);
    case 'P': case 'Q': case 'R': case 'S':
      return Extended(static_cast<std::uint8_t>(kPlainF.f1 + (byte - U'P')));
    default: return std::nullopt;
  }
}
constexpr std::string_view kSingleShiftBytes = "pqrstuvwxyMojkmnlXABCDHFEPQRS";

// Alt with a character key: the extended code is the scan code of the key that types the
// character on the German PC keyboard (Shift makes no difference); the keys of the top
// row have codes of their own.
constexpr std::u32string_view kTopRow = U"1234567890ß´";
constexpr std::u32string_view kShiftedTopRow = U"!\"§$%&/()=?`";
constexpr std::pair<char32_t, std::uint8_t> kAltCodes[] = {
    {U'q', 16},  {U'w', 17},  {U'e', 18},  {U'r', 19},  {U't', 20},  {U'z', 21},
    {U'u', 22},  {U'i', 23},  {U'o', 24},  {U'p', 25},  {U'ü', 26},  {U'+', 27},
    {U'*', 27},  {U'a', 30},  {U's', 31},  {U'd', 32},  {U'f', 33},  {U'g', 34},
    {U'h', 35},  {U'j', 36},  {U'k', 37},  {U'l', 38},  {U'ö', 39},  {U'ä', 40},
    {U'^', 41},  {U'°', 41},  {U'#', 43},  {U'\'', 43}, {U'<', 86},  {U'>', 86},
    {U'y', 44},  {U'x', 45},  {U'c', 46},  {U'v', 47},  {U'b', 48},  {U'n', 49},
    {U'm', 50},  {U',', 51},  {U';', 51},  {U'.', 52},  {U':', 52},  {U'-', 53},
    {U'_', 53},
};

std::optional<std::uint8_t> AltCode(char32_t character) {
  if (character >= U'A' && character <= U'Z') character += U'a' - U'A';
  if (character == U'Ä') character = U'ä';
  if (character == U'Ö') character = U'ö';
  if (character == U'Ü') character = U'ü';
  for (const std::u32string_view row : {kTopRow, kShiftedTopRow}) {
    const std::size_t position = row.find(character);
    if (position != std::u32string_view::npos) return kAltTopRow[position].code;
  }
  for (const auto& [key, code] : kAltCodes) {
    if (key == character) return code;
  }
  return std::nullopt;
}

std::optional<KeyPress> DecodeCharacter(char32_t character) {
  if (character == 0) return Extended(kCtrlTwoCode);           // as the PC reports Ctrl+2
  if (character == 127) return Character(kBackspaceKey.code);  // as most terminals send it
  if (character < 32) return Character(character);  // Ctrl+C stays 3: a key, no signal
  const int code = Cp437Code(character);
  if (code < 0) return std::nullopt;
  return Character(static_cast<char32_t>(code));
}

std::optional<KeyPress> DecodeAlone(const KeyCodeTable& keyCodes, TerminalInput input) {
  if (!input.isKeyCode) return DecodeCharacter(static_cast<char32_t>(input.value));
  const auto found = keyCodes.find(input.value);
  if (found == keyCodes.end()) return std::nullopt;
  return found->second;
}

std::optional<KeyPress> DecodeWithAlt(const KeyCodeTable& keyCodes, TerminalInput input) {
  if (!input.isKeyCode) {
    const auto character = static_cast<char32_t>(input.value);
    if (const auto code = AltCode(character)) return Extended(*code);
    if (character == U' ') return Character(U' ');  // Alt with the space bar is a blank
  }
  const auto key = DecodeAlone(keyCodes, input);
  if (!key) return std::nullopt;
  return WithAlt(*key);
}

bool IsCharacter(const std::optional<TerminalInput>& input, char32_t character) {
  return input && !input->isKeyCode && input->value == static_cast<int>(character);
}

// The rest of a control sequence that ncurses did not know: parameters and intermediate
// bytes up to the final byte.
void SkipControlSequence(const FollowingInput& following) {
  for (;;) {
    const auto input = following();
    if (!input || input->isKeyCode) return;
    if (input->value < 0x20 || input->value > 0x3F) return;
  }
}

}  // namespace

KeyCodeTable StandardKeyCodes() {
  KeyCodeTable table;
  table[KEY_BACKSPACE] = Character(kBackspaceKey.code);
  table[KEY_ENTER] = Character(kEnterKey.code);
  table[KEY_BTAB] = Extended(kShiftTabKey.code);
  for (std::size_t group = 0; group < kFunctionGroups.size(); ++group) {
    for (int n = 1; n <= 12; ++n) {
      const int number = n + 12 * static_cast<int>(group);
      if (number > kLastFunctionKey) break;
      table[KEY_F(number)] = Extended(FunctionKeyCode(n, kFunctionGroups[group].family));
    }
  }
  for (const auto& key : CursorKeys()) {
    table[key.keyCode] = Extended(key.pc.plain.code);
    table[key.shiftedKeyCode] = Extended(key.pc.plain.code);
  }
  table[KEY_A1] = Character('7');
  table[KEY_A3] = Character('9');
  table[KEY_B2] = Character('5');
  table[KEY_C1] = Character('1');
  table[KEY_C3] = Character('3');
  table[KEY_BEG] = Extended(kKeypadFiveCode);
  return table;
}

std::vector<TerminalKey> TerminalKeys() {
  std::vector<TerminalKey> keys;
  const auto add = [&](std::string capName, std::string sequence, KeyPress key) {
    keys.push_back({std::move(capName), std::move(sequence), key, true});
  };
  const auto modified = [](XtermForm form, int modifier) {
    return "\033[" + std::string(form.number) + ";" + std::to_string(modifier) + form.final;
  };
  for (const auto& key : CursorKeys()) {
    add(key.capName, modified(key.form, 2), Extended(key.pc.plain.code));
    for (const int modifier : {3, 4}) {
      add(key.capName + std::to_string(modifier), modified(key.form, modifier),
          Extended(key.pc.alt.code));
    }
    for (const int modifier : {5, 6}) {
      add(key.capName + std::to_string(modifier), modified(key.form, modifier),
          Extended(key.pc.ctrl.code));
    }
    const std::string number = key.form.number;
    add("", "\033[" + (number == "1" ? "" : number) + key.form.final, Extended(key.pc.plain.code));
  }
  for (const char* home : {"\033[1~", "\033[7~"}) add("", home, Extended(kHomeKeys.plain.code));
  for (const char* end : {"\033[4~", "\033[8~"}) add("", end, Extended(kEndKeys.plain.code));
  add("", "\033[Z", Extended(kShiftTabKey.code));
  for (int n = 1; n <= 12; ++n) {
    const XtermForm form = kFunctionKeyForms[static_cast<std::size_t>(n - 1)];
    for (std::size_t group = 1; group < kFunctionGroups.size(); ++group) {
      const int number = n + 12 * static_cast<int>(group);
      add(number <= kLastFunctionKey ? "kf" + std::to_string(number) : "",
          modified(form, kFunctionGroups[group].xtermModifier),
          Extended(FunctionKeyCode(n, kFunctionGroups[group].family)));
    }
    const std::string plain = n <= 4 ? "\033[1" + std::to_string(n) + "~"
                                     : "\033[" + std::string(form.number) + "~";
    add("", plain, Extended(FunctionKeyCode(n, kPlainF)));
  }
  // ncurses leaves these to the ESC rule unless terminfo names them.
  for (const char byte : kSingleShiftBytes) {
    keys.push_back({"", std::string("\033O") + byte, *SingleShiftKey(byte), false});
  }
  return keys;
}

std::optional<KeyPress> WithAlt(KeyPress key) {
  if (key.character != 0) {
    switch (key.character) {
      case kEscKey.code: return Extended(kAltEscKey.code);
      case kBackspaceKey.code: return Extended(kAltBackspaceKey.code);
      case kTabKey.code: return Extended(kAltTabKey.code);
      case kCtrlEnterKey.code:
      case kEnterKey.code: return Extended(kAltEnterKey.code);
      default: return std::nullopt;
    }
  }
  const int code = key.extended;
  for (const auto& family : kFunctionFamilies) {
    if (code >= family.f1 && code < family.f1 + 10) {
      return Extended(static_cast<std::uint8_t>(kAltF.f1 + code - family.f1));
    }
    if (code == family.f11 || code == family.f11 + 1) {
      return Extended(static_cast<std::uint8_t>(kAltF.f11 + code - family.f11));
    }
  }
  for (const auto& cursor : CursorKeys()) {
    if (code == cursor.pc.plain.code || code == cursor.pc.ctrl.code || code == cursor.pc.alt.code) {
      return Extended(cursor.pc.alt.code);
    }
  }
  return std::nullopt;
}

std::optional<KeyPress> DecodeKey(const KeyCodeTable& keyCodes, TerminalInput first,
                                  const FollowingInput& following) {
  if (!IsCharacter(first, kEscKey.code)) return DecodeAlone(keyCodes, first);
  // ESC alone is Esc; ESC with a key that follows within the escape delay is that key
  // with Alt, unless the two begin a sequence of a keypad or cursor key.
  const auto next = following();
  if (!next) return Character(kEscKey.code);
  if (IsCharacter(next, 'O')) {
    const auto byte = following();
    if (!byte) return DecodeWithAlt(keyCodes, *next);
    if (byte->isKeyCode) return std::nullopt;
    return SingleShiftKey(static_cast<char32_t>(byte->value));
  }
  if (IsCharacter(next, '[')) {
    SkipControlSequence(following);
    return std::nullopt;
  }
  return DecodeWithAlt(keyCodes, *next);
}

int EscapeDelay(const char* setting) {
  constexpr int kDefaultDelay = 50;
  if (setting == nullptr || *setting == '\0') return kDefaultDelay;
  const std::string_view text(setting);
  if (text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return kDefaultDelay;
  }
  return std::atoi(setting);
}
