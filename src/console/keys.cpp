#include "console/keys.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"

namespace {

using NameTable = std::array<std::string, 256>;

NameTable BuildCharacterNames() {
  NameTable names;
  names[8] = "BACK";
  names[9] = "TAB";
  names[10] = "CRET";
  names[13] = "RET";
  names[27] = "ESC";
  for (unsigned char ch : std::string_view("!\"#+-./:;=?@\\_")) {
    names[ch] = std::string(1, static_cast<char>(ch));
  }
  for (int code = '0'; code <= '9'; ++code) names[code] = std::string(1, static_cast<char>(code));
  for (int code = 'a'; code <= 'z'; ++code) names[code] = std::string(1, static_cast<char>(code));
  names[127] = "CBACK";
  names[129] = names[154] = Cp437("ü");
  names[132] = names[142] = Cp437("ä");
  names[148] = names[153] = Cp437("ö");
  return names;
}

NameTable BuildExtendedNames() {
  NameTable names;
  names.fill("?????");
  const auto numbered = [&](int firstCode, const char* prefix, int firstNumber, int count) {
    for (int i = 0; i < count; ++i) {
      names[static_cast<std::size_t>(firstCode + i)] = prefix + std::to_string(firstNumber + i);
    }
  };
  numbered(59, "F", 1, 10);
  numbered(84, "SF", 1, 10);
  numbered(94, "CF", 1, 10);
  numbered(104, "AF", 1, 10);
  numbered(120, "A", 1, 9);
  names[129] = "A0";
  const std::array<std::pair<int, const char*>, 46> named = {{
      {71, "HOME"},   {72, "UP"},     {73, "PGUP"},   {75, "LEFT"},   {77, "RIGHT"},
      {79, "END"},    {80, "DOWN"},   {81, "PGDN"},   {82, "INS"},    {83, "DEL"},
      {115, "CLEFT"}, {116, "CRIGT"}, {117, "CEND"},  {118, "CPGDN"}, {119, "CHOME"},
      {131, "A'"},    {132, "CPGUP"}, {133, "F11"},   {134, "F12"},   {135, "SF11"},
      {136, "SF12"},  {137, "CF11"},  {138, "CF12"},  {139, "AF11"},  {140, "AF12"},
      {141, "CUP"},   {145, "CDOWN"}, {146, "CINS"},  {147, "CDEL"},  {148, "CTAB"},
      {151, "AHOME"}, {152, "AUP"},   {153, "APGUP"}, {155, "ALEFT"}, {157, "ARIGT"},
      {159, "AEND"},  {160, "ADOWN"}, {161, "APGDN"}, {162, "AINS"},  {163, "ADEL"},
      {165, "ATAB"},  {1, "AESC"},    {14, "ABACK"},  {15, "STAB"},   {28, "ARET"},
      {32, " "},
  }};
  for (const auto& [code, name] : named) names[static_cast<std::size_t>(code)] = name;
  names[130] = Cp437("Aß");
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
  if (code == 224 && key.extended != 0) code = 0;
  if (code == 0 && key.extended == 0) code = 3;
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
