#pragma once
// The codes of the PC keyboard, each named once: the key decoding turns terminal input
// into them and the key reader gives each the name that screens compare. A key press is
// a character code, or 0 and an extended code (see terminal.h). Names are written in
// UTF-8 here; the key reader turns them into CP437.

#include <array>
#include <cstdint>
#include <string_view>

// A code and the key name the key reader gives it.
struct PcKey {
  std::uint8_t code;
  std::string_view name;
};

// Character codes of the keys that type no character.
inline constexpr PcKey kBackspaceKey{8, "BACK"};
inline constexpr PcKey kTabKey{9, "TAB"};
inline constexpr PcKey kCtrlEnterKey{10, "CRET"};
inline constexpr PcKey kEnterKey{13, "RET"};
inline constexpr PcKey kEscKey{27, "ESC"};
inline constexpr PcKey kCtrlBackspaceKey{127, "CBACK"};
inline constexpr std::array<PcKey, 6> kControlKeys{
    kBackspaceKey, kTabKey, kCtrlEnterKey, kEnterKey, kEscKey, kCtrlBackspaceKey};

// Ctrl+C, and Ctrl+Break (a press that reports neither code): a key, never a signal.
inline constexpr std::uint8_t kCtrlCCode = 3;
// The character code a key of the separate cursor block reports with its extended code.
inline constexpr std::uint8_t kCursorBlockCharacter = 224;

// Extended codes without a name: Ctrl+2 (the NUL character) and keypad 5 without Num
// Lock.
inline constexpr std::uint8_t kCtrlTwoCode = 3;
inline constexpr std::uint8_t kKeypadFiveCode = 76;

// Extended codes of single keys. Alt+D has the blank for its name.
inline constexpr PcKey kAltEscKey{1, "AESC"};
inline constexpr PcKey kAltBackspaceKey{14, "ABACK"};
inline constexpr PcKey kShiftTabKey{15, "STAB"};
inline constexpr PcKey kAltEnterKey{28, "ARET"};
inline constexpr PcKey kAltDKey{32, " "};
inline constexpr PcKey kCtrlTabKey{148, "CTAB"};
inline constexpr PcKey kAltTabKey{165, "ATAB"};
inline constexpr std::array<PcKey, 7> kSingleExtendedKeys{
    kAltEscKey, kAltBackspaceKey, kShiftTabKey, kAltEnterKey, kAltDKey, kCtrlTabKey, kAltTabKey};

// F1 to F12 alone, with Shift, with Ctrl or with Alt: F1 to F10 have the codes from f1
// on, F11 and F12 the two from f11 on; the names are the prefix and the number.
struct FunctionKeyFamily {
  std::string_view prefix;
  std::uint8_t f1;
  std::uint8_t f11;
};
inline constexpr FunctionKeyFamily kPlainF{"F", 59, 133};
inline constexpr FunctionKeyFamily kShiftF{"SF", 84, 135};
inline constexpr FunctionKeyFamily kCtrlF{"CF", 94, 137};
inline constexpr FunctionKeyFamily kAltF{"AF", 104, 139};
inline constexpr std::array<FunctionKeyFamily, 4> kFunctionFamilies{kPlainF, kShiftF, kCtrlF,
                                                                     kAltF};

// The extended code of F1..F12 (n) of the family.
constexpr std::uint8_t FunctionKeyCode(int n, FunctionKeyFamily family) {
  return static_cast<std::uint8_t>(n <= 10 ? family.f1 + n - 1 : family.f11 + n - 11);
}

// A key of the cursor block alone, with Ctrl and with Alt (Shift changes nothing).
struct CursorBlockKey {
  PcKey plain;
  PcKey ctrl;
  PcKey alt;
};
inline constexpr CursorBlockKey kHomeKeys{{71, "HOME"}, {119, "CHOME"}, {151, "AHOME"}};
inline constexpr CursorBlockKey kUpKeys{{72, "UP"}, {141, "CUP"}, {152, "AUP"}};
inline constexpr CursorBlockKey kPageUpKeys{{73, "PGUP"}, {132, "CPGUP"}, {153, "APGUP"}};
inline constexpr CursorBlockKey kLeftKeys{{75, "LEFT"}, {115, "CLEFT"}, {155, "ALEFT"}};
inline constexpr CursorBlockKey kRightKeys{{77, "RIGHT"}, {116, "CRIGT"}, {157, "ARIGT"}};
inline constexpr CursorBlockKey kEndKeys{{79, "END"}, {117, "CEND"}, {159, "AEND"}};
inline constexpr CursorBlockKey kDownKeys{{80, "DOWN"}, {145, "CDOWN"}, {160, "ADOWN"}};
inline constexpr CursorBlockKey kPageDownKeys{{81, "PGDN"}, {118, "CPGDN"}, {161, "APGDN"}};
inline constexpr CursorBlockKey kInsertKeys{{82, "INS"}, {146, "CINS"}, {162, "AINS"}};
inline constexpr CursorBlockKey kDeleteKeys{{83, "DEL"}, {147, "CDEL"}, {163, "ADEL"}};
inline constexpr std::array<CursorBlockKey, 10> kCursorBlock{
    kHomeKeys, kUpKeys,  kPageUpKeys,   kLeftKeys,   kRightKeys,
    kEndKeys,  kDownKeys, kPageDownKeys, kInsertKeys, kDeleteKeys};

// Alt with the keys of the German top row, "1" to "0", "ß" and "´", which the PC reports
// with codes of their own.
inline constexpr std::array<PcKey, 12> kAltTopRow{{
    {120, "A1"}, {121, "A2"}, {122, "A3"}, {123, "A4"}, {124, "A5"}, {125, "A6"},
    {126, "A7"}, {127, "A8"}, {128, "A9"}, {129, "A0"}, {130, "Aß"}, {131, "A'"},
}};
