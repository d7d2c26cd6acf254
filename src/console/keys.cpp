#include "console/keys.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"
#include "platform/pc_keys.h"

namespace {

using NameTable = std::array<std::string, 256>;

void Name(NameTable& names, const PcKey& key) { names[key.code] = Cp437(key.name); }

NameTable BuildCharacterNames() {
  NameTable names;
  for (const PcKey& key : kControlKeys) Name(names, key);
  for (unsigned char ch : std::string_view("!\"#+-./:;=?@\\_")) {
    names[ch] = std::string(1, static_cast<char>(ch));
  }
  for (int code = '0'; code <= '9'; ++code) names[code] = std::string(1, static_cast<char>(code));
  for (int code = 'a'; code <= 'z'; ++code) names[code] = std::string(1, static_cast<char>(code));
  names[129] = names[154] = Cp437("ü");
  names[132] = names[142] = Cp437("ä");
  names[148] = names[153] = Cp437("ö");
  return names;
}

NameTable BuildExtendedNames() {
  NameTable names;
  names.fill("?????");
  for (const FunctionKeyFamily& family : kFunctionFamilies) {
    for (int n = 1; n <= 12; ++n) {
      names[FunctionKeyCode(n, family)] = std::string(family.prefix) + std::to_string(n);
    }
  }
  for (const CursorBlockKey& key : kCursorBlock) {
    for (const PcKey& form : {key.plain, key.ctrl, key.alt}) Name(names, form);
  }
  for (const PcKey& key : kAltTopRow) Name(names, key);
  for (const PcKey& key : kSingleExtendedKeys) Name(names, key);
  return names;
}

const NameTable& CharacterNames() {
  static const NameTable table = BuildCharacterNames();
  return table;
}

const NameTable& ExtendedNames() {
  static const NameTable table = BuildExtendedNames();
  return table;
}

}  // namespace

const std::string& CharacterKeyName(std::uint8_t code) { return CharacterNames()[code]; }
const std::string& ExtendedKeyName(std::uint8_t code) { return ExtendedNames()[code]; }

KeyName KeyPressName(KeyPress key) {
  // The PC form: a key of the separate cursor block (224 with an extended code) counts
  // as a key without a character, and a press without either code is Ctrl+Break (3).
  std::uint8_t code = key.character;
  if (code == kCursorBlockCharacter && key.extended != 0) code = 0;
  if (code == 0 && key.extended == 0) code = kCtrlCCode;
  if (code == 0) return ExtendedKeyName(key.extended);
  if (code >= 'A' && code <= 'Z') code = static_cast<std::uint8_t>(code + 32);
  return CharacterKeyName(code);
}

// The character code and the extended code come from the one key press read here, so
// nothing is left pending for the next call.
KeyName ReadKeyName(Console& con) { return KeyPressName(con.ReadKeyPress()); }

void WaitForKey(Console& con) { con.ReadKeyPress(); }

KeyName ReadOneOf(Console& con, std::initializer_list<std::string_view> answers) {
  for (;;) {
    KeyName key = ReadKeyName(con);
    if (std::find(answers.begin(), answers.end(), key) != answers.end()) return key;
  }
}
